#include "content/table/PausePanel.h"

#include <string>
#include <utility>

#include "content/art/PlateArt.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/Popup.h"
#include "content/kit/Texts.h"
#include "content/kit/Widgets.h"
#include "content/table/PauseArt.h"
#include "game/localization/Language.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/SceneOps.h"
#include "game/widgets/extensions/HorizontalScrollSnap.h"

namespace content::table {
namespace {

using engine::AnimProperty;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using engine::World;
using game::GamePlayController;
using kit::Caption;
using kit::Picture;
using kit::PlateButton;
using kit::UiObject;

using Field = engine::Ref<GameObject> GamePlayController::*;
using Handler = void (GamePlayController::*)();

constexpr const char* kPanel = "Body/Panel";
constexpr const char* kPanelTable = "Body/PanelTable";
constexpr const char* kQuestionRoot = "LeaveQuestion/Root";
constexpr const char* kRulesButton = "Body/RulesButton";
constexpr const char* kMenuButton = "Body/MainMenuButton";

constexpr engine::Color kOnGreen = engine::Color::Hex(0x7CE08F);

// One switch of a set: its caption, icon, handler and the controller's fields.
struct SwitchLayout {
  const char* key;
  SettingIcon icon;
  Handler handler;
  Field knob, onText, offText, onTextTr, offTextTr;
};

// The rows in the order they stand.
const SwitchLayout kQuickPlaySwitches[] = {
    {"sound", SettingIcon::Sound, &GamePlayController::SoundButton, &GamePlayController::sound,
     &GamePlayController::soundOnText, &GamePlayController::soundOffText, &GamePlayController::soundOnTextTr,
     &GamePlayController::soundOffTextTr},
    {"music", SettingIcon::Music, &GamePlayController::MusicButton, &GamePlayController::music,
     &GamePlayController::musicOnText, &GamePlayController::musicOffText, &GamePlayController::musicOnTextTr,
     &GamePlayController::musicOffTextTr},
    {"vibration", SettingIcon::Vibration, &GamePlayController::VibrationButton,
     &GamePlayController::vibration, &GamePlayController::vibrationOnText,
     &GamePlayController::vibrationOffText, &GamePlayController::vibrationOnTextTr,
     &GamePlayController::vibrationOffTextTr},
    {"fastMode", SettingIcon::FastMode, &GamePlayController::FastModeButton, &GamePlayController::fastMode,
     &GamePlayController::fastModeOnText, &GamePlayController::fastModeOffText,
     &GamePlayController::fastModeOnTextTr, &GamePlayController::fastModeOffTextTr},
};
const SwitchLayout kThemedTableSwitches[] = {
    {"sound", SettingIcon::Sound, &GamePlayController::SoundButtonMulti, &GamePlayController::soundMulti,
     &GamePlayController::soundOnTextMulti, &GamePlayController::soundOffTextMulti,
     &GamePlayController::soundOnTextTrMulti, &GamePlayController::soundOffTextTrMulti},
    {"music", SettingIcon::Music, &GamePlayController::MusicButtonMulti, &GamePlayController::musicMulti,
     &GamePlayController::musicOnTextMulti, &GamePlayController::musicOffTextMulti,
     &GamePlayController::musicOnTextTrMulti, &GamePlayController::musicOffTextTrMulti},
    {"vibration", SettingIcon::Vibration, &GamePlayController::VibrationButtonMulti,
     &GamePlayController::vibrationMulti, &GamePlayController::vibrationOnTextMulti,
     &GamePlayController::vibrationOffTextMulti, &GamePlayController::vibrationOnTextTrMulti,
     &GamePlayController::vibrationOffTextTrMulti},
    {"fastMode", SettingIcon::FastMode, &GamePlayController::FastModeButtonMulti,
     &GamePlayController::fastModeMulti, &GamePlayController::fastModeMultiOnText,
     &GamePlayController::fastModeMultiOffText, &GamePlayController::fastModeMultiOnTextTr,
     &GamePlayController::fastModeMultiOffTextTr},
};

constexpr float kFirstRowY = 90, kRowStep = 112;

// An on or off label of a switch. Both language sets carry the run's own
// text; the language component shows the set of the run's language.
GameObject* SwitchLabel(World& world, const std::string& name, GameObject* track, const std::string& key,
                        engine::Color color) {
  auto* t = kit::ValueText(world, name, track, {0, 0}, {56, 36}, 20, kit::Say(key), color);
  t->bestFit = true;
  t->maxSize = 20;
  t->minSize = 12;
  return t->gameObject();
}

// The variant's plate with its title, its line, and one row per switch.
GameObject* VariantPanel(World& world, GameObject* body, const char* name, const char* subtitleKey,
                         const SwitchLayout (&switches)[4], GamePlayController& gpc, game::Language& language) {
  auto* panel =
      Picture(world, name, body, {0, 0}, {float(kPausePlateWidth), float(kPausePlateHeight)}, kPausePlatePath)
          ->gameObject();
  kit::TitleCaption(world, "paused", panel, {0, 606}, {800, 100}, 74);
  Caption(world, subtitleKey, panel, {0, 536}, {700, 46}, 32, kit::kQuietGrey, false);
  Caption(world, "tableColor", panel, {0, 446}, {700, 52}, 36, kit::kWhite);

  for (int i = 0; i < 4; ++i) {
    const SwitchLayout& s = switches[i];
    const float y = kFirstRowY - kRowStep * float(i);
    auto* row = UiObject(world, std::string("Row_") + s.key, panel, {0, y}, {800, 100});
    if (i > 0)
      Picture(world, "Rule", row, {0, kRowStep / 2}, {780, 2}, kit::kDimPath, {0.86f, 0.72f, 0.37f, 0.35f});
    Picture(world, "Icon", row, {-350, 0}, {float(kIconSize), float(kIconSize)}, SettingIconPath(s.icon));
    auto* caption = Caption(world, s.key, row, {-60, 0}, {460, 70}, 42, kit::kWhite, false);
    caption->alignment = engine::TextAnchor::MiddleLeft;

    // The switch, laid out small and shown larger; a tap anywhere on it flips it.
    auto* track = kit::UiPicture(world, std::string("Switch_") + s.key, row, {290, 0}, {140, 60},
                                 world.resources.LoadSprite(kSwitchTrackPath))
                      ->gameObject();
    track->localScale = {kSwitchScale, kSwitchScale, 1};
    track->AddComponent<engine::Button>()->AddListener(kit::Calls(gpc, s.handler));
    auto* onText = SwitchLabel(world, "OnText", track, "on", kOnGreen);
    auto* offText = SwitchLabel(world, "OffText", track, "off", kit::kQuietGrey);
    auto* onTextTr = SwitchLabel(world, "OnTextTr", track, "on", kOnGreen);
    auto* offTextTr = SwitchLabel(world, "OffTextTr", track, "off", kit::kQuietGrey);
    auto* knob = Picture(world, "Knob", track, {35.3f, -0.6f}, {48, 48}, kSwitchKnobPath)->gameObject();
    gpc.*s.knob = knob->ref();
    gpc.*s.onText = onText->ref();
    gpc.*s.offText = offText->ref();
    gpc.*s.onTextTr = onTextTr->ref();
    gpc.*s.offTextTr = offTextTr->ref();
    language.EnglishTexts.push_back(onText->ref());
    language.EnglishTexts.push_back(offText->ref());
    language.TurkishTexts.push_back(onTextTr->ref());
    language.TurkishTexts.push_back(offTextTr->ref());
  }
  return panel;
}

// The strip of the six table backgrounds; the paging control carries it.
void Strip(World& world, GameObject* body, GamePlayController& gpc) {
  const Vec2 viewSize{860, 236};
  // The view's middle stands kStripFirstPageX right of its object, so that
  // the content's local x is the strip's own scroll position.
  auto* view = UiObject(world, "Strip", body, {-kStripFirstPageX, 290}, viewSize);
  view->GetComponent<engine::RectTransform>()->pivot = {0.5f - kStripFirstPageX / viewSize.x, 0.5f};
  auto* catcher = view->AddComponent<engine::UiImage>();  // the finger is caught anywhere on the strip
  catcher->color = {0, 0, 0, 0};
  view->AddComponent<engine::RectMask>();
  auto* scroll = view->AddComponent<engine::ScrollView>();
  auto* content = UiObject(world, "Content", view, {kStripFirstPageX, 0}, viewSize);
  scroll->content = content->ref();

  auto* snap = view->AddComponent<game::ui::extensions::HorizontalScrollSnap>();
  snap->PageStep = kStripPageStep;
  engine::Ref<game::ui::extensions::HorizontalScrollSnap> paging(snap);
  for (int i = 0; i < 6; ++i) {
    auto* thumb = UiObject(world, "Thumb" + std::to_string(i + 1), content, {float(kStripPageStep * i), 0},
                           {float(kThumbWidth), float(kThumbHeight)});
    thumb->localScale = {0.65f, 0.65f, 1};
    kit::UiPicture(world, "Felt", thumb, {0, 0}, {float(kThumbWidth), float(kThumbHeight)},
                   world.resources.LoadSprite(game::BackgroundThumbnailSpritePath(i + 1)));
    auto* shade = Picture(world, "Shade", thumb, {0, 0}, {float(kThumbWidth), float(kThumbHeight)},
                          kThumbShadePath, {0.02f, 0.02f, 0.03f, 0.698f});
    (void)shade;
    // A tap on a thumbnail brings it to the middle.
    thumb->AddComponent<engine::Button>()->AddListener([paging, i] {
      if (auto* p = paging.get()) p->GoToScreen(i);
    });
    gpc.Sliders[std::size_t(i)] = thumb->ref();
  }
  gpc.scrollView = content->ref();
  // The middle's frame stays put while the thumbnails slide under it.
  Picture(world, "Frame", body, {0, 290}, {124, 211}, kThumbFramePath);
}

void Buttons(World& world, GameObject* body, GamePlayController& gpc) {
  auto* resume = PlateButton(world, "ResumeButton", body, {0, -390}, {700, 124},
                             art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "resume", resume->gameObject(), {0, 4}, {620, 90}, 50);
  engine::Ref<GamePlayController> ref(&gpc);
  resume->AddListener([ref] {
    if (auto* c = ref.get()) {
      c->UnPause();
      game::PlayState(c->pauseMenu.get(), "PauseGo");
    }
  });

  auto* menu = PlateButton(world, "MainMenuButton", body, {0, -540}, {700, 112},
                           art::ButtonPlatePath(art::ButtonPlate::Surrender));
  Caption(world, "mainMenu", menu->gameObject(), {0, 4}, {620, 84}, 44);
  menu->AddListener(kit::Calls(gpc, &GamePlayController::GoMainMenu));

  auto* rules = PlateButton(world, "RulesButton", body, {180, -540}, {340, 112},
                            art::ButtonPlatePath(art::ButtonPlate::Stand));
  Caption(world, "rulesCard", rules->gameObject(), {0, 4}, {300, 84}, 44);
  rules->gameObject()->SetActive(false);
}

// The question before a hand in play is given up.
GameObject* LeaveQuestion(World& world, GameObject* root, GamePlayController& gpc) {
  auto* question = UiObject(world, "LeaveQuestion", root, {0, 0}, {1080, 1920});
  auto [popup, panel] = kit::MakePopup(world, "Root", question, {820, 540});
  panel->GetComponent<engine::UiImage>()->raycastTarget = true;
  kit::TitleCaption(world, "mainMenu", panel, {0, 182}, {700, 90}, 62);
  auto* text = kit::WrappingCaption(world, "leaveTableQuestion", panel, {0, 40}, {700, 150}, 42);
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->bestFit = true;
  text->maxSize = 42;
  text->minSize = 26;
  auto* yes = PlateButton(world, "YesButton", panel, {-190, -150}, {320, 120},
                          art::ButtonPlatePath(art::ButtonPlate::Surrender));
  Caption(world, "yes", yes->gameObject(), {0, 4}, {280, 84}, 46);
  yes->AddListener(kit::Calls(gpc, &GamePlayController::ConfirmLeave));
  auto* no = PlateButton(world, "NoButton", panel, {190, -150}, {320, 120},
                         art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "no", no->gameObject(), {0, 4}, {280, 84}, 46);
  no->AddListener(kit::Calls(gpc, &GamePlayController::CancelLeave));
  popup->SetActive(false);
  kit::Animate(question, kit::MakePopUpController());
  return question;
}

std::shared_ptr<engine::AnimatorController> MakePauseController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->defaultState = "New State";
  {
    auto c = kit::Clip("New State");
    kit::ShowAt(c, "Dim", false);
    kit::ShowAt(c, "Body", false);
    ctl->Add(std::move(c));
  }
  for (bool themed : {false, true}) {
    auto c = kit::Clip(themed ? "PauseComeTable" : "PauseCome");
    kit::ShowAt(c, "Dim", true);
    kit::ShowAt(c, "Body", true);
    kit::ShowAt(c, kPanel, !themed);
    kit::ShowAt(c, kPanelTable, themed);
    kit::ShowAt(c, kQuestionRoot, false);
    kit::Fade(c, "Dim", {{0.0f, 0.0f}, {0.25f, 1.0f}});
    kit::Pop(c, "Body", 0.6f, 1.0f, 0.4f);
    ctl->Add(std::move(c));
  }
  {
    auto c = kit::Clip("PauseGo");
    const float t = 0.22f;
    c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {t, 0.85f, Ease::InQuad}}, "Body", true);
    c.Track(AnimProperty::ScaleY, {{0.0f, 0.0f}, {t, 0.85f, Ease::InQuad}}, "Body", true);
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {t, 0.0f}}, "Dim", true);
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {t, 0.0f, Ease::Step}}, "Body");
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {t, 0.0f, Ease::Step}}, "Dim");
    kit::ShowAt(c, kQuestionRoot, false);
    ctl->Add(std::move(c));
  }
  return ctl;
}

