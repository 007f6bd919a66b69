// The menu's life cycle, its per-frame step and the menu pages' strip.
#include "game/menu/MenuController.h"

#include <string>

#include "engine/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/menu/rules/StripEffect.h"
#include "game/profile/UltimateController.h"
#include "game/resources/ResourcePaths.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsReports.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/ChipsText.h"
#include "game/widgets/SceneRefs.h"

namespace game {
namespace {

constexpr float kRateAfterSeconds = 3600.0f;
constexpr StripScales kPageScales{1.4f, 1.0f};
// In the order of sliders and ballLight, because PageChoice uses one index for all three.
constexpr const char* kPageCaptions[MenuController::kPages] = {"findYourDeal", "quickPlay",
                                                               "playInDiffThemes"};

}  // namespace

MenuController::MenuController() {
  Expose("StartGame", &MenuController::StartGame);
  Expose("OpenStats", &MenuController::OpenStats);
  Expose("OpenSettings", &MenuController::OpenSettings);
  Expose("OpenTables", &MenuController::OpenTables);
  Expose("QuitTables", &MenuController::QuitTables);
  Expose("PlayButtonTables", &MenuController::PlayButtonTables);
  Expose("RateUsYes", &MenuController::RateUsYes);
  Expose("RateUsNo", &MenuController::RateUsNo);
  Expose("RateUsLater", &MenuController::RateUsLater);
  Expose("ExitYes", &MenuController::ExitYes);
  Expose("ExitNo", &MenuController::ExitNo);
  Expose("CollectLevelUp", &MenuController::CollectLevelUp);
}

// Gives nullptr for a missing item, a child number out of range and a child without an image
// alike, so callers need just one test.
engine::UiImage* MenuController::OverlayOf(engine::GameObject* item, int child) {
  if (!item || child < 0 || child >= item->childCount()) return nullptr;
  return item->GetChild(child)->GetComponent<engine::UiImage>();
}

void MenuController::Awake() {
  UnsetRefs unset;
  ForEachSceneRef(unset);
  // Unset references are reported but do not stop the menu; the code that uses them tests each one
  // and skips that part of the display.
  for (const auto& name : unset.names) engine::LogError("menu: the scene did not set " + name);
  // A first launch has played no table yet: the tables strip opens on the
  // second. Done before the strips' paging controls read it as they start.
  if (auto* profile = UltimateController::Instance(); profile && profile->lastTablePlayed == 0)
    profile->lastTablePlayed = 2;
}

void MenuController::Start() {
  auto* profile = UltimateController::Instance();
  if (!profile) {
    engine::LogError("menu: no player profile, the menu cannot run");
    SetEnabled(false);
    return;
  }
  exitFlag = false;
  // A level reached at the table but not announced there is announced here.
  profile->lastLevel = profile->level;
  // lastLevel has just taken the old level, so a difference after the recalculation means a level
  // was gained. Recalculating first would make the two equal and the level-up would not be
  // announced. Above level 100 the recalculation is skipped, so nothing is announced there.
  if (profile->level <= 100.0f) LevelCalculator();
  if (profile->lastLevel != profile->level) LevelUp();

  const platform::Culture& culture = LocalizationManager::CurrentCulture();
  // Taken after the level check, so it follows the new level: reaching level 8 gives 400.
  const float bonus = profile->level * 50.0f;
  if (levelText) levelText->text = culture.DefaultText(profile->level);
  if (reklamChipText) reklamChipText->text = ChipsText(bonus, culture);

  // Both sides must hold: the rate prompt is still wanted, and at least 3600 seconds of world time
  // have passed since rateTime.
  if (float(world().time.time) - profile->rateTime >= kRateAfterSeconds && profile->rateUs)
    SetShown(rateUsePopUp.get(), true);

  // The table loads while the player is still on the menu. Activation is held back, or the scene
  // could take over as soon as it was loaded; PollTable starts the release.
  async = world().LoadSceneAsync(kTableScene);
  async->allowSceneActivation = false;

  if (RewAdAmountText) RewAdAmountText->text = ChipsText(bonus, culture) + " <sprite=0>";
  engine::LogInfo("menu start");
}

void MenuController::Update() {
  // ShowAvatar uses the profile without a test of its own and relies on this one.
  if (!UltimateController::Instance()) return;
  ShowAvatar();
  ChipWrite();
  if (tables) {
    TablesStrip();
    TablesChoice();
  } else {
    // The strip goes first because it sets the overlays' alpha, from which PageChoice tells the
    // centred page. The other way round, buttons and lights would lag a frame behind the strip.
    MenuStrip();
    PageChoice();
  }
  // The back key reaches BackKey through the screen's back-key stack.
}

void MenuController::ShowAvatar() {
  auto& profile = *UltimateController::Instance();
  // The sprite is loaded only when the avatar's name differs from the one last shown, not every
  // frame.
  if (!character || profile.character == shownAvatar_) return;
  shownAvatar_ = profile.character;
  character->sprite = world().resources.LoadSprite(AvatarSpritePath(profile.character));
}

void MenuController::ChipWrite() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  shownChips_.Show(chipText.get(), profile->chips,
                   [](double chips) { return ChipsText(chips, LocalizationManager::CurrentCulture()); });
}

void MenuController::SetCaption(const char* key) {
  // Compares the pointers, not the characters, which is enough for string literals: a different
  // pointer to the same key only writes the text again. A caption that has become empty is
  // refilled even if the key is unchanged. The pointer is kept, so the key must outlive the call.
  if (!text || (captionKey_ == key && text->text.size())) return;
  captionKey_ = key;
  text->text = LocalizationManager::GetLocalizedText(key, TextType::NORMAL);
}

void MenuController::MenuStrip() {
  if (!scrollView) return;
  const float bounds[] = {boundary1, boundary2, boundary3};
  auto step = StripEffectAt(scrollView->localPosition.x, bounds, kPageScales);
  // Without a step the pages keep the scale and overlay they already have.
  if (!step) return;
  auto apply = [&](int page, float scale, float alpha) {
    engine::GameObject* item = sliders[std::size_t(page)].get();
    if (!item) return;
    item->localScale = {scale, scale, 1.0f};
    if (auto* overlay = OverlayOf(item, PageOverlayChild(page))) overlay->color.a = alpha;
  };
  apply(step->leaving, step->leavingScale, step->leavingAlpha);
  apply(step->arriving, step->arrivingScale, step->arrivingAlpha);
}

void MenuController::PageChoice() {
  for (int p = 0; p < kPages; ++p) {
    engine::GameObject* page = sliders[std::size_t(p)].get();
    // A page without an overlay never counts as centred, so its button and light stay off. For
    // page 1 the overlay is child 5 and the button child 6.
    auto* overlay = OverlayOf(page, PageOverlayChild(p));
    const bool centred = overlay && IsCentred(overlay->color.a);
    engine::GameObject* buttonObject =
        page && PageButtonChild(p) < page->childCount() ? page->GetChild(PageButtonChild(p)) : nullptr;
    if (auto* button = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr)
      button->interactable = centred;
    SetShown(ballLight[std::size_t(p)].get(), centred);
    if (centred) SetCaption(kPageCaptions[p]);
  }
}

void MenuController::StartGame() {
  // Once the player is leaving, a second tap must not report another quick play or start a second
  // release.
  if (leaving_) return;
  auto& profile = *UltimateController::Instance();
  profile.isTableGame = false;
  if (auto* analytics = Analytics(world())) ReportQuickPlayStarted(*analytics);
  GoToTable();
}

void MenuController::GoToTable() {
  // Set before the coroutine starts, because PollTable clears it when the load has failed. Setting
  // it afterwards could undo that and leave the menu refusing every later start.
  leaving_ = true;
  StartCoroutine(PollTable());
}

engine::Routine MenuController::PollTable() {
  // No operation at all is given the index -1, so it fails the same range test as a scene that
  // does not exist.
  const int index = async ? async->sceneIndex() : -1;
  if (index < 0 || index >= world().sceneCount()) {
    // The load never began: the player stays on the menu and may choose again.
    engine::LogError("menu: the table scene could not be loaded; staying on the menu");
    leaving_ = false;
    co_return;
  }
  // leaving_ stays true on this path, so StartGame does nothing while the table is being released.
  co_await ReleaseWhenReady(async, 1);
}

void MenuController::OnApplicationPause(bool paused) {
  engine::LogInfo(std::string("menu pause: ") + (paused ? "True" : "False"));
  if (auto* profile = UltimateController::Instance()) profile->ClosingSignal = true;
}

void MenuController::OnDestroy() {
  engine::LogInfo("menu destroy");
  if (auto* profile = UltimateController::Instance()) {
    profile->ClosingSignal = true;
    // However the run ends, a level-up bonus on screen is paid.
    if (levelUpPending_) {
      engine::LogInfo("menu: the level-up bonus on screen is collected at exit");
      // Stays inside the profile test, since CollectLevelUp uses the profile without one.
      // levelUpPending_ keeps a bonus that was already collected from being asked for again.
      CollectLevelUp();
    }
  }
  // Delayed calls and a running PollTable must not outlive the component they work on.
  CancelInvoke();
  StopAllCoroutines();
}

void MenuController::OnCloned(const engine::CloneMap& map) {
  ForEachSceneRef(RemapRefs{map});
  // The clone has its own text and picture objects, so the record of what was last shown is
  // dropped and its next update writes them afresh.
  shownChips_.Forget();
  shownAvatar_.clear();
  captionKey_ = nullptr;
}

}  // namespace game
