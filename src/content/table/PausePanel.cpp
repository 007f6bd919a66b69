/*
 * Builds the options panel as a tree of objects under PauseMenu and stores references to its parts
 * in the controller's fields, through which the controller reaches them. Two variant plates lie in
 * the same place, and the opening clip decides which one shows; the strip and the buttons are
 * shared by both. The clips and later lookups find objects by path, so the names given while
 * building are part of the contract. BuildPausePanel has to run before AddPauseKeys and the Offer
 * functions, which start from the pauseMenu field it fills. The tap handlers written out here hold
 * a Ref to the controller and check it before use.
 */
#include "content/table/PausePanel.h"

#include <string>
#include <utility>
#include <vector>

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

// Paths from the PauseMenu root, used by the clips and by Find. They must match the names given in
// the builders: if a button's path finds nothing, Offer returns without a word.
constexpr const char* kPanel = "Body/Panel";
constexpr const char* kPanelTable = "Body/PanelTable";
constexpr const char* kQuestionRoot = "LeaveQuestion/Root";
constexpr const char* kRulesButton = "Body/RulesButton";
constexpr const char* kSessionButton = "Body/SessionButton";
constexpr const char* kMenuButton = "Body/MainMenuButton";

constexpr engine::Color kOnGreen = engine::Color::Hex(0x7CE08F);

// One switch of a set: its caption, icon, handler and the controller's fields.
struct SwitchLayout {
  // Serves as the caption's text key and as the ending of the object names, as in Row_sound and
  // Switch_sound.
  const char* key;
  SettingIcon icon;
  Handler handler;
  // Pointers to members, so one loop can fill different controller fields for each row and
  // variant. All five have the same type, so two swapped entries would still compile.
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
// The same four rows with handlers and fields of their own, because both plates exist at once.
// VariantPanel takes an array of exactly four, so a set of another length does not compile.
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

// An on or off label of a switch. Both language sets carry the run's own
// text; the language component shows the set of the run's language.
GameObject* SwitchLabel(World& world, const std::string& name, GameObject* track, const std::string& key,
                        engine::Color color) {
  // Sizes are in the track's small layout: text of 20 shows at 28 once the track is scaled by 1.4.
  // It may shrink to 12 so that a longer word still fits.
  auto* t = kit::ValueText(world, name, track, {0, 0}, {56, 36}, 20, kit::Say(key), color);
  t->bestFit = true;
  t->maxSize = 20;
  t->minSize = 12;
  return t->gameObject();
}

}  // namespace

SwitchRow AddSwitchRow(World& world, GameObject* panel, int index, const std::string& key, SettingIcon icon,
                       std::function<void()> onTap, game::Language& language) {
  // Index 0 stands at 100, index 3 at -200 and index 4 at -300. That fifth row ends at -350, just
  // above the resume button, whose top is at -420 + 56 = -364.
  const float y = kFirstRowY - kRowStep * float(index);
  SwitchRow out;
  out.row = UiObject(world, "Row_" + key, panel, {0, y}, {800, 100});
  // The line lies halfway to the row above, so the first row has none.
  if (index > 0)
    Picture(world, "Rule", out.row, {0, kRowStep / 2}, {780, 2}, kit::kDimPath, {0.86f, 0.72f, 0.37f, 0.35f});
  Picture(world, "Icon", out.row, {-350, 0}, {float(kIconSize), float(kIconSize)}, SettingIconPath(icon));
  out.caption = Caption(world, key, out.row, {-60, 0}, {460, 70}, 42, kit::kWhite, false);
  out.caption->alignment = engine::TextAnchor::MiddleLeft;

  // The switch, laid out small and shown larger; a tap anywhere on it flips it.
  auto* track = kit::UiPicture(world, "Switch_" + key, out.row, {290, 0}, {140, 60},
                               world.resources.LoadSprite(kSwitchTrackPath))
                    ->gameObject();
  // 140 x 60 is shown as 196 x 84, the pixel size SwitchTrack draws, so the art is not stretched.
  track->localScale = {kSwitchScale, kSwitchScale, 1};
  // onTap is moved into the button here and must not be used further down.
  track->AddComponent<engine::Button>()->AddListener(std::move(onTap));
  out.onText = SwitchLabel(world, "OnText", track, "on", kOnGreen);
  out.offText = SwitchLabel(world, "OffText", track, "off", kit::kQuietGrey);
  out.onTextTr = SwitchLabel(world, "OnTextTr", track, "on", kOnGreen);
  out.offTextTr = SwitchLabel(world, "OffTextTr", track, "off", kit::kQuietGrey);
  // Built after the labels so that it is drawn over them, near the right end: its edge reaches
  // 35.3 + 24 = 59.3 of the track's half width of 70. The saved setting is not read here.
  out.knob = Picture(world, "Knob", track, {35.3f, -0.6f}, {48, 48}, kSwitchKnobPath)->gameObject();
  // Each row adds two labels to each language list, so the two variants together add 16 to each. A
  // row added later joins the same lists.
  language.EnglishTexts.push_back(out.onText->ref());
  language.EnglishTexts.push_back(out.offText->ref());
  language.TurkishTexts.push_back(out.onTextTr->ref());
  language.TurkishTexts.push_back(out.offTextTr->ref());
  return out;
}

