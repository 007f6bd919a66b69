// The save under faults: records that read but lost members or hold
// impossible values, the backup generation, open and read errors that are no
// damage, and links, pipes and devices planted at the save's paths.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/Log.h"
#include "game/SaveFixtures.h"
#include "game/profile/SaveFile.h"
#include "platform/TestTempDir.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace nrbf = platform::nrbf;
using nrbf_test::ReadFixture;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Built from a range, so zero bytes inside a save are kept and the result compares directly with
// what ReadFile returns.
std::string AsText(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

const double kFixtureChips = 1234567.25;

// The fixture's record with another balance: a save the game could write.
PlayerData GoodRecord(double chips) {
  // Goes through the real reader, so every member but the balance holds a value that loads.
  PlayerData d = *PlayerDataFromBytes(ReadFixture("full.dat")).data;
  d.chips = chips;
  return d;
}

// full.dat with one change made to its root record.
std::string FullWith(
    const std::function<void(nrbf::Message&, nrbf::ClassRecord&, nrbf::ClassMetadata&)>& change) {
  nrbf::ReadResult r = nrbf::Read(ReadFixture("full.dat"));
  nrbf::Message m = std::move(*r.message);
  auto& root = std::get<nrbf::ClassRecord>(m.objects[m.rootId]);
  // A copy to edit, put in place of the original once the change is done.
  auto meta = std::make_shared<nrbf::ClassMetadata>(*root.metadata);
  change(m, root, *meta);
  root.metadata = meta;
  return AsText(nrbf::Write(m).bytes);
}

std::size_t IndexOf(const nrbf::ClassMetadata& meta, std::string_view name) {
  // A name that is not found gives the number of members, which the at() calls below reject with
  // an exception instead of touching another member.
  return std::size_t(std::find(meta.memberNames.begin(), meta.memberNames.end(), name) -
                     meta.memberNames.begin());
}

// Changes the value but not the declared type, so it suits only members stored as a double.
std::string WithDouble(std::string_view member, double value) {
  return FullWith([&](nrbf::Message&, nrbf::ClassRecord& root, nrbf::ClassMetadata& meta) {
    root.values.at(IndexOf(meta, member)) = nrbf::Primitive::Double(value);
  });
}

// Collects error lines only, and gives each test a new folder for the save, its backup and the
// copies kept aside.
class SaveFaults : public ::testing::Test {
 protected:
  SaveFaults() {
    engine::SetLogToStderr(false);
    engine::SetLogHook(
        [](bool error, std::string_view line, void* self) {
          if (error) static_cast<SaveFaults*>(self)->errors.emplace_back(line);
        },
        this);
  }
  ~SaveFaults() override {
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }

  fs::path Save() const { return SaveFilePath(dir.path()); }
  fs::path Backup() const { return BackupFilePath(dir.path()); }
  // Finds the copies by the ".damaged-" in their names, whatever surrounds it.
  std::vector<fs::path> KeptAside() const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
    return found;
  }

  TempDir dir;
  std::vector<std::string> errors;
};

struct DamageCase {
  std::string name;
  std::string bytes;
  std::string member;  // the member that was lost
};

