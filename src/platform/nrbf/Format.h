// Record type codes and primitive sizes of the MS-NRBF format, shared by the
// reader and the writer.
#pragma once

#include <cstdint>

#include "platform/nrbf/Model.h"

namespace platform::nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

// Codes 4 (unused), 17 (Null) and 18 (String) never stand where a primitive value is read.
inline bool IsPrimitiveType(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

inline bool IsBinaryType(std::uint8_t code) { return code <= 7; }

// Bytes of a fixed-size primitive; 0 for Char (1 to 4 bytes of UTF-8) and Decimal (text).
inline int FixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
      return 0;
  }
  return 0;
}

inline bool HasLowerBounds(ArrayKind kind) {
  return kind == ArrayKind::SingleOffset || kind == ArrayKind::JaggedOffset ||
         kind == ArrayKind::RectangularOffset;
}

}  // namespace platform::nrbf
