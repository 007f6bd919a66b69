// `--seed N` and `--fairness-report N` from the command line, run as the
// player runs the game: the same seed plays the same rounds in two launches;
// without one, two launches deal different shoes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The game's binary is started as a separate process through the shell, and its exit status and
// everything it prints are collected in a Launch. Rounds are compared by the bytes of two
// screenshots taken by a tap script, fairness reports by their printed text. Each test has a
// temporary folder that holds the launches' data and is removed at the end.
struct Launch {
  int status = -1;
  std::string output;
};

Launch LaunchGame(const std::string& args) {
  // Errors are joined to the normal output, so one string holds both. The shell splits args at
  // spaces, which lets a single string carry several flags.
  const std::string cmd = std::string(BLACKJACK_BINARY) + " " + args + " 2>&1";
  Launch r;
  FILE* p = popen(cmd.c_str(), "r");
  // The status is still -1 here, which no expected exit code equals.
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  // Closed only after the output has been read to its end; this waits for the game to finish. A
  // process ended by a signal has no exit code and is reported as -1.
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// Read as binary so the picture's bytes arrive unchanged. A file that is missing gives an empty
// string.
std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class SeedFlagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    root_ = std::filesystem::temp_directory_path() /
            ("bj-seed-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // A fresh data folder each launch; quick play, one chip, deal, then a tap
  // where Stand stands (nothing, when the deal ended the round): what the
  // table shows after the deal and after the dealer's play.
  std::string PlayOneRound(const std::string& name, const std::string& flags) {
    // Names must differ within a test, or the second launch would start from the first one's saved
    // profile.
    const std::filesystem::path dir = root_ / name;
    std::filesystem::create_directories(dir);
    const std::string dealt = (dir / "dealt.png").string(), settled = (dir / "settled.png").string();
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the game reads it.
    std::ofstream(dir / "play.txt") << "wait 1\ntap @QuickPlayButton\nwait 2\ntap @Chip1\nwait 0.5\n"
                                       "tap @dealButton\nwait 4\nscreenshot "
                                    << dealt << "\ntap 326 1296\nwait 4\nscreenshot " << settled << "\n";
    const Launch r = LaunchGame("--headless " + flags + " --data-dir " + dir.string() + " --script " +
                                (dir / "play.txt").string());
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string pictures = ReadWhole(dealt) + ReadWhole(settled);
    // Two launches without pictures would give two equal empty strings and pass for the same
    // round; the size rules that out.
    EXPECT_GT(pictures.size(), 20000u) << name << ": no screenshots";
    return pictures;
  }

  std::filesystem::path root_;
};

TEST_F(SeedFlagTest, TheSeedGivenTwicePlaysTheSameRounds) {
  // Compared with == inside EXPECT_TRUE, so that a failure prints the message and not the
  // pictures' raw bytes.
  const std::string first = PlayOneRound("first", "--seed 7");
  EXPECT_TRUE(first == PlayOneRound("again", "--seed 7")) << "the same seed showed different tables";
  // Shows that the pictures do depend on the cards, without which the equality above would prove
  // little.
  EXPECT_FALSE(first == PlayOneRound("other", "--seed 8")) << "another seed dealt the same";
}

TEST_F(SeedFlagTest, TwoLaunchesWithoutASeedDealDifferentShoes) {
  EXPECT_FALSE(PlayOneRound("first", "") == PlayOneRound("second", ""));
  // The report's figures come from the shoes dealt, nothing else.
  const Launch a = LaunchGame("--fairness-report 300"), b = LaunchGame("--fairness-report 300");
  ASSERT_EQ(a.status, 0) << a.output;
  ASSERT_EQ(b.status, 0) << b.output;
  EXPECT_NE(a.output.find("seeded from the system"), std::string::npos) << a.output;
  EXPECT_NE(a.output, b.output);
}

TEST_F(SeedFlagTest, SeededFairnessReportPrintsTheSameFiguresTwice) {
  const Launch a = LaunchGame("--fairness-report 500 --seed 3");
  ASSERT_EQ(a.status, 0) << a.output;
  EXPECT_EQ(std::count(a.output.begin(), a.output.end(), '\n'), 12) << a.output;
  EXPECT_NE(a.output.find("perfect pairs 6 decks: perfect"), std::string::npos) << a.output;
  // The flags are given in the other order here, so their order must not matter either.
  EXPECT_EQ(LaunchGame("--seed 3 --fairness-report 500").output, a.output);
}

TEST_F(SeedFlagTest, BadValuesAreNamedWithStatusTwo) {
  struct Case {
    std::string args, mentions;
  };
  // The cases cover a missing value, text, a negative number, trailing letters and
  // 18446744073709551616, which is one more than 64 unsigned bits can hold. The zero is looked for
  // with its quotes, since a bare 0 could match elsewhere.
  for (const Case& c :
       {Case{"--seed", "--seed"}, Case{"--seed abc", "abc"}, Case{"--seed -1", "-1"},
        Case{"--seed 18446744073709551616", "18446744073709551616"}, Case{"--seed 12x", "12x"},
        Case{"--fairness-report 0", "\"0\""}, Case{"--fairness-report -5", "-5"},
        Case{"--fairness-report many", "many"}, Case{"--fairness-report", "--fairness-report"}}) {
    // The arguments under test come last, so a flag without a value really has nothing after it.
    const Launch r = LaunchGame("--data-dir " + root_.string() + " " + c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << ": " << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
  }
}

}  // namespace
