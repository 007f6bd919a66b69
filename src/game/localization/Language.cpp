/*
 * Switches two lists of objects on or off by the run's language at start, and passes both lists
 * through the clone map when cloned.
 */
#include "game/localization/Language.h"

#include "game/localization/LocalizationManager.h"

namespace game {

void Language::Start() {
  bool turkish = LocalizationManager::RunLanguage() == platform::SystemLanguage::Turkish;
  for (auto& o : TurkishTexts)
    if (o) o->SetActive(turkish);
  for (auto& o : EnglishTexts)
    if (o) o->SetActive(!turkish);
}

void Language::OnCloned(const engine::CloneMap& map) {
  for (auto& o : TurkishTexts) map.Remap(o);
  for (auto& o : EnglishTexts) map.Remap(o);
}

}  // namespace game
