/*
 * Reads, appends to and replaces files through POSIX calls, turning failures into a status or a
 * message. Reading and appending examine the opened descriptor, not the path, so the file that was
 * checked is the one used. Replacing follows a fixed order: write a temporary, flush it, rename it
 * over the target, flush the folder. Flushing before the rename keeps a crash from leaving the new
 * name on half-written content. errno is copied before any clean-up call that could change it.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;

// An interrupted call is tried again this many times before it counts as a
// failure, so that a test's injected EINTR cannot loop forever.
constexpr int kInterruptedRetries = 3;

// Makes at most four attempts: the first and three retries.
int OpenRetrying(const FileCalls& calls, const char* path, int flags, mode_t mode) {
  for (int attempt = 0;; ++attempt) {
    const int fd = calls.open(path, flags, mode);
    if (fd >= 0 || errno != EINTR || attempt >= kInterruptedRetries) return fd;
  }
}

std::string Describe(const char* what, const fs::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

// The table is a function-local static, so the reference stays valid after the call.
const FileCalls& SystemFileCalls() {
  static const FileCalls calls{
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      [](int fd, void* buffer, std::size_t size) { return ::read(fd, buffer, size); }};
  return calls;
}

FileRead ReadRegularFile(const fs::path& file, std::size_t maxBytes, const FileCalls& calls) {
  FileRead result;
  auto fail = [&](FileReadStatus status, std::string error, int number = 0) {
    result.status = status;
    result.error = std::move(error);
    result.errorNumber = number;
    // Drops what was read so far, so a failed result carries no partial content.
    result.bytes.clear();
    return result;
  };
  // O_NONBLOCK: a pipe or a device at the path must not hold the game up.
  const int fd = OpenRetrying(calls, file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    const int error = errno;
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (error == ENOENT || error == ENOTDIR) return fail(FileReadStatus::Missing, {});
    return fail(FileReadStatus::Failed, std::string("cannot open: ") + std::strerror(error), error);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(FileReadStatus::Failed, std::string("cannot examine: ") + std::strerror(error), error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail(FileReadStatus::Malformed, KindOf(info.st_mode));
  }
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  // A file of exactly maxBytes is accepted.
  if (std::uint64_t(info.st_size) > maxBytes) {
    ::close(fd);
    return fail(FileReadStatus::Malformed, tooLarge);
  }
  result.bytes.reserve(std::size_t(info.st_size));
  char chunk[16384];
  // Counted over the whole file, not per chunk: the fourth interruption is reported as a failure.
  int interrupted = 0;
  for (;;) {
    const ssize_t n = calls.read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR && interrupted++ < kInterruptedRetries) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return fail(FileReadStatus::Failed, std::string("cannot read: ") + std::strerror(error), error);
    }
    if (n == 0) break;
    result.bytes.append(chunk, std::size_t(n));
    if (result.bytes.size() > maxBytes) {  // grew while being read
      ::close(fd);
      return fail(FileReadStatus::Malformed, tooLarge);
    }
  }
  ::close(fd);
  result.status = FileReadStatus::Read;
  return result;
}

// The caller owns the returned descriptor and must close it; -1 comes with `error` filled in.
// O_NOFOLLOW refuses a link only at the last part of the path, so a linked parent folder still
// works.
int OpenForAppend(const fs::path& file, std::string& error) {
  const int fd =
      ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
  if (fd < 0) {
    error = errno == ELOOP ? "refused to write through the link " + file.string()
                           : Describe("cannot open", file, errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = Describe("cannot examine", file, errno);
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "refused to write into " + file.string() + ": " + KindOf(info.st_mode);
    ::close(fd);
    return -1;
  }
  return fd;
}

// write may take only part of the bytes: if it takes 4 of 10, the loop goes on with the other 6.
// On false, errno holds the reason and some bytes may already be in the file.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

// Stays in the target's own folder, because rename cannot cross file systems.
fs::path TemporaryFor(const fs::path& file) {
  fs::path tmp = file;
  tmp += ".tmp";
  return tmp;
}

bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // EINVAL comes from file systems that cannot flush a folder, and counts as success.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  const int savedErrno = errno;
  ::close(fd);
  // Put back after close so that WriteFileAtomically can report why the flush failed.
  errno = savedErrno;
  return ok;
}

bool WriteFileAtomically(const fs::path& file, std::string_view contents, std::string& error,
                         int* errorNumber, const std::function<void()>& beforeReplace) {
  auto failed = [&](std::string message, int number) {
    error = std::move(message);
    if (errorNumber) *errorNumber = number;
    return false;
  };
  const fs::path tmp = TemporaryFor(file);
  // Whatever is left at the temporary's name (a cut-short write, or a link
  // planted to make us write elsewhere) goes; the new one must be ours.
  ::unlink(tmp.c_str());
  // O_EXCL makes this fail if something has appeared at the name since the unlink.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) return failed(Describe("cannot create", tmp, errno), errno);
  const bool written = WriteAll(fd, contents);
  int writeError = errno;
  const bool synced = written && ::fsync(fd) == 0;
  if (written && !synced) writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !synced || !closed) {
    // When only close failed, errno is still its own; otherwise the value saved earlier is the
    // right one.
    const int number = (written && synced) ? errno : writeError;
    ::unlink(tmp.c_str());
    return failed(Describe(!written  ? "cannot write"
                           : !synced ? "cannot flush"
                                     : "cannot close",
                           tmp, number),
                  number);
  }
  // Runs while the temporary is complete and the old file is still in place.
  if (beforeReplace) beforeReplace();
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    const int number = errno;
    ::unlink(tmp.c_str());
    return failed(Describe("cannot replace", file, number), number);
  }
  // A bare name such as "a.json" has no parent, so the working directory is flushed.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!SyncFolder(folder)) {
    // The new contents are already in place here, so false does not mean that the old file was
    // kept.
    return failed(Describe("written, but cannot flush the folder of", file, errno), errno);
  }
  return true;
}

}  // namespace platform
