// A damaged member name, end to end: a save whose "chips" member name was
// damaged. With a backup the profile plays on the backup's balance; without
// one it keeps a new player's balance, never 0; the original is kept aside.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/SaveFixtures.h"
#include "game/profile/SaveFile.h"
#include "game/profile/UltimateController.h"
#include "platform/TestTempDir.h"

namespace {

namespace fs = std::filesystem;

std::string RenamedChips() {
  auto bytes = nrbf_test::ReadFixture("full.dat");
  std::string text(bytes.begin(), bytes.end());
  const auto at = text.find("chips");
  text[at + 4] = 'z';  // "chipz": same length, so the file still reads
  return text;
}

double ChipsAfterLoad(const fs::path& folder) {
  engine::World world;
  world.app.persistentDataPath = folder.string();
  world.AddScene({"Profile", nullptr, [](engine::World& w) {
                    w.CreateObject("UltimateController")->AddComponent<game::UltimateController>()->chips =
                        1000;
                  }});
  world.LoadSceneNow(0);
  const double chips = game::UltimateController::Instance()->chips;
  world.Shutdown();  // saves
  return chips;
}

TEST(ProfileDamagedSave, RenamedChipsComeFromTheBackupOrStayANewPlayersBalance) {
  engine::SetLogToStderr(false);
  const std::string damaged = RenamedChips();
  const auto good = nrbf_test::ReadFixture("full.dat");
  for (const bool withBackup : {true, false}) {
    SCOPED_TRACE(withBackup ? "with a backup" : "without a backup");
    testing_support::TempDir dir;
    testing_support::WriteFile(game::SaveFilePath(dir.path()), damaged);
    if (withBackup)
      testing_support::WriteFile(game::BackupFilePath(dir.path()), std::string(good.begin(), good.end()));
    EXPECT_EQ(ChipsAfterLoad(dir.path()), withBackup ? 1234567.25 : 1000);
    int kept = 0;
    for (const auto& e : fs::directory_iterator(dir.path()))
      kept += e.path().filename().string().find(".damaged-") != std::string::npos &&
              testing_support::ReadFile(e.path()) == damaged;
    EXPECT_EQ(kept, 1);
  }
  engine::SetLogToStderr(true);
}

}  // namespace
