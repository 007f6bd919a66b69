#include "game/profile/UltimateController.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/ProfileRecord.h"
#include "game/profile/SaveFile.h"
#include "game/services/Reminders.h"

namespace game {

engine::Ref<UltimateController> UltimateController::_instance;

UltimateController* UltimateController::Instance() { return _instance.get(); }

void UltimateController::Awake() {
  if (UltimateController* live = _instance.get(); live && live != this) {
    // A later copy (a scene loaded again): it never loads, saves or runs.
    SetEnabled(false);
    world().Destroy(gameObject());
    return;
  }
  _instance = engine::Ref<UltimateController>(this);
  live_ = true;
  world().DontDestroyOnLoad(gameObject());
  engine::LogInfo("ultimate awake");
  Load2();
  Wallet(*this).OpenLedger();
  world().time.targetFrameRate = 60;
  world().time.vSyncCount = 1;
}

void UltimateController::Start() {
  rateTime = float(world().time.time);
  // Told at once, not at the first save: nothing of this run will be kept.
  if (live_ && !mayWrite_) NoticeSaveProblem(SaveProblem::Unreadable);
}

void UltimateController::Update() {
  if (auto* player = muzik.get(); player && player->enabled() != music) player->SetEnabled(music);
}

void UltimateController::OnApplicationPause(bool paused) {
  if (!live_) return;
  engine::LogInfo(std::string("ultimate pause: ") + (paused ? "True" : "False"));
  ClosingSignal = true;
  Save();
}

void UltimateController::OnDestroy() {
  if (!live_) return;
  ClosingSignal = true;
  Save();
  if (_instance.get() == this) _instance.reset();
}

void UltimateController::Save() {
  if (!live_) return;
  engine::LogInfo("save");
  if (world().app.persistentDataPath.empty()) {
    // Never scatter saves into whatever folder the game was started from.
    engine::LogError("save: no data folder, the profile is not written");
    return;
  }
  if (!mayWrite_) {
    // Said once: the wallet saves after every round.
    if (!refusalLogged_)
      engine::LogError("save: not written, so as not to replace the save file this run could not read");
    refusalLogged_ = true;
    NoticeSaveProblem(SaveProblem::Unreadable);
    return;
  }
  PlayerData data = MakePlayerData(*this);
  // Stakes still open on the spots are the player's: a save now keeps them.
  data.chips = Wallet(*this).BalanceToKeep();
  int error = 0;
  if (!WriteSaveFile(world().app.persistentDataPath, data, &error))
    NoticeSaveProblem(SaveProblemOf(error));
}

void UltimateController::NoticeSaveProblem(SaveProblem problem) {
  if (auto* notice = gameObject()->GetComponentInChildren<SaveNotice>(true)) notice->Show(problem);
}

void UltimateController::Load2() {
  SaveFileReadResult read;
  if (!world().app.persistentDataPath.empty()) read = ReadSaveFile(world().app.persistentDataPath);
  if (read.state == SaveFileState::Unreadable) {
    // The player's save is there but unreadable for now: play on fresh
    // values, leave the file alone, and read it again at the next launch.
    mayWrite_ = false;
    ApplyFirstLaunch(LocalNow(), *this);
    isFirstSession = false;
    return;
  }
  // A damaged save that could not be kept aside is never saved over either.
  mayWrite_ = read.MaySave();
  if (read.StartAsFirstLaunch()) {
    ApplyFirstLaunch(LocalNow(), *this);
    return;
  }
  ApplyPlayerData(read.data, LocalNow(), *this, read.defaulted);
  if (DailyReminderDue(*this) && notifications_) {
    RemindDailyBonus(giftTaken, notifications, *notifications_, [](std::string_view key) {
      return LocalizationManager::GetLocalizedText(key, TextType::NORMAL);
    });
  }
}

void UltimateController::OnCloned(const engine::CloneMap& map) {
  map.Remap(muzik);
  map.Remap(wheeltmp);
  live_ = false;
  notifications_.reset();
}

}  // namespace game
