#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LogCapture.h"
#include "game/localization/LocalizationManager.h"

namespace {

using game::LocalizationManager;

// The manager is the run's one store: its first lookup is seen only in a
// process of its own (ctest runs each test so; a whole suite in one process,
// as the sanitizer run does, may have looked texts up before).
TEST(LocalizationManager, LoadsOnFirstLookupInTheRunLanguage) {
  if (LocalizationManager::TextsLoaded()) GTEST_SKIP() << "this process has looked texts up already";
  testsupport::LogCapture log;
  int loads = 0;
  LocalizationManager::SetTextLoader([&loads](std::string_view path) -> std::optional<std::string> {
    ++loads;
    if (path == "Localization/tr-TR") return R"({"items": {"quickPlay": "hızlı oyun"}})";
    if (path == "Localization/en-US") return R"({"items": {"quickPlay": "quick play"}})";
    return std::nullopt;
  });
  LocalizationManager::SetLanguageOverride(platform::SystemLanguage::Turkish);
  EXPECT_EQ(LocalizationManager::RunLanguage(), platform::SystemLanguage::Turkish);
  EXPECT_EQ(loads, 0);

  EXPECT_EQ(LocalizationManager::GetLocalizedText("quickPlay", LocalizationManager::TextType::UPPER),
            "HIZLI OYUN");
  EXPECT_EQ(LocalizationManager::TryGetLocalizedText("other", LocalizationManager::TextType::NORMAL),
            std::nullopt);
  EXPECT_EQ(LocalizationManager::GetLocalizedText("other", LocalizationManager::TextType::NORMAL), "other");
  EXPECT_EQ(loads, 1);  // read once per run

  // A later change of language leaves the loaded texts alone.
  LocalizationManager::SetLanguageOverride(platform::SystemLanguage::English);
  EXPECT_EQ(LocalizationManager::GetLocalizedText("quickPlay", LocalizationManager::TextType::NORMAL),
            "hızlı oyun");
  EXPECT_EQ(loads, 1);
}

}  // namespace