// Files the format reader still accepts, so the damage shows only when members are looked up or
// their values checked. The first three break the chips member itself, by name, presence or type;
// the others leave the layout whole and store a value that cannot be right.
std::vector<DamageCase> ParseableDamage() {
  const double inf = std::numeric_limits<double>::infinity();
  return {
      {"member renamed", FullWith([](nrbf::Message&, nrbf::ClassRecord&, nrbf::ClassMetadata& meta) {
         meta.memberNames.at(IndexOf(meta, "chips")) = "chipz";
       }),
       "chips"},
      {"member missing", FullWith([](nrbf::Message&, nrbf::ClassRecord& root, nrbf::ClassMetadata& meta) {
         // Looked up before the name is erased. Names, types and values are parallel lists, so the
         // same position has to leave all three, or each later member would be read with its
         // neighbour's value.
         const std::size_t at = IndexOf(meta, "chips");
         meta.memberNames.erase(meta.memberNames.begin() + long(at));
         meta.memberTypes.erase(meta.memberTypes.begin() + long(at));
         root.values.erase(root.values.begin() + long(at));
       }),
       "chips"},
      {"wrong type", FullWith([](nrbf::Message&, nrbf::ClassRecord& root, nrbf::ClassMetadata& meta) {
         const std::size_t at = IndexOf(meta, "chips");
         // Type and value change together: a Single declared as a Double would spoil the bytes
         // that follow, not just this member.
         meta.memberTypes.at(at) = nrbf::MemberType::Of(nrbf::PrimitiveType::Single);
         root.values.at(at) = nrbf::Primitive::Single(5);
       }),
       "chips"},
      {"negative chips", WithDouble("chips", -5), "chips"},
      {"NaN chips", WithDouble("chips", std::nan("")), "chips"},
      {"infinite chips", WithDouble("chips", inf), "chips"},
      {"play time beyond 64-bit seconds", WithDouble("totalPlayTimeFloat", 1e30), "totalPlayTimeFloat"},
  };
}

TEST_F(SaveFaults, RecordThatLostMembersIsKeptAsideAndTheBackupLoaded) {
  const std::string good = AsText(ReadFixture("full.dat"));
  for (const bool withBackup : {true, false}) {
    for (const DamageCase& c : ParseableDamage()) {
      SCOPED_TRACE(c.name + (withBackup ? " with a backup" : " without a backup"));
      // Starts each case from an empty folder, so a copy kept aside by the case before cannot be
      // mistaken for this one's.
      fs::remove_all(dir.path());
      fs::create_directories(dir.path());
      WriteFile(Save(), c.bytes);
      if (withBackup) WriteFile(Backup(), good);

      SaveFileReadResult read = ReadSaveFile(dir.path());
      ASSERT_EQ(read.state, SaveFileState::Loaded);
      // The state is Loaded either way. With a backup its record is used whole; without one the
      // damaged record's remaining members are used.
      EXPECT_EQ(read.fromBackup, withBackup);
      // The original is kept aside, and nothing was overwritten.
      ASSERT_FALSE(read.keptAs.empty());
      EXPECT_EQ(ReadFile(read.keptAs), c.bytes);
      // The original is copied aside, not moved: the save's own path still holds the damaged bytes
      // until the next save.
      EXPECT_EQ(ReadFile(Save()), c.bytes);
      EXPECT_FALSE(errors.empty());
      if (withBackup) {
        EXPECT_EQ(read.data.chips, kFixtureChips);
        EXPECT_EQ(ReadFile(Backup()), good);
      } else {
        // Names the lost member, so the caller can keep the profile's own value instead of the
        // zero in the record.
        EXPECT_NE(std::find(read.defaulted.begin(), read.defaulted.end(), c.member), read.defaulted.end());
      }

      // The next save replaces the damaged save but never makes it the backup.
      PlayerData next = read.data;
      // A balance found in neither the fixture nor the damaged files, so the last read below can
      // only have come from this write.
      next.chips = 42;
      ASSERT_TRUE(WriteSaveFile(dir.path(), next));
      EXPECT_EQ(ReadFile(read.keptAs), c.bytes);
      if (withBackup) {
        EXPECT_EQ(ReadFile(Backup()), good);
      } else {
        // The damaged file was the previous save, and it must not become a backup that a later
        // launch would rely on.
        EXPECT_FALSE(fs::exists(Backup()));
      }
      EXPECT_EQ(ReadSaveFile(dir.path()).data.chips, 42);
      // Otherwise the errors of this case would satisfy the check in the next one.
      errors.clear();
    }
  }
}

