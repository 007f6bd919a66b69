// The value model of an MS-NRBF message (the .NET BinaryFormatter stream): what
// the reader produces and the writer consumes. Every object of the message
// (string, class record, array) lives in Message::objects under its object id;
// values refer to objects by id, so a hostile graph of references can never
// form an ownership cycle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::nrbf {

// The primitive type codes of the format.
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// How a member's or an array element's value is written: Primitive values are
// bare bytes, every other kind is a record of its own.
enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

struct MemberType {
  BinaryType binary = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
  std::string className;                           // SystemClass and Class only
  std::string library;                             // Class only: the library's display name

  static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
  static MemberType String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
  bool operator==(const MemberType&) const = default;
};

struct Null {
  bool operator==(const Null&) const = default;
};

// A fixed-size primitive, kept as its little-endian bits zero-extended to 64
// (a Char holds its Unicode code point). DateTime bits are the raw 62-bit
// ticks with the 2-bit kind on top.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;

  static Primitive Bool(bool v) { return {PrimitiveType::Boolean, v ? 1u : 0u}; }
  static Primitive Int32(std::int32_t v) { return {PrimitiveType::Int32, std::uint32_t(v)}; }
  static Primitive Single(float v);
  static Primitive Double(double v);
  static Primitive DateTime(std::uint64_t raw) { return {PrimitiveType::DateTime, raw}; }

  bool AsBool() const { return bits != 0; }
  std::int32_t AsInt32() const { return std::int32_t(std::uint32_t(bits)); }
  float AsSingle() const;
  double AsDouble() const;
  bool operator==(const Primitive&) const = default;
};

// A Decimal travels as text.
struct Decimal {
  std::string text;
  bool operator==(const Decimal&) const = default;
};

struct Reference {
  std::int32_t id = 0;
  bool operator==(const Reference&) const = default;
};

using Value = std::variant<Null, Primitive, Decimal, Reference>;

// The description of a class, shared by all its records in a message. A record
// written without member types (ClassWithMembers) has every member typed Object.
struct ClassMetadata {
  std::string name;
  std::string library;  // empty for system classes
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
  bool hasTypes = true;
  bool operator==(const ClassMetadata&) const = default;
};

struct ClassRecord {
  std::shared_ptr<const ClassMetadata> metadata;
  std::vector<Value> values;  // one per member, in member order

  const std::string& Name() const { return metadata->name; }
  // The first member of that name, or null.
  const Value* Find(std::string_view member) const;
};

enum class ArrayKind : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

struct ArrayRecord {
  ArrayKind kind = ArrayKind::Single;
  std::vector<std::int32_t> lengths;      // one per rank
  std::vector<std::int32_t> lowerBounds;  // offset kinds only
  MemberType element;
  std::vector<Value> elements;  // all of them, row-major
};

using Object = std::variant<std::string, ClassRecord, ArrayRecord>;

struct Message {
  std::int32_t rootId = 0;
  std::map<std::int32_t, Object> objects;

  const Object* Find(std::int32_t id) const;
  const Object* Find(const Value& value) const;
  const ClassRecord* Root() const;
  // The text a value refers to, or null when it is not a reference to a string.
  const std::string* StringOf(const Value& value) const;
  const ArrayRecord* ArrayOf(const Value& value) const;
  const ClassRecord* ClassOf(const Value& value) const;

  // Adds an object under the next free id (for building messages to write).
  Reference Add(Object object);
};

}  // namespace platform::nrbf
