#include "platform/analytics/JsonLinesAnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/analytics/AnalyticsLine.h"

namespace platform {

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file)
    : JsonLinesAnalyticsSink(std::move(file), Options{}) {}

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file, Options options)
    : path_(std::move(file)), options_(std::move(options)), writer_([this] { WriterLoop(); }) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

void JsonLinesAnalyticsSink::Send(const AnalyticsEvent& event) {
  Queued queued{event, options_.clock ? options_.clock() : std::chrono::system_clock::now()};
  bool logDrop = false;
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= options_.maxQueued) {
      logDrop = !dropping_;
      dropping_ = true;
    } else {
      queue_.push_back(std::move(queued));
      ++pushed_;
    }
  }
  if (logDrop) {
    engine::LogError("analytics: the writer of " + path_.string() + " is behind; events are dropped");
    return;
  }
  wake_.notify_one();
}

void JsonLinesAnalyticsSink::Flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = pushed_;
  syncRequested_ = true;
  wake_.notify_one();
  flushed_.wait(lock, [&] { return synced_ >= target; });
}

void JsonLinesAnalyticsSink::WriterLoop() {
  // Open before the first event so that a file which blocks on open (a pipe
  // with no reader, a hung mount) holds up only this thread.
  OpenFile();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || syncRequested_ || !queue_.empty(); });
    std::vector<Queued> batch;
    batch.swap(queue_);
    dropping_ = false;
    const bool stopping = stop_;
    // Any Flush that set the flag before this point counted only events that
    // are now in `batch` or already written, so syncing after it serves it.
    const bool sync = syncRequested_ || stopping;
    syncRequested_ = false;
    lock.unlock();

    if (!batch.empty()) WriteBatch(batch);
    if (sync) SyncFile();

    lock.lock();
    handled_ += batch.size();
    if (sync) synced_ = handled_;
    flushed_.notify_all();
    if (stopping && queue_.empty()) break;
  }
  lock.unlock();
  CloseFile();
}

bool JsonLinesAnalyticsSink::OpenFile() {
  if (fd_ >= 0) return true;
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  // Never through a link planted at the path. A pipe is written as it is
  // (its open may block, which holds up only this thread).
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0644);
  if (fd_ < 0) {
    ReportFailure(errno == ELOOP ? "refused to write through a link at" : "cannot open", errno);
    return false;
  }
  if (!EndsWithNewline()) brokenLine_ = true;
  return true;
}

bool JsonLinesAnalyticsSink::EndsWithNewline() const {
  struct stat written {};
  if (::fstat(fd_, &written) != 0 || !S_ISREG(written.st_mode) || written.st_size == 0) return true;
  // The write side cannot read: look at the last byte through a second
  // descriptor, checked to be the same file.
  const int reader = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (reader < 0) return true;
  struct stat read {};
  char last = '\n';
  if (::fstat(reader, &read) == 0 && read.st_ino == written.st_ino && read.st_dev == written.st_dev &&
      ::pread(reader, &last, 1, written.st_size - 1) != 1)
    last = '\n';
  ::close(reader);
  return last == '\n';
}

void JsonLinesAnalyticsSink::WriteBatch(const std::vector<Queued>& batch) {
  if (!OpenFile()) return;  // this batch is lost; the next one tries again
  std::string text;
  if (brokenLine_) text += '\n';  // end the torn line so the next one parses
  for (const Queued& q : batch) {
    text += AnalyticsLine(q.event, q.time);
    text += '\n';
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      if (done > 0) brokenLine_ = text[done - 1] != '\n';
      ReportFailure("cannot write", error);
      // Reopen next time: the file may have been replaced or its disk remounted.
      CloseFile();
      return;
    }
    done += std::size_t(n);
  }
  brokenLine_ = false;
  if (failing_) {
    failing_ = false;
    engine::LogInfo("analytics: writing " + path_.string() + " again");
  }
}

void JsonLinesAnalyticsSink::SyncFile() {
  if (fd_ < 0) return;
  // Pipes and character devices cannot be synced; that is no failure.
  if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP) {
    ReportFailure("cannot sync", errno);
  }
}

void JsonLinesAnalyticsSink::CloseFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

void JsonLinesAnalyticsSink::ReportFailure(const char* what, int error) {
  if (failing_) return;
  failing_ = true;
  engine::LogError(std::string("analytics: ") + what + " " + path_.string() + ": " + std::strerror(error) +
                   "; events are lost until it works again");
}

}  // namespace platform
