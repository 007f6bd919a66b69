/*
 * Feeds pairs of settings files to ReadAnalyticsKeys and checks which file's keys come back, how
 * many errors are logged and that no key shows up in the log. Each case writes up to two files,
 * one in a data folder and one in a binary folder, and AnalyticsKeyFiles turns the two folders
 * into the list to read. The data folder is asked first; when its file is missing or gives no
 * usable keys, the binary folder answers.
 */
#include <gtest/gtest.h>

#include "platform/TestLogCapture.h"
#include "platform/TestTempDir.h"
#include "platform/analytics/AnalyticsKeys.h"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::WriteFile;

// The digits tell the files apart, 4711 for the data folder and 0815 for the binary folder. The
// log search at the end of the test looks for just these digits, so keys in new cases need one of
// them to be covered.
constexpr const char* kDataKeys =
    R"({"analytics": {"gameKey": "data-game-4711", "secretKey": "data-secret-4711"}})";
constexpr const char* kBinaryKeys =
    R"({"analytics": {"gameKey": "bin-game-0815", "secretKey": "bin-secret-0815"}})";

struct KeysCase {
  const char* name;
  const char* dataFile;         // nullptr: no file
  const char* binaryFile;       // nullptr: no file
  const char* expectedGameKey;  // nullptr: no keys
  // A missing file or one without an analytics entry counts as no error. A damaged or wrongly
  // typed one counts as one, even when the other file then supplies the keys.
  int expectedErrors;
};

class ReadAnalyticsKeysTest : public testing::TestWithParam<KeysCase> {};

TEST_P(ReadAnalyticsKeysTest, TakesTheFirstFileWithKeysAndNeverLogsThem) {
  const KeysCase& c = GetParam();
  TempDir data, binary;
  if (c.dataFile) WriteFile(data / kBuildSettingsFileName, c.dataFile);
  if (c.binaryFile) WriteFile(binary / kBuildSettingsFileName, c.binaryFile);
  LogCapture log;

  const auto keys = ReadAnalyticsKeys(AnalyticsKeyFiles(data.path(), binary.path()));

  if (c.expectedGameKey) {
    // Has to stop the test on failure, because the next line dereferences keys.
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->gameKey, c.expectedGameKey);
  } else {
    EXPECT_FALSE(keys);
  }
  EXPECT_EQ(int(log.Errors().size()), c.expectedErrors);
  for (const char* secret : {"4711", "0815"}) EXPECT_FALSE(log.AnyLineContains(secret)) << secret;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadAnalyticsKeysTest,
    testing::Values(
        KeysCase{"DataFolderWins", kDataKeys, kBinaryKeys, "data-game-4711", 0},
        KeysCase{"BinaryFolderWhenNoDataFile", nullptr, kBinaryKeys, "bin-game-0815", 0},
        KeysCase{"DataFileWithoutAnalyticsFallsThrough", R"({"adUnit": "x"})", kBinaryKeys, "bin-game-0815",
                 0},
        // The parser's own message would quote the text near the error: a key.
        KeysCase{"DamagedFileDoesNotLeakItsKeys",
                 R"({"analytics": {"gameKey": "g-4711" "secretKey": "s-4711"}})", kBinaryKeys,
                 "bin-game-0815", 1},
        KeysCase{"KeyOfTheWrongType", R"({"analytics": {"gameKey": 4711, "secretKey": "s-4711"}})", nullptr,
                 nullptr, 1},
        KeysCase{"EmptyKey", R"({"analytics": {"gameKey": "", "secretKey": "s-4711"}})", nullptr, nullptr, 1},
        KeysCase{"AnalyticsNotAnObject", R"({"analytics": "4711"})", nullptr, nullptr, 1},
        KeysCase{"NoFileAtAll", nullptr, nullptr, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
