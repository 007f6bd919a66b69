/*
 * Asks a folder-backed text loader for resources by name and checks that it returns text only for
 * a regular file of modest size under the expected prefix, and nothing for the rest. The fixture
 * lays out one good file, a directory posing as a file and a file just outside the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/localization/TextLoader.h"

namespace {

namespace fs = std::filesystem;

class FolderLoader : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("bj-loader-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left under the same name.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "en-US.json");  // a folder where a file is expected
    std::ofstream(folder_ / "tr-TR.json") << "{\"items\": {}}";
    // Sits exactly where "../outside" would lead, so an empty answer means the name was refused,
    // not that the file was absent.
    std::ofstream(folder_.parent_path() / "outside.json") << "secret";
  }
  void TearDown() override {
    fs::remove_all(folder_);
    fs::remove(folder_.parent_path() / "outside.json");
  }
  fs::path folder_;
};

TEST_F(FolderLoader, ServesOnlyLocalizationFilesInsideItsFolder) {
  game::TextLoader load = game::MakeLocalizationFolderLoader(folder_);
  EXPECT_EQ(load(game::LocalizationResourcePath("tr-TR")), "{\"items\": {}}");
  EXPECT_EQ(load("Localization/en-US"), std::nullopt);  // a directory, not a file
  EXPECT_EQ(load("Localization/de-DE"), std::nullopt);
  // tr-TR does exist, so the wrong prefix alone causes the refusal.
  EXPECT_EQ(load("Textures/tr-TR"), std::nullopt);
  EXPECT_EQ(load("tr-TR"), std::nullopt);
  EXPECT_EQ(load("Localization/../outside"), std::nullopt);
  EXPECT_EQ(load("Localization/.."), std::nullopt);
  EXPECT_EQ(load("Localization/"), std::nullopt);
  // The length is given because the view would otherwise end at the zero byte and name the good
  // file: 18 characters, the zero and the x make 20.
  EXPECT_EQ(load(std::string_view("Localization/tr-TR\0x", 20)), std::nullopt);
}

}  // namespace

namespace {

// A device, a pipe or a huge file in place of a text file is refused at once.
TEST_F(FolderLoader, EndlessOrHugeFilesAreRefusedAtOnce) {
  fs::remove_all(folder_ / "en-US.json");
  // Reading /dev/zero never reaches an end, so a loader that read until end of file would not
  // return.
  fs::create_symlink("/dev/zero", folder_ / "en-US.json");
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
  ASSERT_EQ(::mkfifo((folder_ / "de-DE.json").c_str(), 0600), 0);
  { std::ofstream(folder_ / "fr-FR.json") << "{}"; }
  // Grows the two-byte file to 4194304 bytes. The braces above close the stream first, so its
  // buffered text is already on disk.
  fs::resize_file(folder_ / "fr-FR.json", 4 << 20);
  game::TextLoader load = game::MakeLocalizationFolderLoader(folder_);
  for (const char* name : {"Localization/en-US", "Localization/de-DE", "Localization/fr-FR"})
    EXPECT_EQ(load(name), std::nullopt) << name;
}

}  // namespace
