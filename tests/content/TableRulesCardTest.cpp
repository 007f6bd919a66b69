// The rules card: opened from its button at the table (or by any control
// through OpenRulesCard), closed by its button or the back key, and stating
// what the table does, with the numbers the table's payouts give.
#include <gtest/gtest.h>

#include <string>

#include "content/TableDriver.h"
#include "content/table/RulesCard.h"
#include "engine/Input.h"
#include "game/localization/LocalizationManager.h"
#include "game/table/RulesCard.h"

namespace {

using tabletest::TableDriver;

// Returns null when the card's object or its component is missing. The first test asserts on that
// before it uses the result.
game::RulesCard* RulesCardOf(TableDriver& t) {
  auto* holder = t.gpc->canvas->Find("RulesCard");
  return holder ? holder->GetComponent<game::RulesCard>() : nullptr;
}

engine::Button* ButtonNamed(TableDriver& t, const char* name) {
  auto* o = t.world.FindObject(name);
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Covers both ways in, the button and OpenRulesCard, and both ways out, the back key and the close
// button.
TEST(TableRulesCardTest, ItsButtonOpensItAndTheBackKeyClosesItWithoutLeaving) {
  TableDriver t;
  ASSERT_NE(RulesCardOf(t), nullptr);
  EXPECT_FALSE(RulesCardOf(t)->IsOpen());
  t.TapButton(ButtonNamed(t, "RulesButton"));
  t.Seconds(0.5f);
  ASSERT_TRUE(RulesCardOf(t)->IsOpen());
  t.PressKey(engine::Key::Escape);
  t.Frames(2);
  EXPECT_FALSE(RulesCardOf(t)->IsOpen());
  EXPECT_FALSE(t.gpc->leaving_) << "the back key closed the card, not the table";

  // Any control of the table opens it with one call; its own button closes it.
  content::table::OpenRulesCard(t.gpc->canvas.get());
  t.Seconds(0.5f);
  ASSERT_TRUE(RulesCardOf(t)->IsOpen());
  t.TapButton(ButtonNamed(t, "CloseButton"));
  // Checked with no further time run: the card counts as closed once its button has been tapped.
  EXPECT_FALSE(RulesCardOf(t)->IsOpen());
}

// The card counts in brackets are half the shoe: 6 decks hold 312 cards, so 156; one deck gives 26
// and eight give 208. At 3:2 a stake of 5 returns 5 + 7.5 = 12.5, which the table states once
// rounded down to 12 and once in full. Half of 25 is rounded down to 12 as well.
TEST(TableRulesCardTest, ItStatesTheRulesOfThisShoeInTheRunsLanguage) {
  struct Case {
    const char* culture;
    int decks;
    std::vector<std::string> says;
  } cases[] = {
      {"en-US",
       6,
       {"6 decks", "(156 cards)", "17s", "3:2", "a bet of 5 returns 12)", "a stake of 5 returns 12.5)",
        "a bet of 25 returns 12)", "2:1", "perfect pair 30:1, coloured pair 10:1, mixed pair 5:1",
        "six cards", "four hits", "once"}},
      {"en-US", 1, {"One deck", "(26 cards)"}},
      {"tr-TR",
       8,
       {"8 deste", "(208 kart)", "3:2", "5 fişlik bahis 12 getirir", "5 fişlik bahis 12,5 getirir",
        "25 fişlik bahis 12 getirir", "mükemmel çift 30:1, renkli çift 10:1, karışık çift 5:1"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.culture) + " " + std::to_string(c.decks));
    // The language is loaded during the table's set-up, so the card's text is read in that
    // language and with that number of decks.
    TableDriver t([&](game::UltimateController& p) {
      game::LocalizationManager::LoadLocalizedText(c.culture);
      p.deckCount = c.decks;
    });
    content::table::OpenRulesCard(t.gpc->canvas.get());
    t.Frames(2);
    const std::string& text = RulesCardOf(t)->body->text;
    for (const std::string& part : c.says)
      EXPECT_TRUE(Has(text, part)) << "no \"" << part << "\" in " << text;
    EXPECT_FALSE(Has(text, "...")) << text;
    // This works only while the English and Turkish wording avoids the lowercase word "rules"
    // itself.
    EXPECT_FALSE(Has(text, "rules")) << "a key shows instead of its text: " << text;
    // The language is shared by all tests of the process, so English is put back after each case.
    game::LocalizationManager::LoadLocalizedText("en-US");
  }
}

}  // namespace
