#include "engine/Log.h"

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
  log.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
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
