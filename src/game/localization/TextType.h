// The letter case a looked-up text is given.
#pragma once

#include <cstdint>

namespace game {

// 32-bit on purpose: scene data stores it as a plain number, and values
// outside the list must stay representable (they give the text unchanged).
enum class TextType : std::int32_t {
  NORMAL = 0,  // the text as stored
  UPPER = 1,   // upper case by the culture's rules
  LOWER = 2,   // lower case by the culture's rules
  TITLE = 3,   // title case by the culture's rules
};

}  // namespace game
