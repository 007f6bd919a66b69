// The game from its first frame: the loading screen hands over to the menu,
// and the command line refuses what it cannot do.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/Content.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/LogCapture.h"
#include "game/scenes/SceneIndex.h"

namespace {

TEST(StartupTest, LoadingScreenGivesWayToTheMenuBeforeItsFirstDot) {
  // The log switch is process-wide, so it is set back at the end for the tests that follow.
  engine::SetLogToStderr(false);
  engine::World world;
  content::RegisterContent(world);
  world.LoadSceneNow(game::kLoadingScene);
  auto* dots = world.FindObject("Dots")->GetComponent<engine::Text>();
  ASSERT_NE(dots, nullptr);
  int frames = 0;
  // The cap of 600 frames is ten seconds at 1/60 s a step: a loading screen that never hands over
  // ends the loop and fails the checks below instead of hanging the suite.
  while (world.activeScene() == game::kLoadingScene && frames < 600) {
    world.Step(1.0f / 60.0f);
    ++frames;
    // Asked again because the step itself may have swapped scenes; the label is read only while
    // the scene that owns it is still the active one.
    if (world.activeScene() == game::kLoadingScene) {
      EXPECT_EQ(dots->text, "") << "a dot showed at frame " << frames;
    }
  }
  EXPECT_EQ(world.activeScene(), game::kMenuScene);
  EXPECT_LE(frames, 5) << "the loading screen lasts as long as the menu takes, plus two frames";
  world.Shutdown();
  engine::SetLogToStderr(true);
}

struct GameRun {
  int status;
  std::string output;
};

// Runs the game through the shell and waits for it to end. The shell splits args, so one string
// can carry several flags, and stderr is folded into the output so messages from either stream can
// be searched. A pipe that can't be opened leaves status -1.
GameRun RunGame(const std::string& args) {
  std::string cmd = std::string(BLACKJACK_BINARY) + " " + args + " 2>&1";
  GameRun r{-1, {}};
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  int st = pclose(p);
  // The exit code is meaningful only after a normal exit; anything else becomes -1, which matches
  // neither the 0 nor the 2 the tests expect.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class GameProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests running in parallel out of each other's
    // folders.
    dir = std::filesystem::temp_directory_path() /
          ("bj-startup-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game is started on it.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  std::filesystem::path dir;
};

TEST_F(GameProcessTest, WrongFlagsAndScriptLinesAreNamedWithStatusTwo) {
  struct Case {
    std::string args;
    std::string mentions;
  };
  std::string bad = Write("bad.txt", "wait 0.1\ntap 100\n");
  std::string unknown = Write("unknown.txt", "jump 3\n");
  for (const Case& c : {Case{"--fly", "--fly"}, Case{"--frames many", "many"}, Case{"--lang de", "de"},
                        Case{"--frames", "--frames"}, Case{"--headless --script " + bad, "line 2"},
                        Case{"--headless --script " + unknown, "jump"},
                        Case{"--headless --script /no/such/file", "/no/such/file"}}) {
    // The data folder goes first so that the bare "--frames" case ends the command line and really
    // has no value after it.
    GameRun r = RunGame("--data-dir " + dir.string() + " " + c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << ": " << r.output;
    // Both streams are counted, so a usage text or a stray log line beside the message fails here.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one line: " << r.output;
  }
}

TEST_F(GameProcessTest, HeadlessScriptRunsIntoTheMenuAndTakesScreenshots) {
  std::string shot = (dir / "menu.png").string();
  std::string script = Write("run.txt", "frames 3\ntap 540 960\nkey escape\nwait 0.5\nscreenshot " + shot + "\n");
  GameRun r = RunGame("--headless --script " + script + " --data-dir " + dir.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("scene 1"), std::string::npos) << r.output;
  // A missing file makes file_size throw, which fails the test as well; the size bound rules out a
  // tiny or empty file.
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
  EXPECT_TRUE(std::filesystem::exists(dir / "blackjack.log"));
}

TEST_F(GameProcessTest, HelpAndVersion) {
  EXPECT_EQ(RunGame("--help").status, 0);
  GameRun v = RunGame("--version");
  EXPECT_EQ(v.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(v.output.rfind("blackjack ", 0), 0u);
}

}  // namespace

namespace {

TEST(ContentTest, ArtIsReachableByItsResourcePaths) {
  engine::SetLogToStderr(false);
  engine::World world;
  content::RegisterContent(world);
  for (const char* path : {"Textures/Cards/cardback1", "Textures/chips/5", "Textures/DealingShoes/DealingShoe4"}) {
    ASSERT_TRUE(world.resources.HasSprite(path)) << path;
    EXPECT_FALSE(world.resources.LoadSprite(path)->empty()) << path;
  }
  engine::SetLogToStderr(true);
}

// Each named index opens the scene it names, and registering them logs no error.
TEST(ContentTest, SceneIndicesOpenTheScenesTheyName) {
  // Capturing starts before the content is registered, so errors from registration count too.
  testsupport::LogCapture log;
  engine::World world;
  content::RegisterContent(world);
  ASSERT_EQ(world.sceneCount(), 3);
  struct Case {
    int index;
    const char* object;  // an object only that scene builds
  };
  for (const Case& c : {Case{game::kLoadingScene, "LoadScene"}, Case{game::kMenuScene, "QuickPlayButton"},
                        Case{game::kTableScene, "GamePlayController"}}) {
    world.LoadSceneNow(c.index);
    EXPECT_EQ(world.activeScene(), c.index);
    EXPECT_NE(world.FindObject(c.object), nullptr) << "scene " << c.index << " has no " << c.object;
  }
  world.Shutdown();
  EXPECT_EQ(log.ErrorsWith("scene"), 0u);
}

}  // namespace
