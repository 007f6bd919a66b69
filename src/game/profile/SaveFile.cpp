#include "game/profile/SaveFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "game/profile/DateTime.h"
#include "game/profile/ProfileRecord.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The oldest layout the game reads holds the first 18 members (up to `time`);
// later layouts add members at the end only.
constexpr std::size_t kOldestLayoutMembers = 18;

std::string Quoted(const fs::path& path) {
  std::string text(1, '"');
  text += path.native();
  text += '"';
  return text;
}

std::string LastError() { return std::strerror(errno); }

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// What a file's bytes are worth as a save.
struct Verdict {
  PlayerDataReadResult read;
  std::vector<std::string> defaulted;  // taken from a new record's values
  std::vector<std::string> lost;       // of those, the ones a good save of this game would have had

  bool Parsed() const { return read.ok(); }
  bool Whole() const { return Parsed() && defaulted.empty() && read.unknown.empty(); }
  bool Usable() const { return Parsed() && lost.empty(); }
};

// Absent members are those of an older layout when they are all at the end
// and the oldest layout's members are there.
bool OlderLayout(const std::vector<std::string>& absent) {
  std::vector<std::string> order;
  const PlayerData fresh;
  ForEachPlayerDataMember(fresh, [&](std::string_view name, const auto&) { order.emplace_back(name); });
  const std::size_t present = order.size() - absent.size();
  if (present < kOldestLayoutMembers) return false;
  return std::equal(absent.begin(), absent.end(), order.begin() + long(present));
}

Verdict Examine(const std::string& bytes) {
  Verdict v;
  v.read = PlayerDataFromBytes(AsBytes(bytes));
  if (!v.read.ok()) return v;
  const std::vector<std::string>& absent = v.read.absent;
  const std::vector<std::string> implausible = ImplausibleMembers(*v.read.data, absent);
  const bool older = OlderLayout(absent);
  v.defaulted = absent;
  v.defaulted.insert(v.defaulted.end(), v.read.mistyped.begin(), v.read.mistyped.end());
  v.defaulted.insert(v.defaulted.end(), implausible.begin(), implausible.end());
  if (!older) v.lost = absent;
  v.lost.insert(v.lost.end(), v.read.mistyped.begin(), v.read.mistyped.end());
  v.lost.insert(v.lost.end(), implausible.begin(), implausible.end());
  return v;
}

// Renames without replacing what is already there.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  // The file system cannot refuse to replace; check first (nothing else writes here).
  std::error_code ec;
  if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// A second name for the file's contents that never replaces anything: a hard
// link (the save is only ever replaced by a rename, so the linked contents
// never change), else a new file with the same bytes.
bool CopyNoReplace(const fs::path& from, const fs::path& to, const std::string& bytes) {
  if (::link(from.c_str(), to.c_str()) == 0) return true;
  if (errno == EEXIST) return false;
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = platform::WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  ::close(fd);
  if (!ok) {
    ::unlink(to.c_str());
    errno = savedErrno == EEXIST ? EIO : savedErrno;
  }
  return ok;
}

// Keeps the file aside under a name with the current local time: moved away
// (`bytes` null) or copied.
fs::path KeepAside(const fs::path& file, const std::string* bytes) {
  const CivilTime now = ToCivil(LocalNow());
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  const std::string base = file.string() + stamp;
  for (int n = 1; n <= 1000; ++n) {
    const fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (bytes ? CopyNoReplace(file, target, *bytes) : RenameNoReplace(file, target)) return target;
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  engine::LogError("save: cannot keep the save file " + Quoted(file) + " aside: " + LastError());
  return {};
}

void RemoveLeftoverTemporary(const fs::path& file) {
  const fs::path tmp = platform::TemporaryFor(file);
  if (::unlink(tmp.c_str()) == 0) {
    engine::LogInfo("save: removed " + Quoted(tmp) + " left by a save that did not finish");
  }
}

// The backup's record when it is a good save.
std::optional<PlayerData> ReadBackup(const fs::path& folder, const platform::FileCalls& calls,
                                     std::vector<std::string>& defaulted) {
  const fs::path backup = BackupFilePath(folder);
  const platform::FileRead read = platform::ReadRegularFile(backup, kMaxSaveFileBytes, calls);
  if (read.status == platform::FileReadStatus::Missing) return std::nullopt;
  if (read.status == platform::FileReadStatus::Read) {
    Verdict v = Examine(read.bytes);
    if (v.Usable()) {
      defaulted = v.defaulted;
      return std::move(*v.read.data);
    }
  }
  engine::LogError("save: the backup " + Quoted(backup) + " is no good save either" +
                   (read.error.empty() ? std::string() : " (" + read.error + ")"));
  return std::nullopt;
}

// Before a save replaces the file: the file becomes the backup when it is a
// good save unlike the new one (an identical one would push out an older,
// different generation). Failing here costs the backup only, never the save.
void KeepBackup(const fs::path& folder, const std::vector<std::uint8_t>& next) {
  const fs::path save = SaveFilePath(folder);
  const platform::FileRead current = platform::ReadRegularFile(save, kMaxSaveFileBytes);
  if (current.status != platform::FileReadStatus::Read) return;
  if (std::equal(current.bytes.begin(), current.bytes.end(), next.begin(), next.end(),
                 [](char a, std::uint8_t b) { return std::uint8_t(a) == b; }))
    return;
  if (!Examine(current.bytes).Usable()) return;  // a damaged save never replaces a good backup
  const fs::path backup = BackupFilePath(folder);
  const fs::path linkTmp = platform::TemporaryFor(backup);
  ::unlink(linkTmp.c_str());
  if (::link(save.c_str(), linkTmp.c_str()) == 0) {
    if (::rename(linkTmp.c_str(), backup.c_str()) == 0) return;
    ::unlink(linkTmp.c_str());
  }
  std::string error;
  if (!platform::WriteFileAtomically(backup, current.bytes, error))
    engine::LogError("save: the backup cannot be kept: " + error);
}

}  // namespace

