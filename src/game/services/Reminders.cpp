/*
 * Both reminders check their conditions before calling Replace, so a refused one neither asks for
 * its text nor touches what is pending.
 */
#include "game/services/Reminders.h"

namespace game {
namespace {

// The game does not check the outcome: the service logs its own failures.
void Replace(platform::NotificationService& service, std::chrono::seconds delay, std::string message) {
  // Must come before Schedule, or the new request would be cancelled too.
  service.CancelAll();
  platform::NotificationRequest request;
  request.delay = delay;
  request.title = std::string(kReminderTitle);
  request.message = std::move(message);
  request.smallIconColour = kReminderColour;
  request.smallIcon = platform::NotificationIcon::Bell;
  service.Schedule(request);
}

}  // namespace

void RemindDailyBonus(bool giftTaken, bool notifications, platform::NotificationService& service,
                      const LocalizedText& text) {
  // Returning early when the gift is taken also spares a 24-hour reminder left by RemindSpin.
  if (giftTaken || !notifications) return;
  Replace(service, kDailyBonusReminderDelay, text(kDailyBonusReminderKey));
}

void RemindSpin(bool notifications, platform::NotificationService& service, const LocalizedText& text) {
  if (!notifications) return;
  Replace(service, kSpinReminderDelay, text(kSpinReminderKey));
}

}  // namespace game
