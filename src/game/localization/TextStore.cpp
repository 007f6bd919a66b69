/*
 * Builds a store from one culture's file, with one retry in English, and then answers lookups by
 * key. Load settles the texts first and creates the case rules from whichever name it ended with.
 * A lookup reads the stored text and then passes it through those case rules. GetLocalizedText
 * also remembers the keys it has reported, which is why it cannot be const.
 */
#include "game/localization/TextStore.h"

#include "engine/Log.h"
#include "game/localization/CultureNames.h"
#include "game/localization/SerializationHandler.h"

namespace game {
namespace {

std::optional<LocalizationData> LoadDict(std::string_view cultureName, const TextLoader& loader) {
  std::string path = LocalizationResourcePath(cultureName);
  // A loader that holds no function counts as a missing resource, since calling an empty
  // std::function would throw.
  std::optional<std::string> text = loader ? loader(path) : std::nullopt;
  if (!text) {
    engine::LogError("localization: no text resource \"" + path + "\"");
    return std::nullopt;
  }
  if (text->empty()) {
    engine::LogError("localization: \"" + path + "\" is empty");
    return std::nullopt;
  }
  auto data = SerializationHandler::DeserializeObject<LocalizationData>(*text);
  if (!data) engine::LogError("localization: \"" + path + "\" is not a localization file");
  return data;
}

}  // namespace

TextStore::TextStore(std::optional<LocalizationData> data, platform::Culture culture)
    : data_(std::move(data)), culture_(std::move(culture)) {}

TextStore TextStore::Load(std::string_view cultureName, const TextLoader& loader) {
  std::string name(cultureName);
  std::optional<LocalizationData> data = LoadDict(name, loader);
  // If English itself was asked for, a retry would only read the same file again, so the store is
  // left without texts.
  if (!data && name != kEnglishCulture) {
    // English texts need English case rules, so the culture follows the file.
    engine::LogError("localization: using the " + std::string(kEnglishCulture) + " texts instead");
    name = kEnglishCulture;
    data = LoadDict(name, loader);
  }

  std::string error;
  std::optional<platform::Culture> culture = platform::Culture::Create(name, &error);
  if (!culture) {
    engine::LogError("localization: " + error);
    engine::LogError("Culture info fault");
    culture = platform::Culture::CreateOrFallback(kEnglishCulture);
  }
  return TextStore(std::move(data), std::move(*culture));
}

std::string TextStore::ApplyTextType(std::string_view text, TextType textType) const {
  switch (textType) {
    case TextType::UPPER:
      return culture_.ToUpper(text);
    case TextType::LOWER:
      return culture_.ToLower(text);
    case TextType::TITLE:
      return culture_.ToTitleCase(text);
    case TextType::NORMAL:
      break;
  }
  return std::string(text);  // NORMAL, and any value outside the enumeration
}

std::optional<std::string> TextStore::TryGetLocalizedText(std::string_view key, TextType textType) const {
  if (!data_) return std::nullopt;
  std::optional<std::string> text = data_->GetText(key);
  if (!text) return std::nullopt;
  return ApplyTextType(*text, textType);
}

std::string TextStore::GetLocalizedText(std::string_view key, TextType textType) {
  // Tests the key's own entry and not the lookup's result, because the "missingTextString" text
  // would hide that the key is absent.
  bool ownText = data_ && data_->items.find(key) != data_->items.end();
  // The set's transparent comparer takes the string_view as it is, so a key already reported costs
  // no new string on later frames.
  if (!ownText && reportedKeys_.find(key) == reportedKeys_.end()) {
    reportedKeys_.emplace(key);
    engine::LogError("localization: no text for \"" + std::string(key) + "\"");
  }
  if (std::optional<std::string> text = TryGetLocalizedText(key, textType)) return *text;
  return std::string(key);
}

}  // namespace game
