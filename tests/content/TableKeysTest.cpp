// The table by keyboard and right mouse button: a key does exactly what its
// button does, and only while a tap on that button could.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "content/TableDriver.h"
#include "engine/Input.h"

namespace {

using engine::Key;
using game::GameState;
using tabletest::TableDriver;

// How many times each of the table's buttons has been pressed.
std::map<std::string, int> Clicks(TableDriver& t) {
  // The keys are the game objects' names, so the button names in the case table below have to
  // match them exactly.
  std::map<std::string, int> out;
  for (engine::Button* b : {t.gpc->dealButton.get(), t.gpc->hitButton.get(), t.gpc->standButton.get(),
                            t.gpc->doubleButton.get(), t.gpc->splitButton.get(), t.gpc->surrenderButton.get(),
                            t.gpc->insuranceYesButton.get(), t.gpc->insuranceNoButton.get()})
    out[b->gameObject()->name] = b->clickCount();
  return out;
}

// The shoe is stacked before StartGame so that the deal draws these cards. They go to the player,
// the dealer's up card, the player, then the hole card: 10S, AH, 9D, 7C gives the player 19
// against an ace with a seven under it.
void Deal(TableDriver& t, const std::vector<std::string_view>& cards) {
  t.PlaceBet(100);
  t.StackShoe(cards);
  t.gpc->StartGame();
}

// A failed ASSERT here leaves only this helper, so the calling test has to check HasFatalFailure
// itself.
void ToPlayersTurn(TableDriver& t, const std::vector<std::string_view>& cards) {
  Deal(t, cards);
  ASSERT_TRUE(t.RunUntilPlayerActs(5.0f));
  t.Seconds(0.6f);  // the action buttons finish coming in
}

// The ace as second card is the dealer's up card, which is what opens the question.
void AtTheInsuranceQuestion(TableDriver& t) {
  Deal(t, {"10S", "AH", "9D", "7C"});
  ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
  t.Seconds(0.6f);
}

TEST(TableKeysTest, EachKeyPressesItsButtonOnlyWhenATapCould) {
  struct Case {
    const char* name;
    std::function<void(TableDriver&)> setUp;
    Key key;
    // Key::Count stands for no modifier.
    Key modifier;
    const char* pressed;  // the button the key pressed, or nullptr for none
  } cases[] = {
      {"space deals", [](TableDriver& t) { t.PlaceBet(100); }, Key::Space, Key::Count, "dealButton"},
      {"enter deals", [](TableDriver& t) { t.PlaceBet(100); }, Key::Enter, Key::Count, "dealButton"},
      {"h hits",
       [](TableDriver& t) {
         ToPlayersTurn(t, {"9S", "7H", "5D", "10C"});
       },
       Key::H, Key::Count, "hitButton"},
      {"s stands",
       [](TableDriver& t) {
         ToPlayersTurn(t, {"9S", "7H", "5D", "10C"});
       },
       Key::S, Key::Count, "standButton"},
      {"d doubles",
       [](TableDriver& t) {
         ToPlayersTurn(t, {"6S", "7H", "5D", "10C"});
       },
       Key::D, Key::Count, "doubleButton"},
      {"p splits a pair",
       [](TableDriver& t) {
         // Two eights, since the split button can be pressed only with a pair.
         ToPlayersTurn(t, {"8S", "7H", "8D", "10C"});
       },
       Key::P, Key::Count, "splitButton"},
      {"r surrenders",
       [](TableDriver& t) {
         ToPlayersTurn(t, {"10S", "7H", "6D", "10C"});
       },
       Key::R, Key::Count, "surrenderButton"},
      {"y insures",
       AtTheInsuranceQuestion,
       Key::Y, Key::Count, "insuranceYesButton"},
      {"n declines insurance",
       AtTheInsuranceQuestion,
       Key::N, Key::Count, "insuranceNoButton"},
      // Nothing happens where a tap could not press the button.
      {"space with no bet", {}, Key::Space, Key::Count, nullptr},
      {"h while betting (hidden)", [](TableDriver& t) { t.PlaceBet(100); }, Key::H, Key::Count, nullptr},
      {"p without a pair (disabled)",
       [](TableDriver& t) {
         // Nine and five are no pair. It is the player's turn as in the hit case, so only the
         // cards keep the split button from working.
         ToPlayersTurn(t, {"9S", "7H", "5D", "10C"});
       },
       Key::P, Key::Count, nullptr},
      {"y while no question is open",
       [](TableDriver& t) {
         ToPlayersTurn(t, {"9S", "7H", "5D", "10C"});
       },
       Key::Y, Key::Count, nullptr},
      {"h under the insurance question",
       AtTheInsuranceQuestion,
       Key::H, Key::Count, nullptr},
      {"space under the level-up popup",
       [](TableDriver& t) {
         // With a bet down, Space would otherwise deal, so the popup is the only thing that can
         // stop it.
         t.PlaceBet(100);
         t.profile->exp = 40;
         t.profile->lastLevel = 1;
         t.gpc->LevelCalculator();
         t.gpc->LevelUp();
         t.Seconds(0.8f);
       },
       Key::Space, Key::Count, nullptr},
      {"shift+h is not h",
       [](TableDriver& t) {
         // The same hand as in the plain H case, so that only the held Shift makes the difference.
         ToPlayersTurn(t, {"9S", "7H", "5D", "10C"});
       },
       Key::H, Key::Shift, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t;
    // The case without a bet has an empty setUp, and calling an empty std::function throws.
    if (c.setUp) c.setUp(t);
    // A fatal failure inside setUp returns only from the helper. Without this check the key would
    // be tried on a table in the wrong state.
    if (testing::Test::HasFatalFailure()) return;
    std::map<std::string, int> before = Clicks(t);
    // The modifier goes down before the key and up after it, so the key arrives while it is held.
    if (c.modifier != Key::Count) t.world.input.KeyPress(c.modifier);
    t.PressKey(c.key);
    if (c.modifier != Key::Count) t.world.input.KeyRelease(c.modifier);
    t.Frames(1);
    std::map<std::string, int> after = Clicks(t);
    // Every button is compared, so a key that presses its own button and a second one fails too.
    for (const auto& [name, count] : after) {
      // The null check comes first because a std::string must not be compared with a null pointer.
      const int expected = c.pressed && name == c.pressed ? 1 : 0;
      EXPECT_EQ(count - before[name], expected) << name;
    }
  }
}

TEST(TableKeysTest, NumberKeysBetTheRackAndBackspaceAndRightClickTakeTheTopChipBack) {
  TableDriver t;
  const double start = t.profile->chips;
  // The chip values are read from the rack, so the sums below hold whatever chips it offers.
  const int first = t.RackChip(0)->GetComponent<game::Chip>()->value;
  const int second = t.RackChip(1)->GetComponent<game::Chip>()->value;
  t.PressKey(Key::Digit1);
  t.Seconds(0.5f);
  t.PressKey(Key::Digit2);
  t.Seconds(0.5f);
  EXPECT_DOUBLE_EQ(t.profile->bet, first + second);
  // A stake leaves the free balance as soon as it is bet, not when the round is settled.
  EXPECT_DOUBLE_EQ(t.profile->chips, start - first - second);

  t.PressKey(Key::Backspace);
  t.Seconds(0.5f);
  EXPECT_DOUBLE_EQ(t.profile->bet, first) << "the chip put last came back";

  // A right click on the spot takes the next one.
  t.world.input.SecondaryClick(t.ScreenOfTable({0, 0}));
  t.Seconds(0.5f);
  EXPECT_DOUBLE_EQ(t.profile->bet, 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, start);

  // Once dealt, the stake is the hand's: the keys take nothing back.
  t.PressKey(Key::Digit1);
  t.Seconds(0.5f);
  t.gpc->StartGame();
  // Lets the round get under way before the keys try to take the stake back.
  t.Seconds(0.2f);
  t.PressKey(Key::Backspace);
  t.world.input.SecondaryClick(t.ScreenOfTable({0, 0}));
  t.Seconds(0.5f);
  // One check covers both inputs: had either the key or the click taken the chip, the bet would be
  // lower.
  EXPECT_DOUBLE_EQ(t.profile->bet, first);
}

}  // namespace

namespace {
TEST(TableKeysTest, ButtonsShowTheirKeys) {
  tabletest::TableDriver t;
  for (engine::Button* b :
       {t.gpc->dealButton.get(), t.gpc->hitButton.get(), t.gpc->insuranceNoButton.get()}) {
    engine::GameObject* hint = b->gameObject()->Find("KeyHint");
    ASSERT_NE(hint, nullptr) << b->gameObject()->name;
  }
}
}  // namespace

namespace {

TEST(TableKeysTest, SpaceOnAnEmptySpotBetsTheLastBetAgainAndDeals) {
  tabletest::TableDriver t;
  const int first = t.RackChip(0)->GetComponent<game::Chip>()->value;
  const int second = t.RackChip(1)->GetComponent<game::Chip>()->value;
  t.PressKey(Key::Digit1);
  t.Seconds(0.5f);
  t.PressKey(Key::Digit2);
  t.Seconds(0.5f);
  // The player's 20 beats the dealer's 17, so the balance can pay for the same bet again.
  t.StackShoe({"10S", "10H", "QD", "7C"});
  t.PressKey(Key::Space);
  ASSERT_TRUE(t.RunUntilPlayerActs(5.0f));
  t.Seconds(0.6f);
  t.PressKey(Key::S);
  ASSERT_TRUE(t.RunUntilBetting(10.0f));
  t.Seconds(1.0f);
  // The table bet it again; the player takes it off.
  ASSERT_DOUBLE_EQ(t.profile->bet, first + second);
  // The limit of four tries makes a Backspace that takes nothing end at the assertion below
  // instead of looping forever.
  for (int i = 0; i < 4 && t.profile->bet > 0; ++i) {
    t.PressKey(Key::Backspace);
    t.Seconds(0.5f);
  }
  ASSERT_DOUBLE_EQ(t.profile->bet, 0);
  // Read with the spot empty, so the whole repeated bet has to show up as a drop from here.
  const double before = t.profile->chips;

  t.PressKey(Key::Space);
  // A single press has to do both steps: put the last bet down and leave the Start state.
  EXPECT_TRUE(t.RunUntil([&] { return t.gpc->_gameState != GameState::Start; }, 4.0f)) << "dealt";
  EXPECT_DOUBLE_EQ(t.profile->bet, first + second);
  EXPECT_DOUBLE_EQ(t.profile->chips, before - first - second);
}

TEST(TableKeysTest, SpaceOnAnEmptySpotDoesNothingTheBalanceCannotPay) {
  tabletest::TableDriver t;
  // Five more than the balance, set directly so that no round has to be played first.
  t.gpc->_lastBet = t.profile->chips + 5;
  const double before = t.profile->chips;
  t.PressKey(Key::Space);
  // Leaves time for a late bet or deal to show before checking that nothing changed.
  t.Seconds(2.0f);
  EXPECT_DOUBLE_EQ(t.profile->bet, 0);
  EXPECT_DOUBLE_EQ(t.profile->chips, before);
  EXPECT_EQ(t.gpc->_gameState, GameState::Start);
}

}  // namespace
