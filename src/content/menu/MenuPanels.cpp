// The menu's popups and panels: the rate prompt and the level-up popup on
// the main panel; the statistics and settings panels and the exit prompt
// over it; and the screen's back key.
#include <string>

#include "content/art/PlateArt.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/PanelTouches.h"
#include "content/kit/Popup.h"
#include "content/kit/Texts.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuClips.h"
#include "content/menu/MenuParts.h"
#include "content/menu/PanelBoard.h"
#include "content/menu/SettingsPanel.h"
#include "content/menu/StatsPanel.h"
#include "game/resources/ResourcePaths.h"
#include "game/widgets/BackKeyStack.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;
using game::MenuController;

// The caption gets a box 40 narrower and 30 lower than the plate, which keeps the text clear of
// the rim: a 600 x 120 answer leaves it 560 x 90. Its smallest font follows the requested one, so
// 48 gives 21.6 and 38 gives 17.1. The button comes back without a listener; the caller adds it.
engine::Button* Answer(World& world, GameObject* panel, const std::string& name, const std::string& key,
                       Vec2 at, Vec2 size, art::ButtonPlate plate, float fontSize) {
  auto* b = kit::PlateButton(world, name, panel, at, size, art::ButtonPlatePath(plate));
  auto* caption = kit::Caption(world, key, b->gameObject(), {0, 3}, {size.x - 40, size.y - 30}, fontSize);
  caption->minSize = fontSize * 0.45f;
  return b;
}

// The three answers go straight to the controller, and no listener here hides the popup itself. It
// is handed over switched off in rateUsePopUp, through which BuildPanelsAndExit later finds
// LaterButton by name; rename that button in both places or the back key loses its answer.
void RatePrompt(World& world, GameObject* canvas, MenuController& menu) {
  auto [root, panel] = kit::MakePopup(world, "rateUsePopUp", canvas, {880, 860});
  kit::Picture(world, "Stars", panel, {0, 300}, {440, 90}, kRateStarsPath);
  kit::TitleCaption(world, "rateUsTitle", panel, {0, 195}, {760, 100}, 72);
  auto* message =
      kit::WrappingCaption(world, "rateUsMessage", panel, {0, 70}, {760, 150}, 40, kit::kWhite, false);
  // Best fit lets a long wording shrink from 40 towards 24 instead of spilling out of its 760 x
  // 150 box.
  message->bestFit = true;
  message->minSize = 24;
  auto* yes =
      Answer(world, panel, "RateNowButton", "rateNow", {0, -95}, {600, 120}, art::ButtonPlate::Deal, 48);
  yes->AddListener(kit::Calls(menu, &MenuController::RateUsYes));
  auto* later =
      Answer(world, panel, "LaterButton", "later", {-180, -260}, {340, 104}, art::ButtonPlate::Split, 38);
  later->AddListener(kit::Calls(menu, &MenuController::RateUsLater));
  auto* no = Answer(world, panel, "NoThanksButton", "noThanks", {180, -260}, {340, 104},
                    art::ButtonPlate::Surrender, 38);
  no->AddListener(kit::Calls(menu, &MenuController::RateUsNo));
  root->SetActive(false);
  menu.rateUsePopUp = root;
}

// The avatar, the level and both chip amounts become fields of the controller; the values given
// here are what they start with. The popup itself gets no field: BuildPanelsAndExit looks it up by
// name under menu.canvas, so the canvas passed in has to be that same object.
void LevelUpPopUp(World& world, GameObject* canvas, MenuController& menu) {
  auto [root, panel] = kit::MakePopup(world, "LevelUpPopUp", canvas, {820, 900});
  kit::TitleCaption(world, "levelUp", panel, {0, 350}, {700, 110}, 76);
  auto* avatar =
      kit::Picture(world, "levelUpAvatar", panel, {0, 150}, {250, 250}, game::AvatarSpritePath("b1"));
  avatar->preserveAspect = true;
  menu.levelUpAvatar = avatar;
  kit::Caption(world, "level", panel, {0, -20}, {300, 50}, 34, kit::kQuietGrey, false);
  menu.levelUpLevel = kit::ValueText(world, "levelUpLevel", panel, {0, -85}, {300, 90}, 76, "2", kit::kWhite);

  engine::Ref<MenuController> ref(&menu);
  engine::Ref<GameObject> popup(root);
  auto* collect = kit::PlateButton(world, "CollectButton", panel, {-190, -300}, {340, 150},
                                   art::ButtonPlatePath(art::ButtonPlate::Hit));
  kit::Caption(world, "collect", collect->gameObject(), {0, 26}, {300, 50}, 32);
  menu.levelUpChip =
      kit::ValueText(world, "levelUpChip", collect->gameObject(), {0, -24}, {300, 56}, 40, "300");
  // The press comes long after this function has returned, so the listener holds Refs and tests
  // them separately: the popup still closes when the controller is gone. The reward is collected
  // before the popup is hidden.
  collect->AddListener([ref, popup] {
    if (auto* m = ref.get()) m->CollectLevelUp();
    if (auto* p = popup.get()) p->SetActive(false);
  });
  // Doubling asks for a video: the scene binds it (BindLevelUpVideo).
  auto* twice = kit::PlateButton(world, "DoubleButton", panel, {190, -300}, {340, 150},
                                 art::ButtonPlatePath(art::ButtonPlate::Double));
  kit::Caption(world, "doubleReward", twice->gameObject(), {0, 26}, {300, 50}, 32);
  menu.levelUpChipDouble =
      kit::ValueText(world, "levelUpChipDouble", twice->gameObject(), {0, -24}, {300, 56}, 40, "600");
  root->SetActive(false);
}

