// When the data folder cannot be written, the first failed save puts one
// short notice on screen, in the run's language, and play goes on.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "content/Content.h"
#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/localization/LocalizationManager.h"
#include "game/profile/UltimateController.h"
#include "game/services/SaveNotice.h"
#include "platform/TestTempDir.h"

namespace {

// Checks the path from a failed write to the words a player sees, in two halves. The first turns
// system error numbers into problems and those into text keys, with no world running. The second
// runs the real start scene on a data folder that cannot be created, saves twice and watches the
// notice's band by name. The band must be absent before the first save, present right after it,
// gone within six seconds, and absent after the second.
TEST(SaveNotice, ProblemsHaveTheirOwnTexts) {
  struct Case {
    int error;
    const char* key;
  };
  // Several errors share one text: a full disk, a used-up quota and a file too large all read as a
  // full disk. EIO and ENOTDIR get the general text.
  for (const Case& c : {Case{ENOSPC, "saveFailedDiskFull"}, Case{EDQUOT, "saveFailedDiskFull"},
                        Case{EFBIG, "saveFailedDiskFull"}, Case{EROFS, "saveFailedReadOnly"},
                        Case{EACCES, "saveFailedPermission"}, Case{EPERM, "saveFailedPermission"},
                        Case{EIO, "saveFailed"}, Case{ENOTDIR, "saveFailed"}}) {
    EXPECT_EQ(game::SaveProblemKey(game::SaveProblemOf(c.error)), c.key) << c.error;
  }
  // Tested by its own value, as none of the error numbers above leads to it.
  EXPECT_EQ(game::SaveProblemKey(game::SaveProblem::Unreadable), "saveFailedUnreadable");
}

TEST(SaveNotice, FirstFailedSaveShowsOneNoticeForAFewSeconds) {
  engine::SetLogToStderr(false);
  testing_support::TempDir dir;
  testing_support::WriteFile(dir / "file", "x");
  engine::World world;
  // A plain file stands where a folder is needed, so creating "data" below it fails with ENOTDIR
  // whatever the user's permissions. That is why the general text is expected further down.
  world.app.persistentDataPath = (dir / "file" / "data").string();  // can never be made
  content::RegisterContent(world);
  world.LoadSceneNow(0);
  world.Step(1 / 60.0);
  auto* profile = game::UltimateController::Instance();
  ASSERT_NE(profile, nullptr);
  // Passing true finds the notice even while it is inactive.
  auto* notice = profile->gameObject()->GetComponentInChildren<game::SaveNotice>(true);
  ASSERT_NE(notice, nullptr);
  auto* band = world.FindObject("SaveNoticeBand");
  EXPECT_EQ(band, nullptr) << "shown before any save failed";

  profile->Save();
  // No step comes between the save and this search: the notice has to appear within the call
  // itself.
  band = world.FindObject("SaveNoticeBand");
  ASSERT_NE(band, nullptr);
  const std::string text = world.FindObject("SaveNoticeText")->GetComponent<engine::Text>()->text;
  EXPECT_EQ(text, game::LocalizationManager::GetLocalizedText("saveFailed", game::TextType::NORMAL));
  // Were the lookup to hand back the bare key, the comparison above would still hold; this one
  // would not.
  EXPECT_NE(text, "saveFailed");
  if (const char* shot = std::getenv("BLACKJACK_NOTICE_SHOT")) {
    EXPECT_TRUE(engine::SaveScreenshot(world, shot));
  }

  // Play goes on; the notice leaves by itself and does not come back.
  for (int i = 0; i < 6 * 60; ++i) world.Step(1 / 60.0);
  EXPECT_EQ(world.FindObject("SaveNoticeBand"), nullptr);
  // The folder still cannot be made, so this save fails too, and silence now comes from the notice
  // having been shown once.
  profile->Save();
  EXPECT_EQ(world.FindObject("SaveNoticeBand"), nullptr);
  EXPECT_TRUE(notice->WasShown());
  world.Shutdown();
  engine::SetLogToStderr(true);
}

}  // namespace
