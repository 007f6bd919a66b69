// The texts of the run's language and its case rules, and the lookup by key.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/localization/LocalizationData.h"
#include "game/localization/TextLoader.h"
#include "game/localization/TextType.h"
#include "platform/culture/Culture.h"

namespace game {

class TextStore {
 public:
  // Reads "Localization/<cultureName>" through the loader and creates the
  // culture's case rules. Nothing here fails the caller, every failure is
  // logged once:
  // - a missing, empty or unreadable file: the English file is read instead,
  //   with English case rules; if that fails too the store has no texts;
  // - a culture that cannot be created: "Culture info fault", and the en-US
  //   rules (plain ASCII rules if even those fail).
  static TextStore Load(std::string_view cultureName, const TextLoader& loader);

  TextStore(std::optional<LocalizationData> data, platform::Culture culture);

  // The key's text, or the "missingTextString" text, in the given case; an
  // out-of-range case gives the text unchanged. Nothing when the store has no
  // texts or lacks both entries: scene elements then keep what they show.
  std::optional<std::string> TryGetLocalizedText(std::string_view key, TextType textType) const;

  // The same for code, which always gets a text: where the lookup finds
  // nothing, the key itself. Each key that finds no text of its own is logged
  // the first time only, so a per-frame caption does not flood the log.
  std::string GetLocalizedText(std::string_view key, TextType textType);

  // The text in the given case by this store's culture.
  std::string ApplyTextType(std::string_view text, TextType textType) const;

  bool HasTexts() const { return data_.has_value(); }
  const platform::Culture& Culture() const { return culture_; }

 private:
  std::optional<LocalizationData> data_;
  platform::Culture culture_;
  std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace game
