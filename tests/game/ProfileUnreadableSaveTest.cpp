// A save that is there but cannot be opened (here: permission denied, a real
// EACCES) is no damage: the run plays a fresh profile, never saves over the
// file, and the next launch reads it again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/SaveFixtures.h"
#include "game/profile/SaveFile.h"
#include "game/profile/UltimateController.h"
#include "platform/TestTempDir.h"

namespace {

// Runs the game's profile in a child that may not read the save but could
// replace it (the folder is open to all); returns the child's exit code (0:
// every check held).
int RunWithoutReadPermission(const std::filesystem::path& folder) {
  const pid_t pid = ::fork();
  if (pid != 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
  }
  engine::SetLogToStderr(false);
  // Root reads everything: the child becomes "nobody" for the run.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);

  engine::World world;
  world.app.persistentDataPath = folder.string();
  world.AddScene({"Profile", nullptr, [](engine::World& w) {
                    auto* profile =
                        w.CreateObject("UltimateController")->AddComponent<game::UltimateController>();
                    profile->chips = 1000;
                  }});
  world.LoadSceneNow(0);
  auto* profile = game::UltimateController::Instance();
  if (!profile) ::_exit(1);
  if (profile->chips != 1000 || profile->isFirstSession) ::_exit(2);  // a fresh profile, no first launch
  profile->chips = 5;
  profile->Save();
  world.Shutdown();  // the end of the run does not save either
  ::_exit(0);
}

TEST(ProfileUnreadableSave, IsLeftAloneAndReadAgainAtTheNextLaunch) {
  testing_support::TempDir dir;
  const auto good = nrbf_test::ReadFixture("full.dat");
  const auto save = game::SaveFilePath(dir.path());
  testing_support::WriteFile(save, std::string(good.begin(), good.end()));
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  std::filesystem::permissions(
      save, ::geteuid() == 0 ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                             : std::filesystem::perms::none);

  EXPECT_EQ(RunWithoutReadPermission(dir.path()), 0);
  std::filesystem::permissions(save,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(testing_support::ReadFile(game::SaveFilePath(dir.path())), std::string(good.begin(), good.end()));
  EXPECT_FALSE(std::filesystem::exists(game::BackupFilePath(dir.path())));
  const game::SaveFileReadResult next = game::ReadSaveFile(dir.path());
  ASSERT_EQ(next.state, game::SaveFileState::Loaded);
  EXPECT_EQ(next.data.chips, 1234567.25);
}

}  // namespace
