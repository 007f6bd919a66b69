/*
 * Writes, damages and reads back a player's save in a throwaway folder, checking the bytes on disk
 * as well as the state reported. A write goes to a temporary that then takes the save's place,
 * with the earlier save kept as a backup; a read loads the save or moves a damaged one aside and
 * reports where it went. The fixture gives each test its own empty folder and collects the error
 * lines logged meanwhile. Writes that must die or fail half way run in a forked child, so the
 * parent can inspect what is left on disk.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "engine/Log.h"
#include "game/SaveFixtures.h"
#include "game/profile/SaveFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nrbf_test::Bytes;
using nrbf_test::ReadFixture;

std::vector<std::uint8_t> FileBytes(const fs::path& path) {
  // A file that cannot be opened reads as no bytes, so a missing file and an empty one look the
  // same here; tests that care check existence separately.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's inside this very string, so it has to be a writable copy, and
    // folder is set only after the call succeeds.
    std::string pattern = (fs::temp_directory_path() / "bj-save-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    folder = pattern;
    engine::SetLogToStderr(false);
    // The hook's lambda captures nothing; the fixture travels through the self pointer instead.
    // Only error lines are kept, so other log output cannot upset the counts.
    engine::SetLogHook(
        [](bool error, std::string_view line, void* self) {
          if (error) static_cast<SaveFile*>(self)->errors.emplace_back(line);
        },
        this);
  }
  void TearDown() override {
    // The hook holds a pointer to this fixture and has to go before the fixture is destroyed.
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
    fs::remove_all(folder);
  }

  fs::path Save() const { return folder / "playerInfo.dat"; }
  fs::path Temporary() const { return folder / "playerInfo.dat.tmp"; }

  // Files in the folder other than the save itself.
  std::vector<fs::path> Others() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path() != Save()) found.push_back(entry.path());
    }
    // Directory iteration has no defined order, so sorting is what makes comparison with a fixed
    // list possible.
    std::sort(found.begin(), found.end());
    return found;
  }

  // Runs `body` in a child process, with writes to files capped at `limit`
  // bytes; returns the child's wait status.
  static int InChildWithFileLimit(rlim_t limit, bool ignoreSignal, const std::function<int()>& body) {
    // The limits are set after the fork because they last for the life of a process and would
    // otherwise hit the later tests too. The child works on a copy of memory: what body changes in
    // the fixture is lost to the parent, and only files and the wait status come back. _exit ends
    // it without running the test program's exit handlers.
    const pid_t pid = ::fork();
    if (pid == 0) {
      rlimit none{0, 0};
      ::setrlimit(RLIMIT_CORE, &none);
      // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write return an
      // error instead, which is how one helper serves both the killed and the failed save.
      if (ignoreSignal) ::signal(SIGXFSZ, SIG_IGN);
      rlimit cap{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &cap);
      ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }

  fs::path folder;
  std::vector<std::string> errors;
};

TEST_F(SaveFile, NoFileIsAFirstLaunch) {
  SaveFileReadResult read = ReadSaveFile(folder);
  EXPECT_EQ(read.state, SaveFileState::Missing);
  EXPECT_TRUE(read.StartAsFirstLaunch());
  EXPECT_TRUE(Others().empty());
  EXPECT_TRUE(errors.empty());
  // A folder that does not exist counts as a first launch too, not as an error.
  EXPECT_EQ(ReadSaveFile(folder / "not-created-yet").state, SaveFileState::Missing);
}

TEST_F(SaveFile, WriteThenReadGivesTheRecordBack) {
  const PlayerData first = *PlayerDataFromBytes(ReadFixture("full.dat")).data;
  PlayerData second = first;
  second.chips = 5;
  second.character = "b2";
  ASSERT_TRUE(WriteSaveFile(folder, first));
  ASSERT_TRUE(WriteSaveFile(folder, second));  // replaces the first, which becomes the backup
  EXPECT_EQ(FileBytes(Save()), PlayerDataToBytes(second));
  // Comparing the whole list also shows that no temporary stays behind after a successful write.
  EXPECT_EQ(Others(), std::vector<fs::path>{BackupFilePath(folder)});
  EXPECT_EQ(FileBytes(BackupFilePath(folder)), PlayerDataToBytes(first));

  SaveFileReadResult read = ReadSaveFile(folder);
  ASSERT_EQ(read.state, SaveFileState::Loaded);
  EXPECT_FALSE(read.StartAsFirstLaunch());
  EXPECT_EQ(read.data, second);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFile, WritingCreatesTheFolder) {
  // Two levels are missing, so creating just the last one would not be enough.
  const fs::path nested = folder / "a" / "b";
  ASSERT_TRUE(WriteSaveFile(nested, PlayerData{}));
  EXPECT_EQ(ReadSaveFile(nested).state, SaveFileState::Loaded);
}

TEST_F(SaveFile, LoadsOlderAndForeignLayouts) {
  for (const std::string& name : nrbf_test::FixtureNames()) {
    WriteBytes(Save(), ReadFixture(name + ".dat"));
    EXPECT_EQ(ReadSaveFile(folder).state, SaveFileState::Loaded) << name;
  }
  auto padded = ReadFixture("full.dat");
  padded.resize(padded.size() + 100, 0);  // bytes after the message's end are ignored
  WriteBytes(Save(), padded);
  EXPECT_EQ(ReadSaveFile(folder).state, SaveFileState::Loaded);
  // The message after << is evaluated only when the check fails, and then the list has a first
  // entry.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SaveFile, DamagedFilesAreKeptAsideAndTheGameStartsAfresh) {
  const auto full = ReadFixture("full.dat");
  auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(full.begin(), full.begin() + long(n)); };
  // Overwrites bytes in place, so the length stays that of full.dat. The offsets used below are
  // positions in that fixture and must be worked out again if it changes. As an example, FF FF FF
  // 7F read as a little-endian 32-bit count is 2147483647, far more than the file could hold.
  auto patched = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
    auto b = full;
    std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
    return b;
  };
  Bytes deep;
  deep.header().library(2, "Lib");
  // Each pass opens an object whose single member is the next object, giving 50,000 levels. A
  // reader that recursed once per level without a bound could run out of stack.
  for (int k = 1; k <= 50000; ++k) deep.u8(5).i32(k).str("N").i32(1).str("n").u8(2).i32(2);
  deep.u8(10).end();
  Bytes arrayRoot;
  arrayRoot.header().u8(15).i32(1).i32(2).u8(8).i32(1).i32(2).end();
  auto huge = full;
  // One byte over the limit. Trailing zeros are otherwise ignored, as the padded file in the
  // previous test shows, so size alone is the reason for refusal.
  huge.resize(kMaxSaveFileBytes + 1, 0);

  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"cut after the header", cut(17)},
      {"cut after the library", cut(89)},
      {"cut before the first string", cut(0x21E)},
      {"cut after the first string", cut(0x226)},
      {"cut before totalTime", cut(0x25A)},
      {"cut before the statArray reference", cut(0x26B)},
      {"cut before versionControl", cut(0x270)},
      {"cut after versionControl", cut(0x277)},
      {"cut before the array", cut(0x283)},
      {"cut before the null run", cut(0x2A0)},
      {"cut before the message end", cut(0x2A2)},
      {"another root class", patched(0x68, {'x'})},
      {"an array as root", arrayRoot.b},
      {"absurd string length", patched(0x5E, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
      {"absurd member count", patched(0x69, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"absurd array length", patched(0x28D, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"deep nesting", deep.b},
      {"larger than any save", huge},
      {"text", {'s', 'a', 'v', 'e', '\n'}},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    // The check below wants exactly one error for each case, so earlier ones must not add up.
    errors.clear();
    WriteBytes(Save(), bytes);
    SaveFileReadResult read = ReadSaveFile(folder);
    EXPECT_EQ(read.state, SaveFileState::Damaged);
    EXPECT_TRUE(read.StartAsFirstLaunch());
    EXPECT_EQ(errors.size(), 1u);
    // The damaged file is moved, not copied: its old name has to be free afterwards.
    EXPECT_FALSE(fs::exists(Save()));
    ASSERT_FALSE(read.keptAs.empty());
    EXPECT_EQ(read.keptAs.parent_path(), folder);
    EXPECT_EQ(read.keptAs.filename().string().rfind("playerInfo.dat.damaged-", 0), 0u);
    EXPECT_EQ(FileBytes(read.keptAs), bytes);
    fs::remove(read.keptAs);
  }
}

TEST_F(SaveFile, EveryTruncationOfASaveIsKeptAside) {
  const auto full = ReadFixture("full.dat");
  // Stops one byte short of the full length, since the complete file would load.
  for (std::size_t n = 0; n < full.size(); ++n) {
    WriteBytes(Save(), std::vector<std::uint8_t>(full.begin(), full.begin() + long(n)));
    SaveFileReadResult read = ReadSaveFile(folder);
    ASSERT_EQ(read.state, SaveFileState::Damaged) << n;
    ASSERT_FALSE(read.keptAs.empty()) << n;
    fs::remove(read.keptAs);
  }
}

TEST_F(SaveFile, KeptFilesAreNeverReplaced) {
  // Contents and lengths all differ, so a kept file overwritten by a later one would show up in
  // the comparison. The three reads follow each other at once, so the names must differ even then.
  const std::vector<std::vector<std::uint8_t>> damaged = {{1}, {2, 2}, {3, 3, 3}};
  std::vector<fs::path> kept;
  for (const auto& bytes : damaged) {
    WriteBytes(Save(), bytes);
    kept.push_back(ReadSaveFile(folder).keptAs);
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(FileBytes(kept[i]), damaged[i]) << kept[i];
  EXPECT_EQ(Others().size(), 3u);
  // The next launch finds no save and starts as a first launch.
  EXPECT_EQ(ReadSaveFile(folder).state, SaveFileState::Missing);
}

TEST_F(SaveFile, DirectoryInPlaceOfTheSaveIsMovedAside) {
  fs::create_directory(Save());
  SaveFileReadResult read = ReadSaveFile(folder);
  EXPECT_EQ(read.state, SaveFileState::Damaged);
  EXPECT_TRUE(fs::is_directory(read.keptAs));
  // With the directory out of the way, a file can take the save's name again.
  EXPECT_TRUE(WriteSaveFile(folder, PlayerData{}));
}

TEST_F(SaveFile, SaveKilledHalfWayLeavesThePreviousSave) {
  const auto previous = ReadFixture("full.dat");
  WriteBytes(Save(), previous);
  // Only chips differs between the two records, so its value tells which save was loaded:
  // 1234567.25 for the previous one, 1 for the next.
  PlayerData next = *PlayerDataFromBytes(previous).data;
  next.chips = 1;

  // The write of the temporary goes past the file-size limit: the kernel
  // kills the process there, as a power cut or a kill would stop it.
  const int status = InChildWithFileLimit(300, false, [&] { return WriteSaveFile(folder, next) ? 0 : 1; });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(FileBytes(Save()), previous);
  // Exactly 300 bytes shows that the child died in the middle of writing the temporary, not before
  // it began.
  EXPECT_EQ(fs::file_size(Temporary()), 300u);  // the partial temporary

  SaveFileReadResult read = ReadSaveFile(folder);
  ASSERT_EQ(read.state, SaveFileState::Loaded);
  EXPECT_EQ(read.data.chips, 1234567.25);
  EXPECT_FALSE(fs::exists(Temporary()));  // cleaned up by the load
  ASSERT_TRUE(WriteSaveFile(folder, next));
  EXPECT_EQ(ReadSaveFile(folder).data.chips, 1);
}

TEST_F(SaveFile, FailedWriteIsReportedAndLeavesThePreviousSave) {
  const auto previous = ReadFixture("full.dat");
  WriteBytes(Save(), previous);
  // The default record must take more than 300 bytes when written, or the write in the child would
  // succeed.
  const PlayerData next;

  // A full disk: writes beyond the limit fail with an error.
  const int status = InChildWithFileLimit(300, true, [&] {
    // This runs in the child and reads the child's copy of errors; the parent's list stays empty.
    // Exit code 0 means the write returned false and logged one error.
    const bool ok = WriteSaveFile(folder, next);
    return !ok && errors.size() == 1 ? 0 : 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure was not reported, or not logged once";
  EXPECT_EQ(FileBytes(Save()), previous);
  // Unlike a killed process, a failed write gets to remove its own temporary.
  EXPECT_TRUE(Others().empty());
}

TEST_F(SaveFile, FailedRenameOrTemporaryLeavesThePreviousSave) {
  // The save is a folder with content, which a file cannot replace.
  fs::create_directories(Save() / "inside");
  // All three obstacles here are files or folders in the way, not missing permissions, so they
  // also hold when the tests run as root.
  EXPECT_FALSE(WriteSaveFile(folder, PlayerData{}));
  EXPECT_TRUE(fs::is_directory(Save() / "inside"));
  EXPECT_FALSE(fs::exists(Temporary()));
  EXPECT_EQ(errors.size(), 1u);
  fs::remove_all(Save());

  // The temporary cannot be created.
  const auto previous = ReadFixture("full.dat");
  WriteBytes(Save(), previous);
  // A folder with content can neither be opened for writing nor deleted by a plain remove.
  fs::create_directories(Temporary() / "inside");
  errors.clear();
  EXPECT_FALSE(WriteSaveFile(folder, PlayerData{}));
  EXPECT_EQ(FileBytes(Save()), previous);
  EXPECT_EQ(errors.size(), 1u);

  // The folder cannot be created.
  WriteBytes(folder / "plain-file", {1});
  errors.clear();
  // The path leads through a regular file, so no folder can be made below it.
  EXPECT_FALSE(WriteSaveFile(folder / "plain-file" / "data", PlayerData{}));
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace game
