// `blackjack --strategy-chart DECKS` prints the derived basic strategy and
// exits without opening the game or its data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/strategy/PublishedChart.h"

namespace {

struct ChartRun {
  int status = -1;
  std::string out;
};

// env holds NAME=value pairs put before the command, so they apply to that one run and leave the
// test's own environment alone; an empty string adds nothing.
ChartRun RunGame(const std::string& env, const std::string& args) {
  const std::string cmd = env + " " + std::string(BLACKJACK_BINARY) + " " + args + " 2>&1";
  ChartRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.out += buf;
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

TEST(StrategyChartCommandTest, SixDecksPrintsThePublishedChartAndExits) {
  const auto home = std::filesystem::temp_directory_path() / ("chart-home-" + std::to_string(::getpid()));
  // Process ids get reused, and leftovers from an interrupted run would fail the emptiness check
  // below.
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home);
  // Both variables point at the empty folder, so data written under either would show up there.
  const ChartRun r = RunGame("HOME=" + home.string() + " XDG_DATA_HOME=" + home.string(), "--strategy-chart 6");
  EXPECT_EQ(r.status, 0);
  std::string expected;
  for (const auto& line : strategytest::PublishedChartLines()) expected += line + "\n";
  EXPECT_EQ(r.out, expected);
  EXPECT_TRUE(std::filesystem::is_empty(home)) << "the chart touches no data folder";
  std::filesystem::remove_all(home);
}

TEST(StrategyChartCommandTest, RefusesADeckCountTheTableCannotDeal) {
  // The empty entry leaves the flag last on the line, with no value at all.
  for (const char* bad : {"0", "9", "six", "-1", ""}) {
    const ChartRun r = RunGame("", std::string("--strategy-chart ") + bad);
    EXPECT_NE(r.status, 0) << bad;
    // A run that never started also has a nonzero status, so the output must name the flag as
    // well.
    EXPECT_NE(r.out.find("--strategy-chart"), std::string::npos) << r.out;
  }
}

}  // namespace
