#include "content/shared/Profile.h"

#include <filesystem>
#include <memory>

#include "content/audio/Music.h"
#include "content/shared/RewardedVideo.h"
#include "content/shared/SaveNoticeView.h"
#include "engine/Audio.h"
#include "game/profile/ClosingSignal.h"
#include "game/profile/TimeScript.h"
#include "game/profile/UltimateController.h"
#include "game/services/ReminderDelivery.h"
#include "platform/notifications/DesktopNotificationShower.h"
#include "platform/notifications/LocalNotifications.h"

namespace content {

namespace {
constexpr const char* kRemindersFile = "reminders.json";
}

engine::GameObject* AddProfile(engine::World& world) {
  auto* object = world.CreateObject("UltimateController");
  auto* profile = object->AddComponent<game::UltimateController>();
  profile->chips = kStartingChips;
  if (game::UltimateController::Instance() == nullptr) AddSaveNotice(world, object);
  if (game::UltimateController::Instance() == nullptr && !world.app.persistentDataPath.empty()) {
    // Only the object that will become the live profile opens the reminders.
    auto reminders = std::make_shared<platform::LocalNotifications>(
        std::filesystem::path(world.app.persistentDataPath) / kRemindersFile);
    profile->UseNotificationService(reminders);
    object->AddComponent<game::ReminderDelivery>(
        reminders, std::make_shared<platform::DesktopNotificationShower>("Blackjack", "applications-games"));
  }
  auto* music = world.CreateObject("Music", object);
  auto* source = music->AddComponent<engine::AudioSource>();
  source->loop = true;
  source->volume = 0.5f;
  // Made on a worker when it first plays: never in a silent run or with the music off.
  source->clipPath = audio::kMusicPath;
  source->playOnAwake = true;
  // Off until the profile's first frame turns it on with the music setting:
  // so a discarded copy of the profile never sounds, nor does a player who
  // switched the music off, and each switch on starts the loop again.
  source->SetEnabled(false);
  profile->muzik = engine::Ref<engine::AudioSource>(source);
  return object;
}

void AddSceneCompanions(engine::World& world, bool countsPlayTime) {
  AddAdController(world);
  auto* object = world.CreateObject("ClosingSignal");
  object->AddComponent<game::ClosingSignal>();
  if (countsPlayTime) object->AddComponent<game::TimeScript>();
}

}  // namespace content
