// The desktop settings file: kept across runs, and a damaged one is moved
// aside and ignored, never trusted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TestLogCapture.h"
#include "TestTempDir.h"
#include "platform/DesktopSettings.h"

namespace {

using platform::DesktopSettings;
using testing_support::TempDir;

TEST(DesktopSettings, MissingGivesDefaultsAndASavedOneComesBack) {
  TempDir dir;
  DesktopSettings first = platform::LoadDesktopSettings(dir.path());
  EXPECT_FALSE(first.window);
  EXPECT_TRUE(first.keyHints);

  DesktopSettings s;
  // Differs from the default of true, so the value read back must have come from the file.
  s.keyHints = false;
  // A negative x is valid, as for a window on a screen to the left of the main one, and must
  // survive the round trip.
  s.window = platform::WindowPlacement{-1200, 40, 540, 960, true};
  ASSERT_TRUE(platform::SaveDesktopSettings(dir.path(), s));
  DesktopSettings back = platform::LoadDesktopSettings(dir.path());
  EXPECT_FALSE(back.keyHints);
  ASSERT_TRUE(back.window);
  EXPECT_EQ(back.window->x, -1200);
  EXPECT_EQ(back.window->height, 960);
  EXPECT_TRUE(back.window->fullscreen);
}

TEST(DesktopSettings, DamagedFilesAreMovedAsideAndIgnored) {
  // One bad field voids the whole file. Besides broken JSON and wrong types, a placement is
  // refused when height is missing, when a size is zero or has a fraction, or when a number such
  // as 1e12 does not fit a 32-bit int.
  const char* cases[] = {
      "{not json",
      "[1, 2]",
      R"({"keyHints": "yes"})",
      R"({"window": {"x": 0, "y": 0, "width": 540}})",
      R"({"window": {"x": 0, "y": 0, "width": 540.5, "height": 960}})",
      R"({"window": {"x": 1e12, "y": 0, "width": 540, "height": 960}})",
      R"({"window": {"x": 0, "y": 0, "width": 0, "height": 960}})",
      R"({"window": {"x": 0, "y": 0, "width": 540, "height": 960, "fullscreen": 1}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // A new folder for each case, so a file set aside by an earlier case cannot satisfy the
    // checks.
    TempDir dir;
    testing_support::WriteFile(dir / platform::kDesktopSettingsFileName, text);
    testing_support::LogCapture log;
    DesktopSettings s = platform::LoadDesktopSettings(dir.path());
    EXPECT_FALSE(s.window);
    EXPECT_TRUE(s.keyHints);
    EXPECT_FALSE(std::filesystem::exists(dir / platform::kDesktopSettingsFileName));
    // The file is renamed with its content unchanged, so the text can still be recovered.
    EXPECT_EQ(testing_support::ReadFile(dir / "desktop.json.damaged"), text);
    EXPECT_EQ(log.Errors().size(), 1u);
  }
}

// Opening a pipe for reading normally blocks until someone opens it for writing, which nobody does
// here, so a load that waited would hang the test. The pipe is set aside just like a damaged file.
TEST(DesktopSettings, APipeAtThePathIsNotWaitedOn) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / platform::kDesktopSettingsFileName).c_str(), 0644), 0);
  testing_support::LogCapture log;
  DesktopSettings s = platform::LoadDesktopSettings(dir.path());
  EXPECT_FALSE(s.window);
  EXPECT_TRUE(std::filesystem::exists(dir / "desktop.json.damaged"));
}

}  // namespace
