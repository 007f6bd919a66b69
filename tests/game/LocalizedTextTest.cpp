// Scene text components fill their element once and then remove themselves;
// the Language component shows the set of the run's language.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/localization/Language.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedText.h"

namespace {

// Gives each test a world of its own and texts that don't depend on the game's content files. The
// localization manager is static, so its state outlives the fixture and has to be set up again for
// each test.
class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest() {
    game::LocalizationManager::SetTextLoader([](std::string_view path) -> std::optional<std::string> {
      if (path == "Localization/tr-TR") return R"({"items": {"quickPlay": "hızlı oyun", "missingTextString": "?"}})";
      if (path == "Localization/en-US") return R"({"items": {"quickPlay": "quick play", "missingTextString": "?"}})";
      return std::nullopt;
    });
    game::LocalizationManager::SetLanguageOverride(platform::SystemLanguage::Turkish);
    // Loads at once instead of waiting for the first lookup. Texts already loaded in this process
    // would otherwise stay, whatever loader and language were set above.
    game::LocalizationManager::LoadLocalizedText("tr-TR");
  }
  // Runs while the fixture is still whole, before the world member itself is destroyed.
  ~LocalizedTextTest() override { world.Shutdown(); }

  // The initial text differs from every translation, so a test can tell an element that was left
  // alone from one that was filled.
  engine::Text* Element(const std::string& name, const std::string& initial = "as built") {
    auto* object = world.CreateObject(name);
    auto* text = object->AddComponent<engine::Text>();
    text->text = initial;
    return text;
  }
  engine::World world;
};

// A name set on the component wins, and its case applies. Otherwise the object name supplies both:
// "Label_quickPlay" has no case piece, so the UPPER given to the component is ignored.
// "NoUnderscore" yields no key, and its text stays.
TEST_F(LocalizedTextTest, ElementsTakeKeyAndCaseFromNameOrFields) {
  struct Case {
    const char* objectName;
    const char* textName;
    game::TextType type;
    const char* shown;
  } cases[] = {
      {"Label_quickPlay_U", "", game::TextType::NORMAL, "HIZLI OYUN"},
      {"Label_quickPlay_T", "", game::TextType::NORMAL, "Hızlı Oyun"},
      {"Label_quickPlay", "", game::TextType::UPPER, "hızlı oyun"},  // the name decides the case too
      {"Anything", "quickPlay", game::TextType::UPPER, "HIZLI OYUN"},
      {"NoUnderscore", "", game::TextType::NORMAL, "as built"},
  };
  std::vector<engine::Text*> elements;
  for (auto& c : cases) {
    auto* text = Element(c.objectName);
    text->gameObject()->AddComponent<game::LocalizedUIText>(c.textName, c.type);
    elements.push_back(text);
  }
  world.Step(1 / 60.0);
  world.Step(1 / 60.0);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    EXPECT_EQ(elements[i]->text, cases[i].shown) << cases[i].objectName;
    // Holds for the element without a key as well: the component goes away even when it had
    // nothing to fill.
    EXPECT_EQ(elements[i]->gameObject()->GetComponent<game::LocalizedUIText>(), nullptr) << "acts once";
  }
  // A later change of the text is not overwritten.
  elements[0]->text = "changed";
  // One more frame gives a component that was still there the chance to overwrite the changed
  // text.
  world.Step(1 / 60.0);
  EXPECT_EQ(elements[0]->text, "changed");
}

TEST_F(LocalizedTextTest, WorldTextAndLanguageSets) {
  auto* mesh = Element("Mesh_quickPlay");
  mesh->gameObject()->AddComponent<game::LocalizedTextMesh>();
  auto* language = world.CreateObject("Language")->AddComponent<game::Language>();
  auto* tr = world.CreateObject("Tr");
  auto* en = world.CreateObject("En");
  // The fixture chose Turkish, so after a step this set must be active and the English one
  // inactive.
  language->TurkishTexts = {engine::Ref<engine::GameObject>(tr)};
  language->EnglishTexts = {engine::Ref<engine::GameObject>(en)};
  world.Step(1 / 60.0);
  EXPECT_EQ(mesh->text, "hızlı oyun");
  EXPECT_TRUE(tr->activeSelf());
  EXPECT_FALSE(en->activeSelf());
}

}  // namespace
