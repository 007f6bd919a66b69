// Fuzzes the save-file reader with arbitrary bytes. Besides never crashing,
// whatever it accepts must survive writing and reading again unchanged: the
// second write of a message or a record gives the same bytes as the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/Log.h"
#include "game/profile/PlayerData.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace {

namespace nrbf = platform::nrbf;

void CheckMessageRoundTrip(std::span<const std::uint8_t> bytes) {
  nrbf::ReadResult read = nrbf::Read(bytes);
  if (!read.ok()) return;
  nrbf::WriteResult first = nrbf::Write(*read.message);
  if (!first.ok()) return;  // e.g. a root that is not a class record
  nrbf::ReadResult again = nrbf::Read(first.bytes);
  if (!again.ok()) std::abort();
  nrbf::WriteResult second = nrbf::Write(*again.message);
  if (!second.ok() || second.bytes != first.bytes) std::abort();
}

void CheckRecordRoundTrip(std::span<const std::uint8_t> bytes) {
  game::PlayerDataReadResult read = game::PlayerDataFromBytes(bytes);
  if (!read.ok()) return;
  const std::vector<std::uint8_t> first = game::PlayerDataToBytes(*read.data);
  game::PlayerDataReadResult again = game::PlayerDataFromBytes(first);
  if (!again.ok() || !again.skipped.empty()) std::abort();
  if (game::PlayerDataToBytes(*again.data) != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::SetLogToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  CheckMessageRoundTrip(bytes);
  CheckRecordRoundTrip(bytes);
  return 0;
}