TEST_F(SaveFaults, OlderLayoutAndExtraMembersLoadTheirOwnValues) {
  for (const std::string name : {"old-layout", "extra-member"}) {
    SCOPED_TRACE(name);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    const std::string bytes = AsText(ReadFixture(name + ".dat"));
    WriteFile(Save(), bytes);
    WriteFile(Backup(), AsText(PlayerDataToBytes(PlayerData{})));  // a backup with other values
    SaveFileReadResult read = ReadSaveFile(dir.path());
    ASSERT_EQ(read.state, SaveFileState::Loaded);
    // A member the older layout never had is no sign of damage, so the good backup beside it must
    // not win.
    EXPECT_FALSE(read.fromBackup);
    EXPECT_EQ(read.data.chips, kFixtureChips);
    // What the next save drops (the old layout, the extra member) is kept.
    ASSERT_FALSE(read.keptAs.empty());
    EXPECT_EQ(ReadFile(read.keptAs), bytes);
    // The first error is added to the message only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
}

TEST_F(SaveFaults, UnreadableSaveLoadsTheBackup) {
  const std::string good = AsText(ReadFixture("full.dat"));
  // One file that is no record at all and one of zero length; both must fall back to the backup.
  for (const std::string& bytes : {std::string("garbage"), std::string()}) {
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    WriteFile(Save(), bytes);
    WriteFile(Backup(), good);
    SaveFileReadResult read = ReadSaveFile(dir.path());
    ASSERT_EQ(read.state, SaveFileState::Loaded);
    EXPECT_TRUE(read.fromBackup);
    EXPECT_EQ(read.data.chips, kFixtureChips);
    // Even the empty file is kept aside.
    EXPECT_EQ(ReadFile(read.keptAs), bytes);
  }
  // A backup that is no good save either: a first launch, both kept.
  fs::remove(Save());
  WriteFile(Save(), "garbage");
  WriteFile(Backup(), "also garbage");
  SaveFileReadResult read = ReadSaveFile(dir.path());
  // Neither file yields a record, so the state is Damaged, not Loaded with defaults.
  EXPECT_EQ(read.state, SaveFileState::Damaged);
  EXPECT_EQ(ReadFile(Backup()), "also garbage");
}

// The saves run 1, 2, 2. The first has nothing before it and leaves no backup, the second moves 1
// there, and the third equals the current save, so 1 stays. Without that last rule two equal saves
// in a row would push out the only older balance.
TEST_F(SaveFaults, EachSaveKeepsThePreviousGoodOneAsTheBackup) {
  ASSERT_TRUE(WriteSaveFile(dir.path(), GoodRecord(1)));
  EXPECT_FALSE(fs::exists(Backup()));
  ASSERT_TRUE(WriteSaveFile(dir.path(), GoodRecord(2)));
  ASSERT_TRUE(WriteSaveFile(dir.path(), GoodRecord(2)));  // the same again keeps the older generation
  EXPECT_EQ(ReadFile(Backup()), AsText(PlayerDataToBytes(GoodRecord(1))));
  // A save gone missing meanwhile is found in the backup.
  fs::remove(Save());
  SaveFileReadResult read = ReadSaveFile(dir.path());
  ASSERT_EQ(read.state, SaveFileState::Loaded);
  EXPECT_TRUE(read.fromBackup);
  // The older balance, 1 and not 2: falling back costs whatever was saved since.
  EXPECT_EQ(read.data.chips, 1);
}

// An open or a read that fails for any reason but a missing file is no
// damage: the save stays exactly where it is, and the next launch reads it.
TEST_F(SaveFaults, OpenAndReadErrorsLeaveTheSaveInPlace) {
  const std::string good = AsText(ReadFixture("full.dat"));
  WriteFile(Save(), good);
  struct Case {
    const char* call;
    int error;
  };
  const std::vector<Case> cases = {
      {"open", EACCES}, {"open", EPERM}, {"open", EIO}, {"open", EMFILE}, {"open", ENFILE}, {"open", ENOMEM},
      {"open", EINTR},  {"open", ELOOP}, {"read", EIO}, {"read", ENOMEM}, {"read", EINTR},  {"read", EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::strerror(c.error));
    // Starts from the real calls for each case, so only the one named there fails.
    platform::FileCalls calls = platform::SystemFileCalls();
    const int error = c.error;
    if (std::string(c.call) == "open") {
      // Fails the way the system call does, with -1 and errno set. It does so on every attempt, so
      // with EINTR a reader that retried without limit would never return.
      calls.open = [error](const char*, int, mode_t) {
        errno = error;
        return -1;
      };
    } else {
      calls.read = [error](int, void*, std::size_t) -> ssize_t {
        errno = error;
        return -1;
      };
    }
    errors.clear();
    SaveFileReadResult read = ReadSaveFile(dir.path(), calls);
    EXPECT_EQ(read.state, SaveFileState::Unreadable);
    // The two answers protect the file together: the run may not write over a save it could not
    // read, and the player is not treated as new.
    EXPECT_FALSE(read.MaySave());
    EXPECT_FALSE(read.StartAsFirstLaunch());
    // The cause is passed on unchanged, so the caller can tell one failure from another.
    EXPECT_EQ(read.errorNumber, c.error);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ReadFile(Save()), good);
    // Keeping a copy aside is for damage, and nothing here shows that the contents are bad.
    EXPECT_TRUE(KeptAside().empty());
  }
  // With the real calls again the same file loads, so the failed attempts left nothing behind that
  // blocks it.
  SaveFileReadResult next = ReadSaveFile(dir.path());
  ASSERT_EQ(next.state, SaveFileState::Loaded);
  EXPECT_EQ(next.data.chips, kFixtureChips);
}

