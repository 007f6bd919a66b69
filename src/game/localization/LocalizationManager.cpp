/*
 * Keeps the run's text loader, language override and text store in one shared state, and answers
 * lookups from the store. A lookup goes through Store, which loads the texts first if there are
 * none yet. The loader and the override therefore have to be set before the first lookup to shape
 * what it loads.
 */
#include "game/localization/LocalizationManager.h"

#include "game/localization/CultureNames.h"
#include "game/localization/TextStore.h"

namespace game {
namespace {

struct ManagerState {
  TextLoader loader;
  std::optional<platform::SystemLanguage> languageOverride;
  std::optional<TextStore> store;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

TextStore& Store() {
  ManagerState& state = State();
  // LoadLocalizedText fills the same state object that this reference names, which is why the
  // store can be read right after. It must not itself call Store, or the first lookup would
  // recurse without end.
  if (!state.store)
    LocalizationManager::LoadLocalizedText(CultureNameFor(LocalizationManager::RunLanguage()));
  return *state.store;
}

}  // namespace

void LocalizationManager::SetTextLoader(TextLoader loader) { State().loader = std::move(loader); }

void LocalizationManager::SetLanguageOverride(std::optional<platform::SystemLanguage> language) {
  State().languageOverride = language;
}

bool LocalizationManager::TextsLoaded() { return State().store.has_value(); }

platform::SystemLanguage LocalizationManager::RunLanguage() {
  const ManagerState& state = State();
  return state.languageOverride ? *state.languageOverride : platform::ReadSystemLanguage();
}

std::string LocalizationManager::GetLocalizedText(std::string_view key, TextType textType) {
  return Store().GetLocalizedText(key, textType);
}

std::optional<std::string> LocalizationManager::TryGetLocalizedText(std::string_view key, TextType textType) {
  return Store().TryGetLocalizedText(key, textType);
}

const platform::Culture& LocalizationManager::CurrentCulture() { return Store().Culture(); }

void LocalizationManager::LoadLocalizedText(std::string_view lang) {
  ManagerState& state = State();
  // A store already loaded is replaced, so lookups after a second call use the new culture.
  state.store = TextStore::Load(lang, state.loader);
}

}  // namespace game
