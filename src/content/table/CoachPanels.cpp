// The strategy coach at the table: the action buttons go through it, its
// question over the table, its row in the options panel (the switch and the
// threshold it asks above) and the session panel over the options panel.
#include <array>
#include <string>

#include "content/art/PlateArt.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/Popup.h"
#include "content/kit/Texts.h"
#include "content/kit/Widgets.h"
#include "content/table/PauseArt.h"
#include "content/table/PausePanel.h"
#include "content/table/TableParts.h"
#include "game/table/StrategyCoach.h"
#include "game/widgets/BackKeyStack.h"

namespace content::table {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;
using game::StrategyCoach;
using game::strategy::Play;
using kit::Caption;

constexpr float kQuestionY = -330, kQuestionDim = 0.5f;

// The action buttons' and the insurance answers' taps and keys reach the
// table through the coach.
void RouteActions(game::GamePlayController& gpc, StrategyCoach& coach) {
  const std::pair<engine::Ref<engine::Button>, Play> actions[] = {
      {gpc.hitButton, Play::Hit},
      {gpc.standButton, Play::Stand},
      {gpc.doubleButton, Play::Double},
      {gpc.splitButton, Play::Split},
      {gpc.surrenderButton, Play::Surrender},
  };
  engine::Ref<StrategyCoach> ref(&coach);
  for (const auto& [button, play] : actions) {
    if (!button) continue;
    button->onClick.clear();
    button->AddListener([ref, play = play] {
      if (auto* c = ref.get()) c->Choose(play);
    });
  }
  // The insurance answers keep what they do (closing their panel too), behind the coach's question.
  for (auto [button, take] :
       {std::pair{gpc.insuranceYesButton, true}, std::pair{gpc.insuranceNoButton, false}}) {
    if (!button) continue;
    auto answer = [handlers = button->onClick] {
      for (const auto& h : handlers) h();
    };
    button->onClick.clear();
    button->AddListener([ref, take = take, answer] {
      if (auto* c = ref.get()) c->ChooseInsurance(take, answer);
    });
  }
}

// Over the action buttons, under the cards, with a light dim: the hand it
// asks about stays in sight.
GameObject* Question(World& world, GameObject* owner, StrategyCoach& coach) {
  auto* question = kit::UiObject(world, "CoachQuestion", owner, {0, 0}, {1080, 1920});
  auto [popup, panel] = kit::MakePopup(world, "Root", question, {880, 620});
  panel->localPosition.y = kQuestionY;
  panel->GetComponent<engine::UiImage>()->raycastTarget = true;
  // A second layer of the plate: the insurance panel under it must not show through.
  kit::Picture(world, "Backing", panel, {0, 0}, {880, 620}, kit::kPanelPath);
  kit::TitleCaption(world, "coach", panel, {0, 226}, {760, 90}, 62);
  auto* text = kit::UiLabel(world, "QuestionText", panel, {0, 50}, {780, 230}, "", 42, kit::kWhite, true);
  text->outline = true;
  text->bestFit = true;
  text->maxSize = 42;
  text->minSize = 26;
  coach.questionText = text;
  auto* yes = kit::PlateButton(world, "PlayButton", panel, {-200, -196}, {360, 124},
                               art::ButtonPlatePath(art::ButtonPlate::Surrender));
  Caption(world, "coachPlayAnyway", yes->gameObject(), {0, 4}, {320, 88}, 44);
  yes->AddListener(kit::Calls(coach, &StrategyCoach::Confirm));
  auto* no = kit::PlateButton(world, "TakeBackButton", panel, {200, -196}, {360, 124},
                              art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "coachTakeBack", no->gameObject(), {0, 4}, {320, 88}, 44);
  no->AddListener(kit::Calls(coach, &StrategyCoach::TakeBack));
  popup->SetActive(false);
  kit::Animate(question, kit::MakePopUpController(kQuestionDim));
  coach.question = question->ref();
  return question;
}

// The coach's row under the four switches of each variant of the options
// panel: the switch, and a button with the threshold that cycles it.
void CoachRows(World& world, GameObject* pauseRoot, StrategyCoach& coach) {
  auto* language = pauseRoot->GetComponent<game::Language>();
  const char* panels[] = {"Body/Panel", "Body/PanelTable"};
  for (std::size_t i = 0; i < 2; ++i) {
    GameObject* panel = pauseRoot->Find(panels[i]);
    if (!panel || !language) continue;
    const SwitchRow row = AddSwitchRow(world, panel, 4, "coach", SettingIcon::Coach,
                                       kit::Calls(coach, &StrategyCoach::FlipCoach), *language);
    // The caption makes room for the threshold and says what it is.
    auto* captionRect = row.caption->gameObject()->GetComponent<engine::RectTransform>();
    row.caption->gameObject()->localPosition = {-125, 16, 0};
    captionRect->size = {330, 54};
    auto* asks =
        Caption(world, "coachAsksAbove", row.row, {-125, -26}, {330, 32}, 24, kit::kQuietGrey, false);
    asks->alignment = engine::TextAnchor::MiddleLeft;
    auto* threshold = kit::PlateButton(world, "Threshold", row.row, {112, 0}, {128, 66}, kit::kPillPath);
    auto* value = kit::ValueText(world, "ThresholdValue", threshold->gameObject(), {0, 1}, {112, 50}, 30, "",
                                 kit::kGold);
    value->bestFit = true;
    value->maxSize = 30;
    value->minSize = 18;
    threshold->AddListener(kit::Calls(coach, &StrategyCoach::NextThreshold));
    coach.switches[i] = {row.knob->ref(),     row.onText->ref(),    row.offText->ref(),
                         row.onTextTr->ref(), row.offTextTr->ref(), engine::Ref<engine::Text>(value)};
  }
}

engine::Text* Cell(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float font,
                   engine::Color color) {
  auto* t = kit::ValueText(world, name, parent, at, size, font, "", color);
  t->bestFit = true;
  t->maxSize = font;
  t->minSize = font * 0.55f;
  return t;
}

// This session's figures and those since the profile began, row by row.
GameObject* SessionPanel(World& world, GameObject* pauseRoot, StrategyCoach& coach) {
  auto* holder = kit::UiObject(world, "SessionPanel", pauseRoot, {0, 0}, {1080, 1920});
  auto* root = kit::UiObject(world, "Root", holder, {0, 0}, {1080, 1920});
  kit::FullScreenDim(world, root);
  // The options panel's plate at its place, so that it covers that panel whole.
  auto* panel = kit::Picture(world, "Panel", root, kPauseBodyAt,
                             {float(kPausePlateWidth), float(kPausePlateHeight)}, kPausePlatePath)
                    ->gameObject();
  panel->GetComponent<engine::UiImage>()->raycastTarget = true;
  const float top = kPausePlateHeight / 2.0f;
  kit::TitleCaption(world, "session", panel, {0, top - 84}, {800, 100}, 74);
  Caption(world, "sessionSubtitle", panel, {0, top - 154}, {800, 44}, 28, kit::kQuietGrey, false);

  constexpr float kLabelX = -205, kLabelWidth = 400;
  constexpr float kSessionX = 108, kTotalX = 318, kCellWidth = 196;
  const float headerY = top - 280;
  Caption(world, "sessionThis", panel, {kSessionX, headerY}, {kCellWidth, 44}, 30, kit::kGold);
  Caption(world, "sessionAllTime", panel, {kTotalX, headerY}, {kCellWidth, 44}, 30, kit::kGold);

  struct Row {
    const char* key;
    const char* note;  // the small line under the caption, or null
  };
  const Row rows[StrategyCoach::kRows] = {{"sessionHands", nullptr},
                                          {"sessionNet", nullptr},
                                          {"sessionBiggestWin", nullptr},
                                          {"sessionAccuracy", "sessionAccuracyNote"},
                                          {"sessionGivenUp", "sessionGivenUpNote"}};
  constexpr float kRowStep = 136;
  for (int i = 0; i < StrategyCoach::kRows; ++i) {
    const float y = headerY - 110 - kRowStep * float(i);
    auto* row = kit::UiObject(world, std::string("Row_") + rows[i].key, panel, {0, y}, {860, kRowStep});
    kit::Picture(world, "Rule", row, {0, kRowStep / 2}, {820, 2}, kit::kDimPath,
                 {0.86f, 0.72f, 0.37f, 0.35f});
    const float captionY = rows[i].note ? 14 : 0;
    auto* caption =
        Caption(world, rows[i].key, row, {kLabelX, captionY}, {kLabelWidth, 54}, 38, kit::kWhite, false);
    caption->alignment = engine::TextAnchor::MiddleLeft;
    if (rows[i].note) {
      auto* note =
          Caption(world, rows[i].note, row, {kLabelX, -28}, {kLabelWidth, 32}, 24, kit::kQuietGrey, false);
      note->alignment = engine::TextAnchor::MiddleLeft;
    }
    const std::size_t r = std::size_t(i);
    const float valueY = rows[i].note ? 12 : 0;
    coach.sessionValues[r] =
        Cell(world, row, "SessionValue", {kSessionX, valueY}, {kCellWidth, 54}, 40, kit::kWhite);
    coach.totalValues[r] =
        Cell(world, row, "TotalValue", {kTotalX, valueY}, {kCellWidth, 54}, 40, kit::kWhite);
    coach.sessionNotes[r] =
        Cell(world, row, "SessionNote", {kSessionX, -30}, {kCellWidth, 32}, 24, kit::kQuietGrey);
    coach.totalNotes[r] =
        Cell(world, row, "TotalNote", {kTotalX, -30}, {kCellWidth, 32}, 24, kit::kQuietGrey);
  }
  auto* footnote = kit::WrappingCaption(world, "sessionFootnote", panel, {0, -top + 270}, {800, 84}, 26,
                                        kit::kQuietGrey, false);
  footnote->bestFit = true;
  footnote->maxSize = 26;
  footnote->minSize = 18;
  auto* close = kit::PlateButton(world, "CloseButton", panel, {0, -top + 130}, {480, 112},
                                 art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "close", close->gameObject(), {0, 4}, {440, 84}, 48);
  close->AddListener(kit::Calls(coach, &StrategyCoach::CloseSession));
  root->SetActive(false);
  // It takes the options panel's place over the options panel's dim.
  kit::Animate(holder, kit::MakePopUpController(0.0f));
  coach.sessionPanel = holder->ref();
  if (GameObject* body = pauseRoot->Find("Body")) coach.optionsBody = body->ref();
  return holder;
}

}  // namespace

