// The coach's book (what it asks about and what it counts) and its file in
// the data folder (kept whole across runs, a damaged one moved aside).
#include <gtest/gtest.h>

#include <fstream>

#include "game/LogCapture.h"
#include "game/strategy/CoachFile.h"
#include "platform/TestTempDir.h"

namespace {

using namespace game::strategy;

// Stand +0.70, hit −0.85, double −1.71: 20 against a 6, roughly.
Evaluation TwentyAgainstSix() {
  // Each play is set as offered, value, exact, with the value in units of the bet. Split is left
  // at its default, so it counts as not offered; the tests below rely on that.
  Evaluation e;
  e.verdict = Verdict::Valued;
  e.best = Play::Stand;
  e.plays[std::size_t(Play::Stand)] = {true, 0.70, true};
  e.plays[std::size_t(Play::Hit)] = {true, -0.85, true};
  e.plays[std::size_t(Play::Double)] = {true, -1.71, true};
  e.plays[std::size_t(Play::Surrender)] = {true, -0.5, true};
  return e;
}

TEST(CoachBookTest, AsksOnlyBeyondTheThresholdWithTheCoachOn) {
  Evaluation close = TwentyAgainstSix();
  // The gap is measured in units of the bet, not relative to the best value: 0.70 − 0.685 = 0.015,
  // which passes a threshold of 1 % but not 2 %. As a share of 0.70 it would be about 2.1 % and
  // would wrongly ask at 2.
  close.plays[std::size_t(Play::Hit)].value = 0.685;  // 1.5 % below the best
  struct Case {
    // A reference is enough here because brace-initialising the array keeps the temporaries bound
    // to it alive as long as the array. Giving Case a constructor would end that and leave the
    // references dangling.
    const Evaluation& values;
    Play play;
    CoachSettings settings;
    bool asks;
  } cases[] = {
      {TwentyAgainstSix(), Play::Hit, {true, 2}, true},
      {TwentyAgainstSix(), Play::Stand, {true, 1}, false},  // the best play
      {TwentyAgainstSix(), Play::Hit, {false, 2}, false},   // the coach off
      {TwentyAgainstSix(), Play::Split, {true, 1}, false},  // not on offer
      {close, Play::Hit, {true, 1}, true},
      {close, Play::Hit, {true, 2}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShouldAsk(c.values, c.play, c.settings), c.asks)
        << int(c.play) << " at " << c.settings.threshold << " %";
  // Only the verdict changes; the values still show a hit giving up 1.55 bets, so the verdict
  // alone must keep the coach quiet.
  Evaluation unknown = TwentyAgainstSix();
  unknown.verdict = Verdict::NoDecision;
  EXPECT_FALSE(ShouldAsk(unknown, Play::Hit, {true, 1}));
  EXPECT_EQ(NextCoachThreshold(10), 1);
  EXPECT_EQ(NextCoachThreshold(2), 5);
  EXPECT_EQ(NextCoachThreshold(7), 1) << "a value not on the list starts the cycle again";
}

TEST(CoachBookTest, CountsDecisionsWithValuesAndHandsWithTheirNet) {
  CoachFigures f;
  CountDecision(f, TwentyAgainstSix(), Play::Stand, 100);
  // The hit gives up 0.70 − (−0.85) = 1.55 of a bet of 50, so 77.5 is added to givenUp; the stand
  // before it adds nothing.
  CountDecision(f, TwentyAgainstSix(), Play::Hit, 50);
  Evaluation unknown;  // Impossible: no values
  CountDecision(f, unknown, Play::Hit, 100);
  CountDecision(f, TwentyAgainstSix(), Play::Split, 100);  // not on offer
  // Four calls leave two decisions: one without values and one for a play not offered change no
  // counter, so neither can distort the accuracy of 1/2.
  EXPECT_EQ(f.decisions, 2);
  EXPECT_EQ(f.bestPlays, 1);
  EXPECT_DOUBLE_EQ(f.givenUp, 1.55 * 50);
  EXPECT_DOUBLE_EQ(*Accuracy(f), 0.5);
  // The bets passed to CountDecision only scale the loss. The divisor of this share is filled by
  // CountHand, so until a hand is counted there is no share rather than a division by zero.
  EXPECT_FALSE(GivenUpShare(f)) << "no bets yet";

  // The arguments are the hand's net, then its bet. The three calls give 150 − 200 + 0 = −50 net
  // over 250 in bets, making the share 77.5 / 250 = 0.31.
  CountHand(f, 150, 100);
  CountHand(f, -200, 100);
  CountHand(f, 0, 50);
  EXPECT_EQ(f.hands, 3);
  EXPECT_DOUBLE_EQ(f.net, -50);
  EXPECT_DOUBLE_EQ(f.biggestWin, 150);
  EXPECT_DOUBLE_EQ(*GivenUpShare(f), 1.55 * 50 / 250);
  EXPECT_FALSE(Accuracy(CoachFigures{}));
}

TEST(CoachFileTest, KeepsTheSettingsAndTotalsAcrossRuns) {
  testing_support::TempDir dir;
  CoachFile file;
  file.settings = {true, 5};
  // Filled by position: hands, net, biggestWin, bets, decisions, bestPlays, givenUp. All values
  // differ, so two fields swapped on saving or loading would show.
  file.totals = {12, -340.5, 275, 1300, 30, 27, 88.25};
  ASSERT_TRUE(SaveCoachFile(dir.path(), file));
  const CoachFile read = LoadCoachFile(dir.path());
  EXPECT_TRUE(read.settings.on);
  EXPECT_EQ(read.settings.threshold, 5);
  EXPECT_EQ(read.totals.hands, 12);
  EXPECT_DOUBLE_EQ(read.totals.net, -340.5);
  EXPECT_DOUBLE_EQ(read.totals.biggestWin, 275);
  EXPECT_DOUBLE_EQ(read.totals.bets, 1300);
  EXPECT_EQ(read.totals.decisions, 30);
  EXPECT_EQ(read.totals.bestPlays, 27);
  EXPECT_DOUBLE_EQ(read.totals.givenUp, 88.25);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "coach.json.tmp"));
  // No file yet: the coach is off at its default threshold.
  testing_support::TempDir empty;
  EXPECT_FALSE(LoadCoachFile(empty.path()).settings.on);
  EXPECT_EQ(LoadCoachFile(empty.path()).settings.threshold, kDefaultCoachThreshold);
}