void ClosePanel(const engine::Ref<GamePlayController>& ref) {
  if (auto* c = ref.get()) {
    c->UnPause();
    game::PlayState(c->pauseMenu.get(), "PauseGo");
  }
}

}  // namespace

void BuildPausePanel(World& world, GameObject* canvas, GamePlayController& gpc) {
  RegisterPauseArt(world.resources);
  // Always active: its animator shows and hides what is under it.
  auto* root = UiObject(world, "PauseMenu", canvas, {0, 0}, {1080, 1920});
  auto* language = root->AddComponent<game::Language>();
  kit::FullScreenDim(world, root);
  auto* body =
      UiObject(world, "Body", root, kPauseBodyAt, {float(kPausePlateWidth), float(kPausePlateHeight)});
  VariantPanel(world, body, "Panel", "quickPlay", kQuickPlaySwitches, gpc, *language);
  VariantPanel(world, body, "PanelTable", "themedTables", kThemedTableSwitches, gpc, *language);
  Strip(world, body, gpc);
  Buttons(world, body, gpc);
  gpc.leaveQuestion = LeaveQuestion(world, root, gpc)->ref();
  kit::Animate(root, MakePauseController());
  gpc.pauseMenu = root->ref();
}

void AddPauseKeys(game::BackKeyStack& keys, GamePlayController& gpc) {
  engine::Ref<GamePlayController> ref(&gpc);
  keys.screenBack = [ref] {
    if (auto* c = ref.get()) c->Pause();
  };
  GameObject* root = gpc.pauseMenu.get();
  if (!root) return;
  keys.AddOverlay(root->Find("Dim"), [ref] { ClosePanel(ref); });
  GameObject* no = root->Find("LeaveQuestion/Root/Panel/NoButton");
  keys.AddOverlay(root->Find(kQuestionRoot), no ? no->GetComponent<engine::Button>() : nullptr);
}

void OfferRulesCard(GamePlayController& gpc, std::function<void()> open) {
  GameObject* root = gpc.pauseMenu.get();
  GameObject* rules = root ? root->Find(kRulesButton) : nullptr;
  GameObject* menu = root ? root->Find(kMenuButton) : nullptr;
  if (!rules || !menu) return;
  // The main-menu button makes room beside it.
  menu->localPosition.x = -180;
  menu->GetComponent<engine::RectTransform>()->size.x = 340;
  if (GameObject* label = menu->Find("Label_mainMenu"))
    label->GetComponent<engine::RectTransform>()->size.x = 300;
  rules->SetActive(true);
  engine::Ref<GamePlayController> ref(&gpc);
  rules->GetComponent<engine::Button>()->AddListener([ref, open = std::move(open)] {
    ClosePanel(ref);
    if (open) open();
  });
}

}  // namespace content::table
