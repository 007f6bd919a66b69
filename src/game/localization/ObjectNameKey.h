// Which key, and which case, a scene text element shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/localization/TextType.h"

namespace game {

struct ElementKey {
  std::string key;
  TextType textType = TextType::NORMAL;
};

// From the element's object name, split at every "_": the key is the second
// piece; with exactly three pieces the third chooses the case ("U" upper,
// "L" lower, "T" title, anything else normal); with any other count the case
// is normal. Nothing when the name has no "_". So "Label_quickPlay" shows
// "quickPlay" as stored and "Label_quickPlay_U" in capitals.
std::optional<ElementKey> KeyFromObjectName(std::string_view objectName);

// A scene-set textName wins, with the scene-set case; an empty one leaves
// key and case to the object name.
std::optional<ElementKey> ResolveElementKey(std::string_view textName, TextType textType,
                                            std::string_view objectName);

}  // namespace game
