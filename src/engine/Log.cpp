#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

// The logger is the one process-wide service of the engine: lines may come
// from any thread, so everything it holds is behind one lock.
struct Logger {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool toStderr = true;
  LogHook hook = nullptr;
  void* hookUser = nullptr;
};

Logger& TheLogger() {
  static Logger logger;
  return logger;
}

// Appends without following a link planted at the path, never waits on a
// pipe there, and is not inherited by programs the game starts.
std::FILE* OpenAppending(const std::string& path) {
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) return nullptr;
  struct stat info {};
  std::FILE* file = nullptr;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) file = ::fdopen(fd, "a");
  if (!file) ::close(fd);
  return file;
}

void Write(bool error, std::string_view line) {
  Logger& log = TheLogger();
  std::lock_guard lock(log.mutex);
  const char* level = error ? "ERROR" : "INFO";
  if (log.toStderr) std::fprintf(stderr, "[%s] %.*s\n", level, int(line.size()), line.data());
  if (log.file) {
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(log.file, "%s [%s] %.*s\n", stamp, level, int(line.size()), line.data());
    std::fflush(log.file);
  }
  if (log.hook) log.hook(error, line, log.hookUser);
}

}  // namespace

void LogInfo(std::string_view line) { Write(false, line); }
void LogError(std::string_view line) { Write(true, line); }

bool SetLogFile(const std::string& path) {
  Logger& log = TheLogger();
  std::lock_guard lock(log.mutex);
  if (log.file) std::fclose(log.file);
  log.file = path.empty() ? nullptr : OpenAppending(path);
  return path.empty() || log.file != nullptr;
}

void SetLogToStderr(bool on) {
  Logger& log = TheLogger();
  std::lock_guard lock(log.mutex);
  log.toStderr = on;
}

void SetLogHook(LogHook hook, void* user) {
  Logger& log = TheLogger();
  std::lock_guard lock(log.mutex);
  log.hook = hook;
  log.hookUser = user;
}

}  // namespace engine
