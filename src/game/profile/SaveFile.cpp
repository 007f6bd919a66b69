#include "game/profile/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "game/profile/DateTime.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) {
  std::string text(1, '"');
  text += path.native();
  text += '"';
  return text;
}

std::string LastError() { return std::strerror(errno); }

fs::path TemporaryFor(const fs::path& file) {
  fs::path tmp = file;
  tmp += ".tmp";
  return tmp;
}

fs::path FolderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += std::size_t(n);
  }
  return true;
}

// Makes a finished rename survive a power cut. File systems that cannot sync
// a folder say so with EINVAL; there is nothing more to do on those.
bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  const int savedErrno = errno;
  ::close(fd);
  errno = savedErrno;
  return ok;
}

enum class ReadOutcome { Read, Missing, Failed };

ReadOutcome ReadWholeFile(const fs::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::Missing;
    error = "cannot open: " + LastError();
    return ReadOutcome::Failed;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "not a regular file";
    ::close(fd);
    return ReadOutcome::Failed;
  }
  const std::string tooLarge = "larger than " + std::to_string(kMaxSaveFileBytes) + " bytes";
  if (std::uint64_t(info.st_size) > kMaxSaveFileBytes) {
    error = tooLarge;
    ::close(fd);
    return ReadOutcome::Failed;
  }
  bytes.clear();
  bytes.reserve(std::size_t(info.st_size));
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = "cannot read: " + LastError();
      ::close(fd);
      return ReadOutcome::Failed;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (bytes.size() > kMaxSaveFileBytes) {  // grew while being read
      error = tooLarge;
      ::close(fd);
      return ReadOutcome::Failed;
    }
  }
  ::close(fd);
  return ReadOutcome::Read;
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

// Moves a damaged save aside under a name with the current local time.
fs::path KeepAside(const fs::path& file) {
  const CivilTime now = ToCivil(LocalNow());
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  const std::string base = file.string() + stamp;
  for (int n = 1; n <= 1000; ++n) {
    const fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (RenameNoReplace(file, target)) return target;
    if (errno != EEXIST && errno != ENOTEMPTY) break;
  }
  engine::LogError("save: cannot move the damaged save file " + Quoted(file) + " aside: " + LastError());
  return {};
}

void RemoveLeftoverTemporary(const fs::path& file) {
  const fs::path tmp = TemporaryFor(file);
  if (::unlink(tmp.c_str()) == 0) {
    engine::LogInfo("save: removed " + Quoted(tmp) + " left by a save that did not finish");
  }
}

}  // namespace

fs::path SaveFilePath(const fs::path& folder) { return folder / kSaveFileName; }

bool WriteFileAtomically(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const fs::path tmp = TemporaryFor(file);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    engine::LogError("save: cannot create " + Quoted(tmp) + ": " + LastError());
    return false;
  }
  std::string failed;
  if (!WriteAll(fd, bytes)) {
    failed = "cannot write " + Quoted(tmp);
  } else if (::fsync(fd) != 0) {
    failed = "cannot flush " + Quoted(tmp);
  }
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (failed.empty() && !closed) {
    failed = "cannot close " + Quoted(tmp);
  } else {
    errno = savedErrno;
  }
  if (failed.empty() && ::rename(tmp.c_str(), file.c_str()) != 0) failed = "cannot replace " + Quoted(file);
  if (!failed.empty()) {
    failed += ": " + LastError();
    ::unlink(tmp.c_str());
    engine::LogError("save: " + failed + "; the previous save is unchanged");
    return false;
  }
  if (!SyncFolder(FolderOf(file))) {
    engine::LogError("save: " + Quoted(file) +
                     " is written but its folder cannot be flushed: " + LastError());
    return false;
  }
  return true;
}

bool WriteSaveFile(const fs::path& folder, const PlayerData& data) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::LogError("save: cannot create the folder " + Quoted(folder) + ": " + ec.message());
    return false;
  }
  const std::vector<std::uint8_t> bytes = PlayerDataToBytes(data);
  if (bytes.empty()) return false;  // already logged
  return WriteFileAtomically(SaveFilePath(folder), bytes);
}

SaveFileReadResult ReadSaveFile(const fs::path& folder) {
  SaveFileReadResult result;
  const fs::path file = SaveFilePath(folder);
  RemoveLeftoverTemporary(file);

  std::vector<std::uint8_t> bytes;
  std::string error;
  const ReadOutcome outcome = ReadWholeFile(file, bytes, error);
  if (outcome == ReadOutcome::Missing) {
    engine::LogInfo("save: no save file at " + Quoted(file));
    result.state = SaveFileState::Missing;
    return result;
  }
  if (outcome == ReadOutcome::Read) {
    PlayerDataReadResult read = PlayerDataFromBytes(bytes);
    if (read.ok()) {
      for (const std::string& member : read.skipped) engine::LogInfo("save: skipped member " + member);
      if (read.trailingBytes > 0) {
        engine::LogInfo("save: ignored " + std::to_string(read.trailingBytes) + " bytes after the record");
      }
      result.state = SaveFileState::Loaded;
      result.data = std::move(*read.data);
      return result;
    }
    error = read.error;
  }
  result.state = SaveFileState::Damaged;
  result.keptAs = KeepAside(file);
  engine::LogError("save: " + Quoted(file) + " is not a readable save (" + error + ")" +
                   (result.keptAs.empty() ? std::string() : "; kept as " + Quoted(result.keptAs)) +
                   "; starting as a first launch");
  return result;
}

}  // namespace game
