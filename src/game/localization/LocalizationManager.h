// The run's one text store: every player-visible text the code shows comes
// from GetLocalizedText. The store loads itself on the first lookup, in the
// language of the system (or of the override), and never reloads.
//
// Main thread only, like every lookup in the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/localization/LocalizationData.h"
#include "game/localization/TextLoader.h"
#include "game/localization/TextType.h"
#include "platform/culture/Culture.h"
#include "platform/culture/SystemLanguage.h"

namespace game {

class LocalizationManager {
 public:
  using TextType = game::TextType;
  using LocalizationData = game::LocalizationData;

  LocalizationManager() = delete;

  // Set up before the first lookup: where the files come from, and a
  // language that replaces the system's (the --lang flag). Later calls still
  // change what RunLanguage answers but not the texts already loaded.
  static void SetTextLoader(TextLoader loader);
  static void SetLanguageOverride(std::optional<platform::SystemLanguage> language);

  // Whether the texts of the run are loaded yet (by a lookup or LoadLocalizedText).
  static bool TextsLoaded();

  // The language of the run: the override if set, else the system's.
  static platform::SystemLanguage RunLanguage();

  // The text of key in the given case; never fails (see TextStore).
  static std::string GetLocalizedText(std::string_view key, TextType textType);
  // For scene text elements: nothing where the lookup finds no text.
  static std::optional<std::string> TryGetLocalizedText(std::string_view key, TextType textType);

  // The run's culture, for the case rules and the number formats of texts
  // the player sees.
  static const platform::Culture& CurrentCulture();

  // Loads the culture's texts and case rules and makes them current. The
  // first lookup calls it with the run's culture.
  static void LoadLocalizedText(std::string_view lang);
};

}  // namespace game
