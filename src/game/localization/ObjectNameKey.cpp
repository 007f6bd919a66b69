/*
 * Works out a text element's key and case, either from the values set on it or by splitting its
 * object name at underscores.
 */
#include "game/localization/ObjectNameKey.h"

#include <vector>

namespace game {

std::optional<ElementKey> KeyFromObjectName(std::string_view objectName) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = objectName.find('_', start);
    // The last piece runs to the end of the name and may be empty: "Label_" splits into "Label"
    // and "", which still counts as two pieces and gives an empty key.
    pieces.push_back(objectName.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (pieces.size() < 2) return std::nullopt;

  // The pieces only point into objectName, so the key is copied into a string of its own.
  ElementKey result{std::string(pieces[1]), TextType::NORMAL};
  if (pieces.size() == 3) {
    if (pieces[2] == "U")
      result.textType = TextType::UPPER;
    else if (pieces[2] == "L")
      result.textType = TextType::LOWER;
    else if (pieces[2] == "T")
      result.textType = TextType::TITLE;
  }
  return result;
}

std::optional<ElementKey> ResolveElementKey(std::string_view textName, TextType textType,
                                            std::string_view objectName) {
  if (textName.empty()) return KeyFromObjectName(objectName);
  return ElementKey{std::string(textName), textType};
}

}  // namespace game
