// The shared looks of every screen's interface: colours and the title font.
// A screen that needs a shade of its own keeps it beside its layout.
#pragma once

#include "engine/Math.h"

namespace content::kit {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGold = engine::Color::Hex(0xF2C66D);       // titles, amounts, the balance
inline constexpr engine::Color kWinGreen = engine::Color::Hex(0x5BE37D);   // a won hand
inline constexpr engine::Color kLoseRed = engine::Color::Hex(0xFF5A4E);    // a lost hand, a refusal
inline constexpr engine::Color kQuietGrey = engine::Color::Hex(0xC9CDD2);  // a push, small print

// Titles of popups and banners; every other text uses the engine's sans.
inline constexpr const char* kTitleFont = "DejaVu Serif";

}  // namespace content::kit
