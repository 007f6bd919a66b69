// The table's rewarded videos: the level-up popup's double button asks for a
// video of purpose IngameLevelUp, the out-of-chips popup's video button for
// IngameReward. Both are offered (interactable) only while a video is
// loaded, and each popup closes once what it offered has been paid.
#include <array>
#include <string>

#include "content/table/TableParts.h"
#include "content/table/UiClips.h"
#include "game/profile/UltimateController.h"
#include "game/services/AdRewardController.h"
#include "game/table/rules/QuickPlayRack.h"
#include "game/table/rules/ThemedRack.h"

namespace content::table {
namespace {

engine::Button* ButtonOnPanel(engine::GameObject* popup, const char* name) {
  engine::GameObject* panel = popup ? popup->Find("Panel") : nullptr;
  engine::GameObject* found = panel ? panel->Find(name) : nullptr;
  return found ? found->GetComponent<engine::Button>() : nullptr;
}

// Whether the player cannot pay for even the smallest chip of the table.
bool OutOfChips(const game::UltimateController& p) {
  const double bankroll = p.chips + p.bet;
  if (!p.isTableGame) return game::QuickPlayRack(bankroll).count == 0;
  const std::array<std::int32_t, game::kRackChips> stakes{p.tableBet1, p.tableBet2, p.tableBet3, p.tableBet4};
  return game::ThemedRackOn(bankroll, stakes).popup;
}

// Closes each popup once its offer is spent: the level-up bonus paid (by a
// video or the collect button), the player no longer out of chips.
class VideoPopups : public engine::Component<VideoPopups> {
 public:
  engine::Ref<game::GamePlayController> table;
  engine::Ref<engine::GameObject> levelUp, outOfChips;

  void Update() override {
    auto* gpc = table.get();
    const auto* profile = game::UltimateController::Instance();
    if (!gpc || !profile) return;
    if (auto* p = levelUp.get(); p && p->activeSelf() && !gpc->levelUpPending_) p->SetActive(false);
    if (auto* p = outOfChips.get(); p && p->activeSelf() && !OutOfChips(*profile)) p->SetActive(false);
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(table);
    map.Remap(levelUp);
    map.Remap(outOfChips);
  }
};

}  // namespace

void BindTableVideos(engine::World& world, game::GamePlayController& gpc) {
  auto* owner = world.CreateObject("AdRewardController");
  auto* rewards = owner->AddComponent<game::AdRewardController>();
  rewards->gamePlayController = engine::Ref<game::GamePlayController>(&gpc);
  engine::Ref<game::AdRewardController> ask(rewards);

  engine::GameObject* levelUp = gpc.canvas ? gpc.canvas->Find(kLevelUpPopUp) : nullptr;
  engine::GameObject* outOfChips = gpc.chipFinishPopUp ? gpc.chipFinishPopUp->Find("Root") : nullptr;
  const std::pair<engine::Button*, game::RewardType> offers[] = {
      {ButtonOnPanel(levelUp, "DoubleButton"), game::RewardType::IngameLevelUp},
      {ButtonOnPanel(outOfChips, "VideoButton"), game::RewardType::IngameReward},
  };
  for (const auto& [button, purpose] : offers) {
    if (!button) continue;
    button->AddListener([ask, purpose] {
      if (auto* a = ask.get()) a->WatchRewardedAd(std::int32_t(purpose));
    });
    rewards->CurrentButtons.emplace_back(button);
    rewards->offeredWhileLoaded.emplace_back(button);
    button->interactable = false;  // until a video has loaded
  }

  auto* popups = owner->AddComponent<VideoPopups>();
  popups->table = engine::Ref<game::GamePlayController>(&gpc);
  popups->levelUp = levelUp;
  popups->outOfChips = outOfChips;
}

}  // namespace content::table