// A panel over the whole screen with its title and a back button; its
// content is built into it afterwards. Returns the back button.
engine::Button* TitledPanel(World& world, GameObject* root, const std::string& name,
                            const std::string& titleKey, engine::Ref<GameObject>& field,
                            MenuController& menu) {
  auto* panel = kit::UiObject(world, name, root, {0, 0}, {1080, 1920});
  // The menu's backdrop shows through: this one only stops the touches, so
  // that nothing under the panel reacts, and is not drawn a second time.
  auto* ground = kit::Picture(world, "Backdrop", panel, {0, 0}, {1080, 1920}, kBackdropPath);
  ground->raycastTarget = true;
  ground->color.a = 0.0f;
  kit::Picture(world, "TopBar", panel, {0, 845}, {1080, 230}, kTopBarPath);
  kit::TitleCaption(world, titleKey, panel, {40, 850}, {760, 110}, 76);
  AddPanelBoard(world, panel, {0, -40});
  auto* back = kit::PlateButton(world, "BackButton", panel, {-450, 850}, {112, 112}, kBackButtonPath);
  // The main panel is read from menu.canvas now, not at the press, so that field has to be set
  // before this runs. Otherwise back would hide this panel and bring nothing up in its place.
  engine::Ref<GameObject> shown(panel), main(menu.canvas.get());
  back->AddListener([shown, main] {
    if (auto* p = shown.get()) p->SetActive(false);
    if (auto* m = main.get()) m->SetActive(true);
  });
  panel->SetActive(false);
  // The reference is to the controller's own member; the caller reads the panel back from it to
  // build the content.
  field = panel;
  return back;
}

}  // namespace

void BuildMenuPopups(World& world, GameObject* canvas, MenuController& menu) {
  RatePrompt(world, canvas, menu);
  LevelUpPopUp(world, canvas, menu);
}

// Call this after BuildMenuPopups and with menu.canvas set, because the back key is bound to
// objects looked up there. The two panels hang on the root, beside the main panel, so that they do
// not depend on it being switched on.
void BuildPanelsAndExit(World& world, GameObject* root, MenuController& menu) {
  auto* statsBack = TitledPanel(world, root, "canvasStat", "statistics", menu.canvasStat, menu);
  auto* settingsBack = TitledPanel(world, root, "canvasSettings", "settings", menu.canvasSettings, menu);
  BuildStatsPanel(world, menu.canvasStat.get(), menu.canvas.get(), statsBack);
  BuildSettingsPanel(world, menu.canvasSettings.get(), menu.canvas.get(), settingsBack);

  // Two levels: the outer object carries the animation and is what the controller holds, while the
  // prompt inside it is what starts hidden. Switching off the outer one instead would take the
  // animation with it.
  auto* exit = kit::UiObject(world, "exitPopUp", root, {0, 0}, {1080, 1920});
  auto [prompt, panel] = kit::MakePopup(world, "Root", exit, {840, 560});
  auto* question = kit::WrappingCaption(world, "exitQuestion", panel, {0, 110}, {720, 190}, 52);
  question->bestFit = true;
  question->minSize = 28;
  auto* yes =
      Answer(world, panel, "ExitYesButton", "yes", {-185, -150}, {320, 124}, art::ButtonPlate::Stand, 50);
  yes->AddListener(kit::Calls(menu, &MenuController::ExitYes));
  auto* no = Answer(world, panel, "ExitNoButton", "no", {185, -150}, {320, 124}, art::ButtonPlate::Hit, 50);
  no->AddListener(kit::Calls(menu, &MenuController::ExitNo));
  prompt->SetActive(false);
  kit::Animate(exit, MakeExitPromptController());
  menu.exitPopUp = exit;

  // The back key answers the panel on top; with none open, the exit prompt
  // comes or goes. The tables close as their back button does.
  auto* keys = root->AddComponent<game::BackKeyStack>();
  engine::Ref<MenuController> ref(&menu);
  keys->screenBack = [ref] {
    if (auto* m = ref.get()) m->BackKey();
  };
  keys->AddPanel(menu.canvasStat.get(), statsBack);
  keys->AddPanel(menu.canvasSettings.get(), settingsBack);
  // Walks from the popup to its child "Panel" and then to the named button, giving null as soon as
  // a step is missing. A renamed object therefore shows up as a null button, not as a build error.
  auto find = [](GameObject* popup, const char* name) {
    GameObject* panelObject = popup ? popup->Find("Panel") : nullptr;
    GameObject* found = panelObject ? panelObject->Find(name) : nullptr;
    return found ? found->GetComponent<engine::Button>() : nullptr;
  };
  GameObject* main = menu.canvas.get();
  GameObject* levelUp = main ? main->Find("LevelUpPopUp") : nullptr;
  // Back on the level-up popup stands for the plain collect, not for the doubled reward and its
  // video.
  keys->AddPanel(levelUp, find(levelUp, "CollectButton"));
  // Back on the rate prompt counts as "later", not as a refusal.
  keys->AddPanel(menu.rateUsePopUp.get(), find(menu.rateUsePopUp.get(), "LaterButton"));
  GameObject* tablesButtons = main ? main->Find("TablesButtons") : nullptr;
  // A callback takes the place of a button here, so that the tables flag can be checked at the
  // moment of the key: with it unset, QuitTables is not called.
  keys->AddPanel(tablesButtons, [ref] {
    if (auto* m = ref.get(); m && m->tables) m->QuitTables();
  });
}

}  // namespace content::menu