namespace {

// The variant's plate with its title, its line, and one row per switch.
GameObject* VariantPanel(World& world, GameObject* body, const char* name, const char* subtitleKey,
                         const SwitchLayout (&switches)[4], GamePlayController& gpc, game::Language& language) {
  auto* panel =
      Picture(world, name, body, {0, 0}, {float(kPausePlateWidth), float(kPausePlateHeight)}, kPausePlatePath)
          ->gameObject();
  // The plate's art has its gold rule 196 pixels from the top, which is y = 690 - 196 = 494 here.
  // The subtitle ends above it at 513 and the next caption starts below it at 472, so these places
  // and the art must move together.
  kit::TitleCaption(world, "paused", panel, {0, 606}, {800, 100}, 74);
  Caption(world, subtitleKey, panel, {0, 536}, {700, 46}, 32, kit::kQuietGrey, false);
  Caption(world, "tableColor", panel, {0, 446}, {700, 52}, 36, kit::kWhite);

  for (int i = 0; i < 4; ++i) {
    const SwitchLayout& s = switches[i];
    const SwitchRow row = AddSwitchRow(world, panel, i, s.key, s.icon, kit::Calls(gpc, s.handler), language);
    // The layout entry says which field of the controller is written, so the same lines serve both
    // variants.
    gpc.*s.knob = row.knob->ref();
    gpc.*s.onText = row.onText->ref();
    gpc.*s.offText = row.offText->ref();
    gpc.*s.onTextTr = row.onTextTr->ref();
    gpc.*s.offTextTr = row.offTextTr->ref();
  }
  return panel;
}

// The strip of the six table backgrounds; the paging control carries it.
void Strip(World& world, GameObject* body, GamePlayController& gpc) {
  const Vec2 viewSize{860, 236};
  // The view's middle stands kStripFirstPageX right of its object, so that
  // the content's local x is the strip's own scroll position.
  auto* view = UiObject(world, "Strip", body, {-kStripFirstPageX, 290}, viewSize);
  // The pivot's x is 0.5 - 477.34 / 860, about -0.055, so it lies outside the view, left of its
  // edge. The object stands at -477.34 while the view itself still spans -430 to 430 in the body.
  view->GetComponent<engine::RectTransform>()->pivot = {0.5f - kStripFirstPageX / viewSize.x, 0.5f};
  auto* catcher = view->AddComponent<engine::UiImage>();  // the finger is caught anywhere on the strip
  catcher->color = {0, 0, 0, 0};
  // Cuts off what slides past the view. With the first page in the middle, the sixth thumbnail, at
  // 525, is wholly outside.
  view->AddComponent<engine::RectMask>();
  auto* scroll = view->AddComponent<engine::ScrollView>();
  // Starts with thumbnail 0 in the middle. Page i rests at 477.34 - 105 * i, so the last one rests
  // at -47.66.
  auto* content = UiObject(world, "Content", view, {kStripFirstPageX, 0}, viewSize);
  scroll->content = content->ref();

  auto* snap = view->AddComponent<game::ui::extensions::HorizontalScrollSnap>();
  // Must equal the spacing of the thumbnails below, or a resting page would not be centred in the
  // frame.
  snap->PageStep = kStripPageStep;
  engine::Ref<game::ui::extensions::HorizontalScrollSnap> paging(snap);
  for (int i = 0; i < 6; ++i) {
    auto* thumb = UiObject(world, "Thumb" + std::to_string(i + 1), content, {float(kStripPageStep * i), 0},
                           {float(kThumbWidth), float(kThumbHeight)});
    // At 0.65 a thumbnail is 78 wide, which leaves 27 between neighbours. Even with the middle one
    // at 0.9, or 108 wide, a gap of 12 remains.
    thumb->localScale = {0.65f, 0.65f, 1};
    // Sprite paths and object names count from 1, while GoToScreen and Sliders count from 0.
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
  // The field gets the moving content, not the view that has the ScrollView component, because the
  // content's local x tells the strip's position.
  gpc.scrollView = content->ref();
  // The middle's frame stays put while the thumbnails slide under it.
  Picture(world, "Frame", body, {0, 290}, {124, 211}, kThumbFramePath);
}

void Buttons(World& world, GameObject* body, GamePlayController& gpc) {
  auto* resume = PlateButton(world, "ResumeButton", body, {0, kResumeY}, {700, 112},
                             art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "resume", resume->gameObject(), {0, 4}, {620, 84}, 50);
  // The handler may outlive the controller, so it keeps a Ref and does nothing once that is empty.
  engine::Ref<GamePlayController> ref(&gpc);
  resume->AddListener([ref] {
    if (auto* c = ref.get()) {
      // The same two steps as ClosePanel, which is defined further down; a change to how the panel
      // closes belongs in both places.
      c->UnPause();
      game::PlayState(c->pauseMenu.get(), "PauseGo");
    }
  });

  // Keeps this width of 700 until the first offer, when LayBottomRow shares out the row anew.
  auto* menu = PlateButton(world, "MainMenuButton", body, {0, kBottomRowY}, {700, 104},
                           art::ButtonPlatePath(art::ButtonPlate::Surrender));
  Caption(world, "mainMenu", menu->gameObject(), {0, 4}, {620, 80}, 44);
  menu->AddListener(kit::Calls(gpc, &GamePlayController::GoMainMenu));

  // Offered later (OfferRulesCard, OfferSessionPanel); until then not there.
  auto* session = PlateButton(world, "SessionButton", body, {0, kBottomRowY}, {280, 104},
                              art::ButtonPlatePath(art::ButtonPlate::Double));
  Caption(world, "sessionButton", session->gameObject(), {0, 4}, {250, 80}, 44);
  // Being inactive also keeps it out of LayBottomRow's count. Both extra buttons are built at x 0,
  // on top of the main-menu button, and get their real places only when the row is laid.
  session->gameObject()->SetActive(false);
  auto* rules = PlateButton(world, "RulesButton", body, {0, kBottomRowY}, {280, 104},
                            art::ButtonPlatePath(art::ButtonPlate::Stand));
  Caption(world, "rulesCard", rules->gameObject(), {0, 4}, {250, 80}, 44);
  rules->gameObject()->SetActive(false);
}

// The bottom row shares its width among the buttons shown: the main-menu
// button, then the session and rules buttons once offered.
void LayBottomRow(GameObject* root) {
  std::vector<GameObject*> shown;
  // The order of this list is the order from left to right. Hidden buttons are skipped, so the row
  // closes up without holes.
  for (const char* path : {kMenuButton, kSessionButton, kRulesButton})
    if (GameObject* b = root->Find(path); b && b->activeSelf()) shown.push_back(b);
  constexpr float kRowWidth = 760, kGap = 20;
  // Two buttons get (760 - 20) / 2 = 370 each, three get (760 - 40) / 3 = 240. At least one must
  // be shown, since the count is the divisor; Offer makes sure of that by activating its button
  // first.
  const float width = (kRowWidth - kGap * float(shown.size() - 1)) / float(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    GameObject* b = shown[i];
    // Places are centres measured from the row's middle: -195 and 195 for two buttons, -260, 0 and
    // 260 for three.
    b->localPosition.x = -kRowWidth / 2 + width / 2 + float(i) * (width + kGap);
    b->GetComponent<engine::RectTransform>()->size.x = width;
    // The captions are found by the start of their name and narrowed with the button, keeping the
    // 15 on each side that the session and rules buttons are built with.
    for (auto& child : b->children())
      if (child->name.rfind("Label_", 0) == 0)
        child->GetComponent<engine::RectTransform>()->size.x = width - 30;
  }
}

// Shows the bottom row's button at `path`: a tap closes the panel when
// `closes`, then runs `open`.
void Offer(GamePlayController& gpc, const char* path, bool closes, std::function<void()> open);

// The question before a hand in play is given up.
GameObject* LeaveQuestion(World& world, GameObject* root, GamePlayController& gpc) {
  auto* question = UiObject(world, "LeaveQuestion", root, {0, 0}, {1080, 1920});
  auto [popup, panel] = kit::MakePopup(world, "Root", question, {820, 540});
  // Lets the question's plate take taps itself, so they do not reach the options panel under it.
  panel->GetComponent<engine::UiImage>()->raycastTarget = true;
  kit::TitleCaption(world, "mainMenu", panel, {0, 182}, {700, 90}, 62);
  auto* text = kit::WrappingCaption(world, "leaveTableQuestion", panel, {0, 40}, {700, 150}, 42);
  text->alignment = engine::TextAnchor::MiddleCenter;
  // The text may shrink from 42 to 26, so a longer translation still fits its box.
  text->bestFit = true;
  text->maxSize = 42;
  text->minSize = 26;
  auto* yes = PlateButton(world, "YesButton", panel, {-190, -150}, {320, 120},
                          art::ButtonPlatePath(art::ButtonPlate::Surrender));
  Caption(world, "yes", yes->gameObject(), {0, 4}, {280, 84}, 46);
  yes->AddListener(kit::Calls(gpc, &GamePlayController::ConfirmLeave));
  // AddPauseKeys looks this button up by its path, so neither its name nor its place in the tree
  // may change alone.
  auto* no = PlateButton(world, "NoButton", panel, {190, -150}, {320, 120},
                         art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "no", no->gameObject(), {0, 4}, {280, 84}, 46);
  no->AddListener(kit::Calls(gpc, &GamePlayController::CancelLeave));
  // Only the popup is hidden. The holder above it carries the animator and stays active, so that
  // it can play the popup's opening.
  popup->SetActive(false);
  kit::Animate(question, kit::MakePopUpController());
  return question;
}

std::shared_ptr<engine::AnimatorController> MakePauseController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  // The default state hides the dim and the body, so the panel is out of sight until an opening
  // clip is played.
  ctl->defaultState = "New State";
  {
    auto c = kit::Clip("New State");
    kit::ShowAt(c, "Dim", false);
    kit::ShowAt(c, "Body", false);
    ctl->Add(std::move(c));
  }
  // The two opening clips differ only in which plate they switch on. Each sets both plates, so
  // whatever the last opening left behind does not matter.
  for (bool themed : {false, true}) {
    auto c = kit::Clip(themed ? "PauseComeTable" : "PauseCome");
    kit::ShowAt(c, "Dim", true);
    kit::ShowAt(c, "Body", true);
    kit::ShowAt(c, kPanel, !themed);
    kit::ShowAt(c, kPanelTable, themed);
    // The question is put away on every opening, even if it was showing when the panel last
    // closed.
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
    // A stepped key holds its value until its time comes, so the body and the dim stay active for
    // the whole 0.22 seconds and the closing movement can be seen.
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {t, 0.0f, Ease::Step}}, "Body");
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {t, 0.0f, Ease::Step}}, "Dim");
    kit::ShowAt(c, kQuestionRoot, false);
    ctl->Add(std::move(c));
  }
  return ctl;
}

