// Analytics written as JSON lines to a file, by a background writer thread.
//
// Send() only pushes onto a queue, so a slow or stuck disk never holds up a
// frame. Destruction (and Flush) writes out everything sent before it and
// syncs the file, so a normal exit loses nothing. A failing file is logged
// once per failure and retried with the next events; the game goes on.
// Send and Flush are meant for the main thread; the queue itself is locked.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/AnalyticsSink.h"

namespace platform {

class JsonLinesAnalyticsSink final : public AnalyticsSink {
 public:
  struct Options {
    // Events waiting beyond this are dropped (and logged once) rather than
    // letting memory grow without bound while the file is stuck.
    std::size_t maxQueued = 100000;
    // Stamps each event when it is sent; tests fix it.
    std::function<std::chrono::system_clock::time_point()> clock;
  };

  // Appends to `file` (created, with its folder, when missing); when its last
  // line has no newline, the first event starts a new line. All file work
  // happens on the writer thread, opening included.
  explicit JsonLinesAnalyticsSink(std::filesystem::path file);
  JsonLinesAnalyticsSink(std::filesystem::path file, Options options);
  ~JsonLinesAnalyticsSink() override;

  JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
  JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

  void Send(const AnalyticsEvent& event) override;

  // Blocks until every event sent before the call has been written (or found
  // unwritable) and the file synced. For shutdown paths and tests.
  void Flush();

 private:
  struct Queued {
    AnalyticsEvent event;
    std::chrono::system_clock::time_point time;
  };

  void WriterLoop();
  // Writer thread only.
  bool OpenFile();
  // Whether the open file is empty or its last line is whole (a file that is
  // not a regular one counts as whole).
  bool EndsWithNewline() const;
  void WriteBatch(const std::vector<Queued>& batch);
  void SyncFile();
  void CloseFile();
  void ReportFailure(const char* what, int error);

  const std::filesystem::path path_;
  const Options options_;

  std::mutex mutex_;
  std::condition_variable wake_;     // writer waits for events, flush or stop
  std::condition_variable flushed_;  // Flush waits for the writer
  std::vector<Queued> queue_;
  std::uint64_t pushed_ = 0;   // events accepted by Send
  std::uint64_t handled_ = 0;  // events the writer has written or given up on
  std::uint64_t synced_ = 0;   // handled_ as of the last sync
  bool syncRequested_ = false;
  bool stop_ = false;
  bool dropping_ = false;  // the queue is full; logged once until it drains

  // Owned by the writer thread.
  int fd_ = -1;
  bool failing_ = false;     // a failure has been logged and not yet recovered from
  bool brokenLine_ = false;  // a failed write left a partial line at the file's end

  std::thread writer_;  // last, so it starts after everything above exists
};

}  // namespace platform
