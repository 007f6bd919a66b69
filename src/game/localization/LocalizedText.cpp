/*
 * Finds the key for a text element, looks its text up and writes it only when each step succeeded.
 */
#include "game/localization/LocalizedText.h"

#include "game/localization/LocalizationManager.h"
#include "game/localization/ObjectNameKey.h"

namespace game {

bool LoadElementText(engine::Text* element, const std::string& textName, TextType textType) {
  if (!element) return false;
  auto key = ResolveElementKey(textName, textType, element->gameObject()->name);
  if (!key) return false;
  // The case comes from the resolved key, because an object name can choose its own.
  auto text = LocalizationManager::TryGetLocalizedText(key->key, key->textType);
  if (!text) return false;
  element->text = *text;
  return true;
}

}  // namespace game