fs::path SaveFilePath(const fs::path& folder) { return folder / kSaveFileName; }

fs::path BackupFilePath(const fs::path& folder) { return folder / (std::string(kSaveFileName) + ".bak"); }

bool WriteSaveFile(const fs::path& folder, const PlayerData& data, int* errorNumber) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    if (errorNumber) *errorNumber = ec.value();
    engine::LogError("save: cannot create the folder " + Quoted(folder) + ": " + ec.message());
    return false;
  }
  const std::vector<std::uint8_t> bytes = PlayerDataToBytes(data);
  if (bytes.empty()) {  // already logged
    if (errorNumber) *errorNumber = EINVAL;
    return false;
  }
  std::string error;
  const bool written = platform::WriteFileAtomically(
      SaveFilePath(folder), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
      error, errorNumber, [&] { KeepBackup(folder, bytes); });
  if (!written) engine::LogError("save: " + error + "; the previous save is unchanged");
  return written;
}

SaveFileReadResult ReadSaveFile(const fs::path& folder, const platform::FileCalls& calls) {
  SaveFileReadResult result;
  const fs::path file = SaveFilePath(folder);
  RemoveLeftoverTemporary(file);
  RemoveLeftoverTemporary(BackupFilePath(folder));

  auto fromBackup = [&]() {
    std::vector<std::string> defaulted;
    std::optional<PlayerData> backup = ReadBackup(folder, calls, defaulted);
    if (!backup) return false;
    result.state = SaveFileState::Loaded;
    result.fromBackup = true;
    result.data = std::move(*backup);
    result.defaulted = std::move(defaulted);
    return true;
  };

  const platform::FileRead read = platform::ReadRegularFile(file, kMaxSaveFileBytes, calls);
  switch (read.status) {
    case platform::FileReadStatus::Failed:
      // Not damage: the file may be perfectly good once the error passes.
      result.state = SaveFileState::Unreadable;
      result.error = read.error;
      result.errorNumber = read.errorNumber;
      engine::LogError("save: " + Quoted(file) + " " + read.error +
                       "; it is left as it is, and this run will not save over it");
      return result;
    case platform::FileReadStatus::Missing:
      if (fromBackup()) {
        engine::LogError("save: no save file at " + Quoted(file) + ", but a good backup: loading " +
                         Quoted(BackupFilePath(folder)));
        return result;
      }
      engine::LogInfo("save: no save file at " + Quoted(file));
      result.state = SaveFileState::Missing;
      return result;
    case platform::FileReadStatus::Malformed:
    case platform::FileReadStatus::Read:
      break;
  }

  Verdict v;
  if (read.status == platform::FileReadStatus::Read) v = Examine(read.bytes);
  if (!v.Parsed()) {
    const std::string error = read.status == platform::FileReadStatus::Read ? v.read.error : read.error;
    result.keptAs = KeepAside(file, nullptr);
    result.originalNotKept = result.keptAs.empty();
    const std::string kept = result.keptAs.empty() ? std::string() : "; kept as " + Quoted(result.keptAs);
    if (fromBackup()) {
      engine::LogError("save: " + Quoted(file) + " is not a readable save (" + error + ")" + kept +
                       "; loading the backup " + Quoted(BackupFilePath(folder)));
      return result;
    }
    result.state = SaveFileState::Damaged;
    engine::LogError("save: " + Quoted(file) + " is not a readable save (" + error + ")" + kept +
                     "; starting as a first launch");
    return result;
  }

  for (const std::string& member : v.read.skipped) engine::LogInfo("save: skipped member " + member);
  if (v.read.trailingBytes > 0) {
    engine::LogInfo("save: ignored " + std::to_string(v.read.trailingBytes) + " bytes after the record");
  }
  if (!v.Whole()) {
    // What a later save would drop or replace is kept, before anything can.
    result.keptAs = KeepAside(file, &read.bytes);
    result.originalNotKept = result.keptAs.empty();
    const std::string kept =
        result.keptAs.empty() ? std::string() : "; the original is kept as " + Quoted(result.keptAs);
    if (!v.lost.empty() && fromBackup()) {
      engine::LogError("save: " + Quoted(file) + " lost members (" + Joined(v.lost) + ")" + kept +
                       "; loading the backup " + Quoted(BackupFilePath(folder)));
      return result;
    }
    const std::string line = "save: members taken from defaults: " +
                             (v.defaulted.empty() ? std::string("none") : Joined(v.defaulted)) + kept;
    if (!v.lost.empty()) {
      engine::LogError(line);
    } else {
      engine::LogInfo(line);
    }
  }
  result.state = SaveFileState::Loaded;
  result.defaulted = std::move(v.defaulted);
  result.data = std::move(*v.read.data);
  return result;
}

}  // namespace game