void BuildStrategyCoach(World& world, game::GamePlayController& gpc) {
  GameObject* canvas = gpc.canvas.get();
  GameObject* pauseRoot = gpc.pauseMenu.get();
  if (!canvas || !pauseRoot) return;
  auto* owner = kit::UiObject(world, "StrategyCoach", canvas, {0, 0}, {1080, 1920});
  auto* coach = owner->AddComponent<StrategyCoach>();
  coach->table = engine::Ref<game::GamePlayController>(&gpc);
  RouteActions(gpc, *coach);
  GameObject* question = Question(world, owner, *coach);
  CoachRows(world, pauseRoot, *coach);
  GameObject* session = SessionPanel(world, pauseRoot, *coach);
  OfferSessionPanel(gpc, kit::Calls(*coach, &StrategyCoach::OpenSession));

  // Back takes the play back, or closes the session panel.
  auto button = [](GameObject* root, const char* path) {
    GameObject* o = root->Find(path);
    return o ? o->GetComponent<engine::Button>() : nullptr;
  };
  engine::Button* takeBack = button(question, "Root/Panel/TakeBackButton");
  if (auto* keys = canvas->GetComponent<game::BackKeyStack>()) {
    keys->AddOverlay(question->Find("Root"), takeBack);
    keys->AddOverlay(session->Find("Root"), button(session, "Root/Panel/CloseButton"));
  }
}

}  // namespace content::table
