// Logging at info and error level. Lines go to standard error and, once
// SetLogFile has been called, to a log file too. Safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace engine {

void LogInfo(std::string_view line);
void LogError(std::string_view line);

// Opens (appending) the log file; an empty path closes it. Returns false when
// the file cannot be opened; logging to standard error goes on regardless.
bool SetLogFile(const std::string& path);

// Tests silence standard error with this; the log file, if any, still gets every line.
void SetLogToStderr(bool on);

// Lets tests see what was logged: each line is passed to the hook too.
using LogHook = void (*)(bool error, std::string_view line, void* user);
void SetLogHook(LogHook hook, void* user);

}  // namespace engine
