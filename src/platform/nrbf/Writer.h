// Writes a message of the value model as a standard .NET binary serializer
// does: the root first, strings inline where first met (a repeated text
// becomes a reference to it), class and array objects after the object that
// refers to them, in the order they are met, every later record of a class as
// a ClassWithId, and runs of null array elements compressed. Object ids are
// given anew in that order (root 1), libraries share the same counter. Arrays
// are always written as BinaryArray records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/nrbf/Model.h"

namespace platform::nrbf {

struct WriteResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // why the message cannot be written; empty on success

  bool ok() const { return error.empty(); }
};

// Fails, without partial output, when the root is not a class record, a value
// does not match its member type, a reference is dangling, or an array's
// element count differs from its lengths.
WriteResult Write(const Message& message);

}  // namespace platform::nrbf