// The close used by the back key and by offered buttons that close the panel. It does nothing once
// the controller is gone.
void ClosePanel(const engine::Ref<GamePlayController>& ref) {
  if (auto* c = ref.get()) {
    c->UnPause();
    game::PlayState(c->pauseMenu.get(), "PauseGo");
  }
}

}  // namespace

void BuildPausePanel(World& world, GameObject* canvas, GamePlayController& gpc) {
  // Must come first, because the builders below load these pictures by path.
  RegisterPauseArt(world.resources);
  // Always active: its animator shows and hides what is under it.
  auto* root = UiObject(world, "PauseMenu", canvas, {0, 0}, {1080, 1920});
  // Made before the plates, since their rows add labels to its lists as they are built.
  auto* language = root->AddComponent<game::Language>();
  kit::FullScreenDim(world, root);
  auto* body =
      UiObject(world, "Body", root, kPauseBodyAt, {float(kPausePlateWidth), float(kPausePlateHeight)});
  // Both variants are always built, in the same place and fully wired, so opening either needs no
  // further building.
  VariantPanel(world, body, "Panel", "quickPlay", kQuickPlaySwitches, gpc, *language);
  VariantPanel(world, body, "PanelTable", "themedTables", kThemedTableSwitches, gpc, *language);
  // Built after both plates, so the strip and the buttons are drawn over whichever of them is
  // shown.
  Strip(world, body, gpc);
  Buttons(world, body, gpc);
  // Comes after the body so that the question lies over the whole panel. The field gets the holder
  // with the animator, not the popup inside it.
  gpc.leaveQuestion = LeaveQuestion(world, root, gpc)->ref();
  kit::Animate(root, MakePauseController());
  // AddPauseKeys and Offer start their lookups from this field.
  gpc.pauseMenu = root->ref();
}

