// The score labels over a round: a live soft hand reads both totals, a hand
// that is over (stood, bust, blackjack, settled) reads its one final total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "game/localization/LocalizationManager.h"
#include "game/table/rules/RewardTexts.h"

namespace {

using game::GameState;
using tabletest::TableDriver;

enum class LabelAct { None, Stand, Hit, InsureNo };

TEST(TableLabelsTest, LiveHandsReadBothTotalsFinishedOnesOne) {
  struct Case {
    const char* name;
    std::vector<std::string_view> shoe;
    std::vector<LabelAct> acts;
    const char* playerWhileLive;  // once the player may act (nullptr: never)
    const char* playerAtEnd;
    const char* dealerAtEnd;
  } cases[] = {
      {"soft hand stood", {"AS", "10H", "6D", "7C"}, {LabelAct::Stand}, "7/17", "17", "17"},
      {"bust", {"10S", "10H", "6D", "7C", "KH"}, {LabelAct::Hit}, "16", "26", "17"},
      {"blackjack", {"AS", "9H", "KD", "8C"}, {}, nullptr, "21", "17"},
      {"dealer stands on a soft 17",
       {"10S", "AH", "9D", "6C"},
       {LabelAct::InsureNo, LabelAct::Stand},
       "19",
       "19",
       "17"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t;
    t.PlaceBet(10);
    t.StackShoe(c.shoe);
    t.gpc->StartGame();
    for (LabelAct act : c.acts) {
      if (act == LabelAct::InsureNo) {
        ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
        t.Frames(2);
        EXPECT_EQ(t.gpc->scoreDealerValue->text, "1/11");
        t.TapButton(t.gpc->insuranceNoButton.get());
        continue;
      }
      ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
      t.Frames(2);
      if (c.playerWhileLive) {
        EXPECT_EQ(t.gpc->scorePlayerValue->text, c.playerWhileLive);
      }
      t.TapButton((act == LabelAct::Stand ? t.gpc->standButton : t.gpc->hitButton).get());
    }
    ASSERT_TRUE(t.RunUntil([&] { return t.gpc->roundsSettled() == 1; }, 10.0f));
    t.Seconds(1.0f);  // the hole card turns
    EXPECT_EQ(t.gpc->scorePlayerValue->text, c.playerAtEnd);
    EXPECT_EQ(t.gpc->scoreDealerValue->text, c.dealerAtEnd);
  }
}

// After a split the stood left hand reads its final total while the right is played.
TEST(TableLabelsTest, AStoodSplitHandReadsOneTotal) {
  TableDriver t;
  t.PlaceBet(10);
  // Aces split: the left takes a six (soft 17), the right a five.
  t.StackShoe({"AS", "9H", "AD", "8C", "6S", "5C"});
  t.gpc->StartGame();
  ASSERT_TRUE(t.RunUntilState(GameState::FirstDeal, 4.0f));
  t.Frames(2);
  t.TapButton(t.gpc->splitButton.get());
  t.Seconds(1.2f);
  EXPECT_EQ(t.gpc->scorePlayerValue->text, "7/17");
  t.TapButton(t.gpc->standButton.get());
  t.Seconds(0.5f);
  ASSERT_FALSE(t.gpc->_splitLeft);
  EXPECT_EQ(t.gpc->scorePlayerValue->text, "17");
  EXPECT_EQ(t.gpc->scoreSplitPlayerValue->text, "6/16");
}

}  // namespace

namespace {

std::string Say(const char* key) { return game::LocalizationManager::GetLocalizedText(key, game::TextType::NORMAL); }

// The line under the banner says what happened, with what came back.
TEST(TableLabelsTest, TheOutcomeNoteSaysWhatHappened) {
  struct Case {
    const char* name;
    std::vector<std::string_view> shoe;
    LabelAct act;
    const char* banner;
    std::string note;
  } cases[] = {
      {"dealer blackjack", {"10S", "AH", "9D", "KC"}, LabelAct::InsureNo, "Lose", Say("dealerBlackjack")},
      {"dealer blackjack, insured",
       {"10S", "AH", "9D", "KC"},
       LabelAct::Hit,  // the yes button
       "Lose",
       Say("dealerBlackjack") + " " + game::ReplaceEllipsis(Say("insurancePays"), "+150")},
      {"two blackjacks", {"AS", "AH", "KD", "KC"}, LabelAct::InsureNo, "Push", Say("bothBlackjack")},
      {"surrender",
       {"10S", "10H", "6D", "9C"},
       LabelAct::Stand,
       "",
       game::ReplaceEllipsis(Say("surrendered"), "50")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TableDriver t;
    t.PlaceBet(100);
    t.StackShoe(c.shoe);
    t.gpc->StartGame();
    if (c.act == LabelAct::Stand) {
      ASSERT_TRUE(t.RunUntilPlayerActs(6.0f));
      t.Frames(2);
      t.TapButton(t.gpc->surrenderButton.get());
    } else {
      ASSERT_TRUE(t.RunUntilState(GameState::Insurance, 4.0f));
      t.Frames(2);
      t.TapButton((c.act == LabelAct::Hit ? t.gpc->insuranceYesButton : t.gpc->insuranceNoButton).get());
    }
    t.Seconds(0.5f);
    EXPECT_EQ(t.CanvasState(), c.banner);
    EXPECT_EQ(t.gpc->bustText->text, c.note);
    EXPECT_EQ(TableDriver::StateOf(t.gpc->bustAnim.get()), "Busted") << "the note is shown";
  }
}

}  // namespace
