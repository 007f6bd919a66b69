// The game's two reminders of the daily wheel spin. Each first cancels
// whatever the game had scheduled, so at most one is pending. With
// notifications off nothing is scheduled and nothing is cancelled, so a
// reminder scheduled earlier still comes.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/notifications/NotificationService.h"

namespace game {

inline constexpr std::string_view kReminderTitle = "BLACKJACK";
inline constexpr platform::NotificationColour kReminderColour{1.0f, 0.3f, 0.15f, 1.0f};
inline constexpr std::chrono::seconds kDailyBonusReminderDelay = std::chrono::minutes(10);
inline constexpr std::chrono::seconds kSpinReminderDelay = std::chrono::hours(24);
inline constexpr std::string_view kDailyBonusReminderKey = "dailyBonus";
inline constexpr std::string_view kSpinReminderKey = "spinNotif";

// The text of a localization key in the run's language (normal text type).
// It is asked at scheduling time, so the reminder keeps that language.
using LocalizedText = std::function<std::string(std::string_view key)>;

// After the profile has been read from an existing save file (not at a first
// start without one): when the spin is waiting and reminders are allowed,
// the "dailyBonus" reminder 10 minutes from now.
void RemindDailyBonus(bool giftTaken, bool notifications, platform::NotificationService& service,
                      const LocalizedText& text);

// When the daily spin is started, before its time is recorded: when
// reminders are allowed, the "spinNotif" reminder 24 hours from now.
void RemindSpin(bool notifications, platform::NotificationService& service, const LocalizedText& text);

}  // namespace game
