// Reads one MS-NRBF message into the value model. Built for untrusted bytes:
// every length and count is checked against the bytes that remain, nesting
// and the number of values are capped, and any fault ends in an error, never
// in a crash or an unbounded allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/nrbf/Model.h"

namespace platform::nrbf {

struct ReadLimits {
  // Records written inline inside other records (the top level counts as 1).
  int maxDepth = 32;
  // Members and array elements in the whole message, nulls included: a null run
  // of a few bytes can stand for millions of values.
  std::size_t maxValues = std::size_t(1) << 18;
};

struct ReadResult {
  std::optional<Message> message;
  std::string error;              // why the bytes are not a message; empty on success
  std::size_t trailingBytes = 0;  // bytes after the message end, which are ignored

  bool ok() const { return message.has_value(); }
};

ReadResult Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

// Replaces every invalid UTF-8 sequence with U+FFFD, as the format's own
// decoder does; the reader passes every text through it.
std::string SanitizeUtf8(std::string_view text);

}  // namespace platform::nrbf