TEST(CoachFileTest, ADamagedFileIsMovedAsideLoggedAndReadAsNothing) {
  // The first two are not complete JSON. The rest parse, and must be turned down for their shape
  // or values, such as 3 best plays out of 2 decisions.
  const char* damaged[] = {
      "",
      "{\"coach\": {\"on\": tr",
      "[1, 2]",
      "{\"coach\": {\"on\": 1}}",
      "{\"coach\": {\"threshold\": 3}}",
      "{\"totals\": {\"hands\": -1}}",
      "{\"totals\": {\"decisions\": 2, \"bestPlays\": 3}}",
      "{\"totals\": {\"givenUp\": \"a lot\"}}",
  };
  for (const char* bytes : damaged) {
    // A fresh folder for each case, so a coach.json.damaged left by an earlier one cannot satisfy
    // the check below.
    testing_support::TempDir dir;
    {
      // The inner block closes the stream, which flushes the bytes to disk before the file is
      // loaded.
      std::ofstream out(dir.path() / kCoachFileName);
      out << bytes;
    }
    testsupport::LogCapture log;
    const CoachFile file = LoadCoachFile(dir.path());
    EXPECT_EQ(log.ErrorsWith("is damaged"), 1u) << bytes;
    EXPECT_EQ(file.totals.hands, 0) << bytes;
    EXPECT_FALSE(file.settings.on) << bytes;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "coach.json.damaged")) << bytes;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kCoachFileName)) << bytes;
    // With the damaged file out of the way, saving stays allowed.
    EXPECT_TRUE(file.mayWrite) << bytes;
  }
}

}  // namespace
