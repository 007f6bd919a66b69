// Collects what is logged while it lives, and keeps it off standard error.
// Lines may come from a writer thread, hence the lock.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace testing_support {

// Only one may live at a time: the log has a single hook, and the end of any capture removes it
// and turns standard error back on.
class LogCapture {
 public:
  LogCapture() {
    engine::SetLogToStderr(false);
    engine::SetLogHook(&Hook, this);
  }
  ~LogCapture() {
    engine::SetLogHook(nullptr, nullptr);
    engine::SetLogToStderr(true);
  }
  // The hook holds the address of this object, so a copy would not receive any lines.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Errors() const { return Lines(true); }
  std::vector<std::string> Infos() const { return Lines(false); }

  bool AnyLineContains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const auto& l) { return l.second.find(text) != std::string::npos; });
  }

 private:
  // Static because the log takes a plain function and hands the object back through self. The line
  // is copied, since a view does not own its text.
  static void Hook(bool error, std::string_view line, void* self) {
    auto* capture = static_cast<LogCapture*>(self);
    std::lock_guard lock(capture->mutex_);
    capture->lines_.emplace_back(error, std::string(line));
  }

  // Returns copies made under the lock, so the caller can go through them while logging continues.
  std::vector<std::string> Lines(bool errors) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& [error, line] : lines_) {
      if (error == errors) out.push_back(line);
    }
    return out;
  }

  mutable std::mutex mutex_;
  // The flag is true for an error.
  std::vector<std::pair<bool, std::string>> lines_;
};

}  // namespace testing_support