// A pipe, a device or a folder at the save's path is refused at once, never
// waited on, and moved aside; links planted at the paths a save writes are
// replaced, never written through.
TEST_F(SaveFaults, PipesDevicesAndLinksAtTheSavePaths) {
  const std::string good = AsText(ReadFixture("full.dat"));
  // An ordinary open of a pipe waits for a writer, and /dev/zero never reaches an end, so a reader
  // that took either for a file would hang this test.
  const std::vector<std::pair<std::string, std::function<void()>>> odd = {
      {"pipe", [&] { ASSERT_EQ(::mkfifo(Save().c_str(), 0600), 0); }},
      {"link to a device", [&] { fs::create_symlink("/dev/zero", Save()); }},
      {"folder", [&] { fs::create_directory(Save()); }},
  };
  for (const auto& [name, plant] : odd) {
    SCOPED_TRACE(name);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    // The odd entry takes the save's path while a good backup lies beside it, so the load has
    // something to fall back on.
    plant();
    WriteFile(Backup(), good);
    SaveFileReadResult read = ReadSaveFile(dir.path());
    ASSERT_EQ(read.state, SaveFileState::Loaded);
    EXPECT_TRUE(read.fromBackup);
    // Looks at the entry itself: following the link would report on the device, not on whether the
    // link was moved away.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Save())));
    EXPECT_FALSE(read.keptAs.empty());
  }

  const fs::path victim = dir.path() / "victim";
  // The paths a save writes besides the save itself: its temporary file, the backup and the
  // backup's temporary file.
  const std::vector<fs::path> linkPaths = {platform::TemporaryFor(Save()), Backup(),
                                           platform::TemporaryFor(Backup())};
  for (const fs::path& link : linkPaths) {
    SCOPED_TRACE(link.filename().string());
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    // Shares the folder with the save and is written anew each round, since the folder was just
    // emptied.
    WriteFile(victim, "not yours");
    WriteFile(Save(), good);
    fs::create_symlink(victim, link);
    // The balance differs from the existing save's, so the backup is written too. An equal record
    // would leave the backup's paths untouched and prove nothing about the links there.
    ASSERT_TRUE(WriteSaveFile(dir.path(), GoodRecord(7)));
    // Writing through the link would have changed this file.
    EXPECT_EQ(ReadFile(victim), "not yours");
    EXPECT_EQ(ReadSaveFile(dir.path()).data.chips, 7);
  }
}

}  // namespace
}  // namespace game
