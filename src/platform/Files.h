// Opening, reading and writing the game's files so that each is only what it
// claims to be: reads never wait on a pipe or a device and refuse anything but
// a regular file of bounded size; writes never follow a link planted at their
// path or at their temporary's; every descriptor is close-on-exec, so programs
// the game starts inherit none.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The system calls the reading side goes through. Tests replace them to make
// an open or a read fail with a chosen errno; the game uses SystemFileCalls().
struct FileCalls {
  std::function<int(const char* path, int flags, mode_t mode)> open;
  std::function<ssize_t(int fd, void* buffer, std::size_t size)> read;
};
const FileCalls& SystemFileCalls();

enum class FileReadStatus {
  Read,       // `bytes` holds the whole file
  Missing,    // nothing at the path (or a folder on the way is missing)
  Malformed,  // something is there, but not a regular file within the limit: `error` says what
  Failed,     // it could not be opened or read (permission, I/O, no memory...): `error`, `errorNumber`
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Missing;
  std::string bytes;
  std::string error;    // for Malformed and Failed, without the path
  int errorNumber = 0;  // for Failed
};

// The most a settings file of the game may hold: anything larger is not one.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// Reads a whole regular file of at most `maxBytes`. A FIFO, device or folder
// at the path is Malformed at once, never waited on; so is a file that is or
// grows larger than the limit. Interrupted calls are retried a few times.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                         const FileCalls& calls = SystemFileCalls());

// Opens a regular file for appending (created 0644 when missing) without
// following a link at the path. Returns the descriptor, or -1 with `error`
// set (a link or anything but a regular file is refused).
int OpenForAppend(const std::filesystem::path& file, std::string& error);

// Writes every byte, retrying interrupted writes. False with errno set.
bool WriteAll(int fd, std::string_view bytes);

// "<file>.tmp", the temporary beside a file that is replaced whole.
std::filesystem::path TemporaryFor(const std::filesystem::path& file);

// Writes `contents` to the temporary (created anew: a file or link left there
// is removed first, and a new one is refused), syncs it, renames it over
// `file` and syncs the folder. On failure `file` is untouched, the temporary
// is removed, `error` says what went wrong and `errorNumber` holds the errno.
// `beforeReplace`, when given, runs once the temporary is safely on disk,
// just before the rename (the save keeps its backup there).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents, std::string& error,
                         int* errorNumber = nullptr, const std::function<void()>& beforeReplace = {});

// Makes a finished rename in the folder survive a power cut. File systems that
// cannot sync a folder (EINVAL) count as done.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace platform