void AddPauseKeys(game::BackKeyStack& keys, GamePlayController& gpc) {
  engine::Ref<GamePlayController> ref(&gpc);
  // Set before the check below, so the back key gets its action even when no panel has been built.
  keys.screenBack = [ref] {
    if (auto* c = ref.get()) c->Pause();
  };
  GameObject* root = gpc.pauseMenu.get();
  if (!root) return;
  // The dim stands for the open panel: the opening clips switch it on and PauseGo switches it off
  // at its end.
  keys.AddOverlay(root->Find("Dim"), [ref] { ClosePanel(ref); });
  GameObject* no = root->Find("LeaveQuestion/Root/Panel/NoButton");
  // Back on the question acts through its No button, so it takes the same way out as a tap,
  // CancelLeave. Without that button the overlay is added with a null one.
  keys.AddOverlay(root->Find(kQuestionRoot), no ? no->GetComponent<engine::Button>() : nullptr);
}

namespace {

void Offer(GamePlayController& gpc, const char* path, bool closes, std::function<void()> open) {
  GameObject* root = gpc.pauseMenu.get();
  GameObject* button = root ? root->Find(path) : nullptr;
  // Without a built panel the offer is dropped and nothing is kept for later.
  if (!button) return;
  // Must happen before the row is laid, because LayBottomRow counts only active buttons.
  button->SetActive(true);
  LayBottomRow(root);
  engine::Ref<GamePlayController> ref(&gpc);
  // Each call adds a listener, so a button should be offered once. The function is moved into the
  // handler, which then owns it.
  button->GetComponent<engine::Button>()->AddListener([ref, closes, open = std::move(open)] {
    // The panel starts closing before `open` runs, so what it opens comes up with the game already
    // unpaused. An empty `open` is allowed and leaves only the close.
    if (closes) ClosePanel(ref);
    if (open) open();
  });
}

}  // namespace

void OfferRulesCard(GamePlayController& gpc, std::function<void()> open) {
  // Closes the panel first, so the card comes up over the table itself.
  Offer(gpc, kRulesButton, true, std::move(open));
}

void OfferSessionPanel(GamePlayController& gpc, std::function<void()> open) {
  // Does not close the panel, so UnPause is not called here and leaving the session panel leads
  // back to the options.
  Offer(gpc, kSessionButton, false, std::move(open));
}

}  // namespace content::table
