// The player profile: the one object of the run that remembers the player.
// The first one created becomes the live profile, loads the save file and
// survives every scene change; any later one removes itself untouched.
// Everything else reads and writes its fields directly through Instance().
#pragma once

#include <memory>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "game/profile/ProfileValues.h"
#include "game/profile/Wallet.h"
#include "game/services/SaveNotice.h"
#include "game/strategy/CoachBook.h"
#include "platform/notifications/NotificationService.h"

namespace game {

class UltimateController : public engine::Component<UltimateController>, public ProfileValues {
 public:
  // The live profile; nullptr before it exists and after it is destroyed.
  static UltimateController* Instance();

  engine::Ref<engine::AudioSource> muzik;  // the background music player
  engine::Ref<engine::GameObject> wheeltmp;
  // Every chip moved this run, kept by the wallet (never saved).
  WalletLedger ledger;
  // The strategy coach's figures of this run (never saved; the coach keeps
  // the totals since the profile began in a file of its own).
  strategy::CoachFigures coachSession;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void Save();
  void Load2();

  // The local reminders of this run; nullptr on a discarded copy or when the
  // scene gave none.
  platform::NotificationService* notificationService() const { return notifications_.get(); }
  // Set by the scene (or a test) before the profile wakes and loads.
  void UseNotificationService(std::shared_ptr<platform::NotificationService> service) {
    notifications_ = std::move(service);
  }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  static engine::Ref<UltimateController> _instance;
  // Shows the run's one notice that progress cannot be kept, when the scene gave one.
  void NoticeSaveProblem(SaveProblem problem);

  bool live_ = false;
  // False when the save file could not be read at start: saving would replace
  // it with a fresh profile, so nothing is written this run.
  bool mayWrite_ = true;
  bool refusalLogged_ = false;
  std::shared_ptr<platform::NotificationService> notifications_;
};

}  // namespace game
