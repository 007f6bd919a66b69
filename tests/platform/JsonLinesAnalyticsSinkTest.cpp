#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/TestLogCapture.h"
#include "platform/TestTempDir.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::ReadFile;
using testing_support::TempDir;

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::istringstream in(ReadFile(file));
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

DesignEvent Numbered(int i) { return DesignEvent{"n", float(i)}; }

TEST(JsonLinesAnalyticsSink, LosesNothingWhenDestroyedRightAfterManySends) {
  TempDir dir;
  const auto file = dir / "data" / "analytics.jsonl";  // the folder does not exist yet
  constexpr int kCount = 20000;
  {
    JsonLinesAnalyticsSink sink(file);
    for (int i = 0; i < kCount; ++i) sink.Send(Numbered(i));
  }
  // A later run appends rather than replacing the earlier run's events.
  {
    JsonLinesAnalyticsSink sink(file);
    sink.Send(Numbered(kCount));
  }
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), std::size_t(kCount + 1));
  for (int i = 0; i <= kCount; ++i) {
    ASSERT_EQ(lines[i]["value"], float(i)) << "line " << i;
    ASSERT_TRUE(lines[i]["time"].is_string());
  }
}

TEST(JsonLinesAnalyticsSink, FlushWritesEverythingSentSoFar) {
  TempDir dir;
  const auto file = dir / "analytics.jsonl";
  JsonLinesAnalyticsSink::Options options;
  options.clock = [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1)); };
  JsonLinesAnalyticsSink sink(file, options);
  sink.Flush();  // with nothing sent it still returns
  sink.Send(ResourceEvent{ResourceFlow::Sink, "Chip", 5.0f, "Bet", "SideBet"});
  sink.Send(ProgressionEvent{ProgressionStatus::Complete, {"Win"}, std::nullopt});
  sink.Flush();
  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["kind"], "resource");
  EXPECT_EQ(lines[0]["time"], "1970-01-01T00:00:01.000Z");
  EXPECT_EQ(lines[1]["kind"], "progression");
}

TEST(JsonLinesAnalyticsSink, WriteFailureIsLoggedOnceAndWritingGoesOn) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  LogCapture log;
  {
    JsonLinesAnalyticsSink sink("/dev/full");
    for (int round = 0; round < 3; ++round) {
      sink.Send(Numbered(round));
      sink.Flush();
    }
  }
  const auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot write /dev/full"), std::string::npos) << errors[0];
}

TEST(JsonLinesAnalyticsSink, FileThatCannotBeOpenedIsRetriedWithLaterEvents) {
  TempDir dir;
  const auto file = dir / "analytics.jsonl";
  std::filesystem::create_directory(file);  // in the way at first
  LogCapture log;
  JsonLinesAnalyticsSink sink(file);
  sink.Send(Numbered(1));
  sink.Flush();
  sink.Send(Numbered(2));
  sink.Flush();
  std::filesystem::remove(file);
  sink.Send(Numbered(3));
  sink.Flush();

  const auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["value"], 3.0f);
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(log.AnyLineContains("writing " + file.string() + " again"));
}

// A file whose open blocks (here a pipe nobody reads yet) holds up only the
// writer: sends return at once, and beyond the queue's limit they are dropped
// with one log line instead of growing memory.
TEST(JsonLinesAnalyticsSink, StuckFileDoesNotHoldUpTheCaller) {
  TempDir dir;
  const auto fifo = dir / "analytics.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  LogCapture log;
  auto sink = std::make_unique<JsonLinesAnalyticsSink>(fifo, JsonLinesAnalyticsSink::Options{4, {}});
  for (int i = 0; i < 10; ++i) sink->Send(Numbered(i));

  const int reader = ::open(fifo.c_str(), O_RDONLY);  // lets the writer's open finish
  ASSERT_GE(reader, 0);
  sink.reset();  // four short lines fit in the pipe's buffer
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(reader, buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
  ::close(reader);

  std::istringstream in(text);
  std::vector<float> values;
  for (std::string line; std::getline(in, line);) values.push_back(nlohmann::json::parse(line)["value"]);
  EXPECT_EQ(values, (std::vector<float>{0, 1, 2, 3}));
  const auto errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("behind"), std::string::npos) << errors[0];
}

// A file left with a torn last line (a crash mid-write, an editor) gets a
// new line before the first event; whole and empty files get none.
TEST(JsonLinesAnalyticsSink, AppendingAfterALineWithoutNewlineStartsANewLine) {
  for (const std::string& before :
       {std::string("{\"torn\": 1"), std::string("{\"whole\": 1}\n"), std::string()}) {
    SCOPED_TRACE(before);
    TempDir dir;
    const auto file = dir / "analytics.jsonl";
    testing_support::WriteFile(file, before);
    {
      JsonLinesAnalyticsSink sink(file);
      sink.Send(Numbered(1));
    }
    const std::string text = ReadFile(file);
    const std::string start = before.empty() || before.back() == '\n' ? before : before + "\n";
    ASSERT_EQ(text.rfind(start, 0), 0u) << text;
    EXPECT_EQ(nlohmann::json::parse(text.substr(start.size()))["value"], 1.0f);
  }
}

// A link planted at the path is never written through.
TEST(JsonLinesAnalyticsSink, LinkAtThePathIsRefused) {
  TempDir dir;
  const auto victim = dir / "victim";
  testing_support::WriteFile(victim, "keep");
  const auto file = dir / "analytics.jsonl";
  std::filesystem::create_symlink(victim, file);
  LogCapture log;
  {
    JsonLinesAnalyticsSink sink(file);
    sink.Send(Numbered(1));
  }
  EXPECT_EQ(ReadFile(victim), "keep");
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform
