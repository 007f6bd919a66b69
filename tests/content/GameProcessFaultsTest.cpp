// The real game process under faults: stop signals save, one game per data
// folder, scripts and flags with odd values, and links and pipes planted at
// the paths the game reads and writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/profile/SaveFile.h"
#include "platform/TestTempDir.h"

// Launches the built game as a child process and judges it from outside, by its exit status, its
// printed text and the files it leaves in a temporary data folder. Tests that must act on a
// running game hold a Game, poll its log with WaitForText, and only then send a signal or start a
// rival. Runs expected to finish alone go through RunToEnd, where a hang shows up as status -1.
// The temporary folder is declared before the Game that writes into it, so the child is gone
// before the folder is.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// A game started in the background, its output in `output`.
class Game {
 public:
  Game(const std::vector<std::string>& args, const fs::path& output) {
    std::vector<std::string> all = {BLACKJACK_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv holds bare pointers into `all`, so the list must be complete before this loop and stay
    // alive until the spawn returns.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // File actions run in the order added: stdout is already the output file here, so stderr joins
    // it and shares its write position. Added earlier, this would copy the test runner's own
    // stdout.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawn returns an error number and may leave the pid unspecified on failure, hence the
    // reset to -1. Passing environ hands the child whatever the test set with setenv.
    if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Game() {
    // Once Wait has reaped the child, its pid may belong to another process, so it must not be
    // killed. A pid of -1 must not reach kill either, as that addresses every process the caller
    // may signal.
    if (pid_ > 0 && !finished_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0; }
  // Needs a started child that has not been reaped yet.
  void Signal(int s) const { ::kill(pid_, s); }

  // The wait status once the process ends, or -1 after `limit`.
  int Wait(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      // With WNOHANG the call returns 0 while the child still runs, so the loop sleeps and asks
      // again; the pid comes back once, when the child is reaped.
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        finished_ = true;
        return status;
      }
      std::this_thread::sleep_for(10ms);
    }
    // A wait status is not negative, so -1 can only mean time ran out. The child is still running
    // then, and the destructor kills it.
    return -1;
  }

 private:
  pid_t pid_ = -1;
  bool finished_ = false;
};

// Whether `file` comes to contain `text` within `limit`.
bool WaitForText(const fs::path& file, const std::string& text, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ReadFile(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

struct Finished {
  int status = -1;  // exit status, -1 when it did not exit by itself in time
  std::string output;
};

Finished RunToEnd(const TempDir& dir, const std::vector<std::string>& args) {
  const fs::path out = dir / "out.txt";
  Game game(args, out);
  const int status = game.Wait(60s);
  // The raw wait status packs the exit code with other bits: an exit with 2 gives 512 on Linux,
  // which WEXITSTATUS turns back into 2. A death by signal becomes -1, like a timeout.
  return {status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
}

std::vector<std::string> Headless(const fs::path& data, std::vector<std::string> more) {
  std::vector<std::string> args = {"--headless", "--data-dir", data.string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(GameProcessFaults, StopSignalsEndTheRunAsANormalExitDoes) {
  // The window runs on SDL's dummy video driver: no display is needed.
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Case {
    int sig;
    bool window;
  };
  for (const Case c : {Case{SIGTERM, false}, Case{SIGINT, false}, Case{SIGHUP, false}, Case{SIGTERM, true},
                       Case{SIGINT, true}, Case{SIGHUP, true}}) {
    const int sig = c.sig;
    SCOPED_TRACE(std::string(strsignal(sig)) + (c.window ? " in the window" : " headless"));
    TempDir dir;
    const fs::path data = dir / "data";
    // The frame count is far too high to be reached in the time allowed, so the headless run ends
    // by the signal and not by its own count.
    const std::vector<std::string> args = c.window ? std::vector<std::string>{"--data-dir", data.string()}
                                                   : Headless(data, {"--frames", "100000000"});
    Game game(args, dir / "out.txt");
    ASSERT_TRUE(game.started());
    // Waiting for this log line keeps the signal from landing during startup, before the game has
    // got as far as the state under test.
    ASSERT_TRUE(WaitForText(data / "blackjack.log", "ultimate awake", 30s)) << ReadFile(dir / "out.txt");
    std::this_thread::sleep_for(100ms);
    game.Signal(sig);
    const int status = game.Wait(30s);
    ASSERT_NE(status, -1) << "still running";
    // False if the signal's default action ended the process, so passing means the game caught the
    // signal and returned by itself.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The data folder is new for each case, so a save that loads was written by this very run.
    EXPECT_EQ(game::ReadSaveFile(data).state, game::SaveFileState::Loaded);
    EXPECT_NE(ReadFile(data / "blackjack.log").find("ended by signal"), std::string::npos);
  }
}

TEST(GameProcessFaults, SecondCopyOnTheSameDataFolderSaysSoAndLeaves) {
  TempDir dir;
  const fs::path data = dir / "data";
  Game first(Headless(data, {"--frames", "100000000"}), dir / "first.txt");
  ASSERT_TRUE(WaitForText(data / "blackjack.log", "ultimate awake", 30s));
  const std::string logBefore = ReadFile(data / "blackjack.log");

  // The second copy prints to out.txt and the first to first.txt, so the text checked below is the
  // second's alone.
  Finished second = RunToEnd(dir, Headless(data, {"--frames", "5"}));
  EXPECT_EQ(second.status, 2);
  EXPECT_NE(second.output.find("another copy of the game"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find(data.string()), std::string::npos) << second.output;
  // Relies on the first copy, still running, not having saved yet either.
  EXPECT_FALSE(fs::exists(game::SaveFilePath(data)));  // the second wrote nothing

  first.Signal(SIGTERM);
  ASSERT_NE(first.Wait(30s), -1);
  EXPECT_EQ(game::ReadSaveFile(data).state, game::SaveFileState::Loaded);
  // Once the first has ended, the folder is free again.
  EXPECT_EQ(RunToEnd(dir, Headless(data, {"--frames", "5"})).status, 0);
}

TEST(GameProcessFaults, OddScriptsAndFlagsAreRefusedWithStatusTwo) {
  TempDir dir;
  const fs::path data = dir / "data";
  auto script = [&](const std::string& name, const std::string& text) {
    WriteFile(dir / name, text);
    return (dir / name).string();
  };
  const fs::path fifo = dir / "script.fifo";
  // Nobody opens the other end, so a plain blocking open would hang until RunToEnd gives up and
  // reports -1 instead of 2.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = dir / "huge.txt";
  { std::ofstream(huge) << "wait 0.1\n"; }
  // Growing the file fills it with zero bytes up to 8 MiB. Its first line is a valid command, and
  // the message expected below is about size.
  fs::resize_file(huge, 8 << 20);

  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  const std::vector<Case> cases = {
      {{"--script", "/dev/zero"}, "device"},
      {{"--script", fifo.string()}, "pipe"},
      {{"--script", huge.string()}, "larger than"},
      {{"--script", dir.path().string()}, "folder"},
      {{"--script", script("inf.txt", "frames 2\nwait inf\n")}, "line 2"},
      {{"--script", script("nan.txt", "wait nan\n")}, "line 1"},
      {{"--script", script("huge-frames.txt", "frames 1e30\n")}, "line 1"},
      {{"--script", script("negative.txt", "wait 0.1\nframes -1\n")}, "line 2"},
      {{"--script", script("drag.txt", "drag 0 0 inf 0\n")}, "line 1"},
      {{"--script", script("drag-time.txt", "drag 0 0 10 10 inf\n")}, "line 1"},
      {{"--script", script("drag-long.txt", "drag 0 0 10 10 1e30\n")}, "line 1"},
      {{"--script", script("tap.txt", "tap nan 5\n")}, "line 1"},
      {{"--size", "540"}, "--size"},
      {{"--size", "540x"}, "--size"},
      {{"--size", "20x20"}, "--size"},
      {{"--size", "540x99999"}, "--size"},
      {{"--size", "-540x960"}, "--size"},
      {{"--windowed", "--fullscreen"}, "cannot both"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    Finished r = RunToEnd(dir, Headless(data, c.args));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
  }
  // A flag where a value belongs is a forgotten value.
  for (const std::string flag : {"--data-dir", "--script", "--screenshot", "--lang"}) {
    // Built without Headless, so that --data-dir is given only when it is the flag under test. The
    // next argument, --frames, must not be swallowed as the value.
    Finished r = RunToEnd(dir, {"--headless", flag, "--frames", "5"});
    EXPECT_EQ(r.status, 2) << flag;
    EXPECT_NE(r.output.find(flag + " needs a value"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir / "--frames"));
  }
}

// Links planted at every path the game writes are never written through, and
// a pipe at a data file it reads is refused at once and moved aside.
TEST(GameProcessFaults, LinksAndPipesAtTheDataPaths) {
  TempDir dir;
  const fs::path data = dir / "data";
  ASSERT_EQ(RunToEnd(dir, Headless(data, {"--frames", "5"})).status, 0);  // a save exists now
  const fs::path victim = dir / "victim";
  WriteFile(victim, "not the game's");
  for (const std::string name : {"blackjack.log", "analytics.jsonl", "reminders.json.tmp",
                                 "playerInfo.dat.tmp", "playerInfo.dat.bak.tmp"}) {
    // create_symlink fails if the name exists, so files left by the first run go first; remove
    // accepts a missing one.
    fs::remove(data / name);
    fs::create_symlink(victim, data / name);
  }
  fs::remove(data / "reminders.json");
  ASSERT_EQ(::mkfifo((data / "reminders.json").c_str(), 0600), 0);

  Finished r = RunToEnd(dir, Headless(data, {"--frames", "5"}));
  EXPECT_EQ(r.status, 0) << r.output;
  // Any write through one of the links would have changed this text.
  EXPECT_EQ(ReadFile(victim), "not the game's");
  EXPECT_TRUE(fs::is_fifo(data / "reminders.json.damaged"));
  EXPECT_TRUE(fs::is_regular_file(data / "reminders.json"));  // the daily reminder, written anew
  EXPECT_EQ(game::ReadSaveFile(data).state, game::SaveFileState::Loaded);

  // A pipe at the log's path is not waited on either.
  fs::remove(data / "blackjack.log");
  // Opening a pipe for writing normally blocks until a reader comes, so status 0 below also shows
  // the run did not hang. Unlike the reminders pipe, this one stays where it is.
  ASSERT_EQ(::mkfifo((data / "blackjack.log").c_str(), 0600), 0);
  EXPECT_EQ(RunToEnd(dir, Headless(data, {"--frames", "5"})).status, 0);
  EXPECT_TRUE(fs::is_fifo(data / "blackjack.log"));
}

}  // namespace
