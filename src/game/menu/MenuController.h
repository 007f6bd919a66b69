// The main menu's controller: the avatar, the balance and the level, the
// strip of three menu pages and the strip of the six themed tables, quick
// play and the themed tables' hand-over to the table, the panels, the rate
// prompt, the level check and the exit prompt. Its work is split over
// several source files by concern; all of them implement this one class.
//
// Public fields are the scene's objects, set by the menu scene's content.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/menu/DailyGift.h"
#include "game/services/MenuVideoRewards.h"
#include "game/widgets/ShownText.h"

namespace game {

class MenuController : public engine::Component<MenuController>, public MenuVideoRewards {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr int kPages = 3;
  static constexpr int kTables = 6;

  MenuController();

  // --- Scene objects: the main panel ------------------------------------
  engine::Ref<engine::UiImage> character;  // the avatar picture
  engine::Ref<engine::Text> chipText;
  engine::Ref<engine::Text> levelText;
  ObjectRef rateUsePopUp;
  engine::Ref<engine::Text> RewAdAmountText;  // rich text with the chip as inline sprite 0
  engine::Ref<engine::Text> reklamChipText;
  std::array<ObjectRef, kPages> sliders;    // the menu pages, in strip order
  std::array<ObjectRef, kPages> ballLight;  // one light per page
  ObjectRef scrollView;                     // the menu strip's content
  engine::Ref<engine::Text> text;           // the caption under the strips
  ObjectRef canvas;                         // the main panel; plays the panel states
  ObjectRef canvasSettings, canvasStat;
  ObjectRef exitPopUp;

  // --- Scene objects: the themed tables ---------------------------------
  std::array<ObjectRef, kTables> slidersTables;  // each a button, its overlay at child 3
  std::array<ObjectRef, kTables> ballsTables;
  ObjectRef scrollViewTables;
  engine::Ref<engine::Button> playButton;

  // --- Scene objects: the level-up popup --------------------------------
  engine::Ref<engine::UiImage> levelUpAvatar;
  engine::Ref<engine::Text> levelUpLevel, levelUpChip, levelUpChipDouble;

  // --- Scene objects: the daily gift (the wheel and watch and earn) --------
  engine::Ref<DailyGift> gift;  // the video purposes' handlers hand on to it

  // --- Strip positions at which each item is centred ---------------------
  float boundary1 = 250.0f, boundary2 = 0.0f, boundary3 = -250.0f;
  float boundary1Tables = 750.0f, boundary2Tables = 450.0f, boundary3Tables = 150.0f;
  float boundary4Tables = -150.0f, boundary5Tables = -450.0f, boundary6Tables = -750.0f;

  // --- State ---------------------------------------------------------------
  bool tables = false;                            // the themed-tables strip is open
  bool exitFlag = false;                          // the exit prompt is open
  std::shared_ptr<engine::AsyncOperation> async;  // the table, loading behind the menu
  // The store page the rate prompt opens: a build setting the scene reads.
  std::string storeAddress;

  // --- Life cycle --------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // --- Handlers of the menu's buttons ----------------------------------------
  void StartGame();
  void OpenStats();
  void OpenSettings();
  void OpenTables();
  void QuitTables();
  void PlayButtonTables();
  // Sits the player at the table played on background `theme` (1..6).
  void StartGameTable(std::int32_t theme);
  void RateUsYes();
  void RateUsNo();
  void RateUsLater();
  void ExitYes();
  void ExitNo();
  // The back key with no panel open: the exit prompt opens, or closes.
  void BackKey();

  void ChipWrite();

  // --- Levels ----------------------------------------------------------
  void LevelCalculator();
  void LevelUp();
  void CollectLevelUp();

  // --- Rewarded videos: the level-up's here, the gift's handed on ----------
  void HandleLevelUp() override;
  void RewAdButtonActivate() override;
  void HandleWatchAndEarn() override;
  void HandleSpin() override;

  // The overlay of a strip item: the image of its child `child`, or nullptr.
  static engine::UiImage* OverlayOf(engine::GameObject* item, int child);
  // The page's overlay and button child numbers.
  static int PageOverlayChild(int page) { return 4 + page; }
  static int PageButtonChild(int page) { return 5 + page; }
  static constexpr int kTableOverlayChild = 3;

  // Whether the player has asked to leave for the table (the release is under way).
  bool leaving() const { return leaving_; }

  void OnCloned(const engine::CloneMap& map) override;

  // Every reference the menu scene sets, once, by name.
  template <class F>
  void ForEachSceneRef(F&& f) {
    f("character", character);
    f("chipText", chipText);
    f("levelText", levelText);
    f("rateUsePopUp", rateUsePopUp);
    f("RewAdAmountText", RewAdAmountText);
    f("reklamChipText", reklamChipText);
    f("sliders", sliders);
    f("ballLight", ballLight);
    f("scrollView", scrollView);
    f("text", text);
    f("canvas", canvas);
    f("canvasSettings", canvasSettings);
    f("canvasStat", canvasStat);
    f("exitPopUp", exitPopUp);
    f("slidersTables", slidersTables);
    f("ballsTables", ballsTables);
    f("scrollViewTables", scrollViewTables);
    f("playButton", playButton);
    f("levelUpAvatar", levelUpAvatar);
    f("levelUpLevel", levelUpLevel);
    f("levelUpChip", levelUpChip);
    f("levelUpChipDouble", levelUpChipDouble);
    f("gift", gift);
  }

 private:
  void MenuStrip();
  void PageChoice();
  void TablesStrip();
  void TablesChoice();
  void ShowAvatar();
  void SetCaption(const char* key);
  // Releases the table scene loading behind the menu.
  void GoToTable();
  engine::Routine PollTable();

  bool leaving_ = false;
  bool levelUpPending_ = false;  // the popup is up and its bonus not yet paid
  std::string shownAvatar_;
  const char* captionKey_ = nullptr;
  ShownText<double> shownChips_;
};

}  // namespace game
