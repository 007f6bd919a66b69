// Collects the lines logged while it lives, and keeps them off the terminal.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture() {
    engine::SetLogToStderr(false);
    engine::SetLogHook(&LogCapture::Hook, this);
  }
  ~LogCapture() {
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Errors() const { return errors_; }

  // Error lines that contain `part`.
  std::size_t ErrorsWith(std::string_view part) const {
    return std::size_t(std::count_if(errors_.begin(), errors_.end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    }));
  }

 private:
  static void Hook(bool error, std::string_view line, void* user) {
    if (error) static_cast<LogCapture*>(user)->errors_.emplace_back(line);
  }
  std::vector<std::string> errors_;
};

}  // namespace testsupport
