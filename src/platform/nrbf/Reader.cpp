/*
 * Parses the bytes in one forward pass: Read runs a Parser, whose Run takes the header and then
 * top-level records up to the message end, each read recursively through ReadObject and ReadItem.
 * Objects are stored under their ids and values hold only those ids, so references may point ahead
 * and are checked once everything is read. Class metadata and library names go into side tables
 * and must be there before a record refers to them. A fault throws FormatError out of the
 * recursion, and Read turns it into an error text with no message.
 */
#include "platform/nrbf/Reader.h"

#include <algorithm>
#include <limits>
#include <new>
#include <unordered_map>
#include <utility>

#include "platform/nrbf/Format.h"

namespace platform::nrbf {
namespace {

struct FormatError {
  std::string what;
};

// A member or element value as read, with the length of a null run: one
// ObjectNullMultiple record stands for several nulls in a row.
struct Item {
  Value value;
  // 0 for a real value; otherwise value is Null and this is the number of slots it fills, 1 for a
  // plain ObjectNull.
  std::size_t nulls = 0;
};

class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : bytes_(bytes), limits_(limits) {}

  Message Run() {
    if (bytes_.empty()) Fail("empty input");
    if (U8() != std::uint8_t(RecordType::SerializedStreamHeader)) Fail("no stream header");
    message_.rootId = I32();
    I32();  // header id: -1 unless the stream carries headers, which we ignore
    const std::int32_t major = I32();
    const std::int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported format version");
    for (;;) {
      const std::uint8_t type = U8();
      if (type == std::uint8_t(RecordType::MessageEnd)) break;
      if (type == std::uint8_t(RecordType::BinaryLibrary)) {
        ReadLibrary();
      } else if (IsObjectRecord(type)) {
        ReadObject(type, 1);
      } else {
        Fail("record type " + std::to_string(type) + " where an object was expected");
      }
    }
    // Only now are all objects known, so a reference to a later record is no fault. This must come
    // before message_ is moved out.
    CheckReferences();
    if (!message_.Find(message_.rootId)) Fail("the root object is missing");
    return std::move(message_);
  }

  // pos_ moves only after a successful Need, so it cannot pass the end and the subtraction cannot
  // wrap. Read calls this after Run to count the bytes past the message end.
  std::size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  // Leaves all nested reads at once. The offset is where reading has got to, often just past the
  // faulty field.
  [[noreturn]] void Fail(const std::string& what) const {
    throw FormatError{"at byte " + std::to_string(pos_) + ": " + what};
  }

  static bool IsObjectRecord(std::uint8_t type) {
    switch (RecordType(type)) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  // --- bytes ---------------------------------------------------------------

  void Need(std::size_t n) const {
    // Compared with what is left rather than with pos_ + n, which could wrap for a huge n.
    if (n > Remaining()) Fail("unexpected end of data");
  }

  std::uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }

  // Little-endian and zero-extended: the bytes 2C 01 give 0x012C, or 300. size may be at most 8,
  // as the shift must stay below 64.
  std::uint64_t Fixed(int size) {
    Need(std::size_t(size));
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint64_t(bytes_[pos_ + std::size_t(i)]) << (8 * i);
    pos_ += std::size_t(size);
    return v;
  }

  std::int32_t I32() { return std::int32_t(std::uint32_t(Fixed(4))); }

  // A count of items that take at least minBytes each: it cannot exceed what is left.
  std::size_t Count(std::int32_t value, std::size_t minBytes, const char* what) const {
    if (value < 0) Fail(std::string("negative ") + what);
    // Dividing the bytes left avoids a product that might overflow. With 10 bytes left and
    // minBytes 1, a count of 11 fails here, before the caller reserves anything.
    if (std::size_t(value) > Remaining() / minBytes) Fail(std::string(what) + " larger than the data");
    return std::size_t(value);
  }

  // LengthPrefixedString: a 7-bit encoded byte length (at most 5 bytes), then UTF-8.
  std::string Text() {
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
      // Five groups of 7 bits cover 35 bits, enough for any int32 length. AC 02 gives 0x2C + (2 <<
      // 7) = 300.
      if (i == 5) Fail("string length prefix too long");
      const std::uint8_t b = U8();
      length |= std::uint64_t(b & 0x7f) << (7 * i);
      if (!(b & 0x80)) break;
    }
    if (length > std::uint64_t(std::numeric_limits<std::int32_t>::max())) Fail("string length out of range");
    Need(std::size_t(length));
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + pos_);
    pos_ += std::size_t(length);
    // The prefix counts raw bytes; the text returned can be longer, as one bad byte becomes three.
    return SanitizeUtf8(std::string_view(start, std::size_t(length)));
  }

  // Charges member or element slots to the budget of the whole message before they are allocated.
  // values_ stays within maxValues, so the subtraction cannot wrap, whereas a sum could.
  void Spend(std::uint64_t values) {
    if (values > limits_.maxValues - values_) Fail("too many values");
    values_ += std::size_t(values);
  }

  // --- primitives ------------------------------------------------------------

  PrimitiveType ReadPrimitiveType() {
    const std::uint8_t code = U8();
    if (!IsPrimitiveType(code)) Fail("invalid primitive type " + std::to_string(code));
    return PrimitiveType(code);
  }

  Value ReadPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Boolean:
        // Every non-zero byte becomes 1, so two true values compare equal.
        return Primitive{type, U8() != 0 ? 1u : 0u};
      case PrimitiveType::Char:
        return Primitive{type, ReadChar()};
      case PrimitiveType::Decimal:
        return Decimal{Text()};
      default:
        return Primitive{type, Fixed(FixedSize(type))};
    }
  }

  // A Char is one UTF-8 sequence of 1 to 4 bytes.
  std::uint32_t ReadChar() {
    const std::uint8_t lead = U8();
    if (lead < 0x80) return lead;
    int more = 0;
    std::uint32_t cp = 0;
    // The lead byte gives the number of continuation bytes and the top bits of the code point. E2
    // 82 AC has two more bytes, and cp goes from 0x02 to 0x82 to 0x20AC.
    if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
      cp = lead & 0x1f;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      cp = lead & 0x0f;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      cp = lead & 0x07;
    } else {
      Fail("invalid char");
    }
    for (int i = 0; i < more; ++i) {
      const std::uint8_t b = U8();
      if ((b & 0xC0) != 0x80) Fail("invalid char");
      cp = (cp << 6) | (b & 0x3f);
    }
    // A lead of F4 can still reach 0x13FFFF, so the upper bound needs its own check.
    if (cp > 0x10FFFF) Fail("invalid char");
    return cp;
  }

  // --- libraries, types, metadata -----------------------------------------

  void ReadLibrary() {
    const std::int32_t id = I32();
    std::string name = Text();
    if (!libraries_.emplace(id, std::move(name)).second) Fail("library id used twice");
  }

  const std::string& Library(std::int32_t id) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("unknown library id " + std::to_string(id));
    return it->second;
  }

  void ReadBinaryType(MemberType& type) {
    const std::uint8_t code = U8();
    if (!IsBinaryType(code)) Fail("invalid binary type " + std::to_string(code));
    type.binary = BinaryType(code);
  }

  // A primitive type is followed by its code, a system class by its name, and a class by its name
  // and library id. That library must have been read already, or Library fails.
  void ReadAdditionalInfo(MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitive = ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        type.className = Text();
        break;
      case BinaryType::Class:
        type.className = Text();
        type.library = Library(I32());
        break;
      default:
        break;
    }
  }

  std::int32_t ReadClassInfo(ClassMetadata& meta) {
    const std::int32_t id = I32();
    meta.name = Text();
    // Each name takes at least its one-byte length prefix, hence the 1.
    const std::size_t count = Count(I32(), 1, "member count");
    meta.memberNames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) meta.memberNames.push_back(Text());
    return id;
  }

  void ReadMemberTypes(ClassMetadata& meta) {
    const std::size_t count = meta.memberNames.size();
    Need(count);
    meta.memberTypes.resize(count);
    // All type codes come first and their extra data after, so two passes are needed; a single
    // loop would take the second member's code for the first member's data.
    for (auto& type : meta.memberTypes) ReadBinaryType(type);
    for (auto& type : meta.memberTypes) ReadAdditionalInfo(type);
  }

  // --- objects -------------------------------------------------------------

  void Register(std::int32_t id, Object object) {
    // emplace leaves an existing entry alone, so a repeated id is an error and not a replacement.
    if (!message_.objects.emplace(id, std::move(object)).second) Fail("object id used twice");
  }

  // Reads the record whose type byte has just been taken and returns the id it was registered
  // under. depth grows by one for each record written inside another, which bounds the recursion
  // and so the stack.
  std::int32_t ReadObject(std::uint8_t type, int depth) {
    if (depth > limits_.maxDepth) Fail("records nested too deeply");
    switch (RecordType(type)) {
      case RecordType::BinaryObjectString: {
        const std::int32_t id = I32();
        Register(id, Text());
        return id;
      }
      case RecordType::ClassWithId: {
        const std::int32_t id = I32();
        // The second id names an earlier full class record, whose metadata is shared instead of
        // repeated.
        auto it = metadata_.find(I32());
        if (it == metadata_.end()) Fail("class record refers to unknown metadata");
        // The metadata pointer is copied into the call, because nested classes may grow metadata_
        // and invalidate the iterator.
        Register(id, ReadClassValues(it->second, depth));
        return id;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        return ReadClass(RecordType(type), depth);
      case RecordType::BinaryArray:
        return ReadBinaryArray(depth);
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return ReadSingleArray(RecordType(type), depth);
      default:
        Fail("record type " + std::to_string(type) + " where an object was expected");
    }
  }

  std::int32_t ReadClass(RecordType type, int depth) {
    auto meta = std::make_shared<ClassMetadata>();
    const std::int32_t id = ReadClassInfo(*meta);
    const bool withTypes =
        type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    const bool system =
        type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
    meta->hasTypes = withTypes;
    if (withTypes) {
      ReadMemberTypes(*meta);
    } else {
      // Without type data every member counts as Object, so ReadClassValues expects each value as
      // a record with its own type byte.
      meta->memberTypes.assign(meta->memberNames.size(), MemberType{});
    }
    if (!system) meta->library = Library(I32());
    // Entered before the values are read, since a member may hold a record of the same class that
    // refers back by ClassWithId. Below ReadClassValues, that lookup would fail.
    if (!metadata_.emplace(id, meta).second) Fail("object id used twice");
    Register(id, ReadClassValues(std::move(meta), depth));
    return id;
  }

  ClassRecord ReadClassValues(std::shared_ptr<const ClassMetadata> meta, int depth) {
    ClassRecord record;
    const std::size_t count = meta->memberNames.size();
    // A ClassWithId record with one null run takes a few bytes but can stand for many members, so
    // they are charged before the reserve.
    Spend(count);
    record.values.reserve(count);
    std::size_t nulls = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (nulls > 0) {
        record.values.emplace_back(Null{});
        --nulls;
        continue;
      }
      const MemberType& type = meta->memberTypes[i];
      if (type.binary == BinaryType::Primitive) {
        record.values.push_back(ReadPrimitive(type.primitive));
        continue;
      }
      Item item = ReadItem(depth);
      // A run includes the current member. With 5 members and i = 2 at most 3 nulls fit, and a run
      // of 3 leaves 2 for the next rounds.
      if (item.nulls > count - i) Fail("null run longer than the members left");
      if (item.nulls > 0) nulls = item.nulls - 1;
      record.values.push_back(std::move(item.value));
    }
    record.metadata = std::move(meta);
    return record;
  }

  // A member or element that is written as a record of its own.
  Item ReadItem(int depth) {
    // Loops because library records may stand before the value and yield none themselves; continue
    // goes round this loop, not the switch.
    for (;;) {
      const std::uint8_t type = U8();
      switch (RecordType(type)) {
        case RecordType::BinaryLibrary:
          ReadLibrary();  // written just before the first record that needs it
          continue;
        case RecordType::MemberReference:
          return {Reference{I32()}, 0};
        case RecordType::ObjectNull:
          return {Null{}, 1};
        case RecordType::ObjectNullMultiple256: {
          const std::size_t n = U8();
          // A run of 0 would come back as nulls = 0, which the callers take for a real value.
          if (n == 0) Fail("empty null run");
          return {Null{}, n};
        }
        case RecordType::ObjectNullMultiple: {
          const std::int32_t n = I32();
          if (n <= 0) Fail("empty null run");
          return {Null{}, std::size_t(n)};
        }
        case RecordType::MemberPrimitiveTyped:
          return {ReadPrimitive(ReadPrimitiveType()), 0};
        default:
          if (!IsObjectRecord(type))
            Fail("record type " + std::to_string(type) + " where a value was expected");
          // The nested object is stored under its own id and the slot keeps just a reference, the
          // same result as for an object written elsewhere.
          return {Reference{ReadObject(type, depth + 1)}, 0};
      }
    }
  }

  void ReadElements(ArrayRecord& array, std::uint64_t count, int depth) {
    Spend(count);
    if (array.element.binary == BinaryType::Primitive) {
      // Char and Decimal have no fixed size but take at least one byte. For Int32 with 399 bytes
      // left, at most 99 elements pass.
      const std::size_t size = std::size_t(std::max(FixedSize(array.element.primitive), 1));
      if (count > Remaining() / size) Fail("array larger than the data");
      array.elements.reserve(std::size_t(count));
      for (std::uint64_t i = 0; i < count; ++i)
        array.elements.push_back(ReadPrimitive(array.element.primitive));
      return;
    }
    // Null runs make the element count independent of the bytes left; the
    // value budget already bounds it.
    array.elements.reserve(std::size_t(std::min<std::uint64_t>(count, Remaining())));
    while (array.elements.size() < count) {
      Item item = ReadItem(depth);
      // A run may not cross the end of the array, so the size lands exactly on count and the loop
      // ends.
      if (item.nulls > count - array.elements.size()) Fail("null run longer than the elements left");
      if (item.nulls > 0) {
        array.elements.insert(array.elements.end(), item.nulls, Value{Null{}});
      } else {
        array.elements.push_back(std::move(item.value));
      }
    }
  }

  std::int32_t ReadBinaryArray(int depth) {
    ArrayRecord array;
    const std::int32_t id = I32();
    const std::uint8_t kind = U8();
    if (kind > std::uint8_t(ArrayKind::RectangularOffset)) Fail("invalid array kind");
    array.kind = ArrayKind(kind);
    const std::int32_t rank = I32();
    if (rank < 1 || rank > 32) Fail("invalid array rank");
    std::uint64_t count = 1;
    for (std::int32_t r = 0; r < rank; ++r) {
      const std::int32_t length = I32();
      if (length < 0) Fail("negative array length");
      array.lengths.push_back(length);
      // Tested by division before multiplying, as the product could wrap to a small count if
      // maxValues were set very high. A zero length skips the test because it cannot be a divisor.
      if (length != 0 && count > std::numeric_limits<std::uint64_t>::max() / std::uint64_t(length)) {
        Fail("too many values");
      }
      count *= std::uint64_t(length);
      if (count > limits_.maxValues) Fail("too many values");
    }
    if (HasLowerBounds(array.kind)) {
      for (std::int32_t r = 0; r < rank; ++r) array.lowerBounds.push_back(I32());
    }
    ReadBinaryType(array.element);
    ReadAdditionalInfo(array.element);
    ReadElements(array, count, depth);
    Register(id, std::move(array));
    return id;
  }

  // Reads the short forms for one-dimensional arrays, which carry no kind, rank or bounds. They
  // end up as the same ArrayRecord that a BinaryArray of kind Single gives.
  std::int32_t ReadSingleArray(RecordType type, int depth) {
    ArrayRecord array;
    const std::int32_t id = I32();
    const std::int32_t length = I32();
    if (length < 0) Fail("negative array length");
    array.lengths.push_back(length);
    if (type == RecordType::ArraySinglePrimitive) {
      array.element = MemberType::Of(ReadPrimitiveType());
    } else if (type == RecordType::ArraySingleString) {
      array.element = MemberType::String();
    }  // ArraySingleObject: elements typed Object, the default
    ReadElements(array, std::uint64_t(length), depth);
    Register(id, std::move(array));
    return id;
  }

  // --- after the message end ---------------------------------------------

  void CheckValue(const Value& value) const {
    if (const auto* ref = std::get_if<Reference>(&value); ref && !message_.Find(ref->id)) {
      Fail("reference to missing object " + std::to_string(ref->id));
    }
  }

  void CheckReferences() const {
    for (const auto& [id, object] : message_.objects) {
      if (const auto* record = std::get_if<ClassRecord>(&object)) {
        for (const Value& v : record->values) CheckValue(v);
      } else if (const auto* array = std::get_if<ArrayRecord>(&object)) {
        for (const Value& v : array->elements) CheckValue(v);
      }
    }
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  ReadLimits limits_;
  std::size_t values_ = 0;
  Message message_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  // Keyed by the id of the class record that first carried the description.
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassMetadata>> metadata_;
};

}  // namespace

// message is set only once Run has returned, so a fault leaves no partial message and
// trailingBytes stays 0.
ReadResult Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  ReadResult result;
  Parser parser(bytes, limits);
  try {
    result.message = parser.Run();
    result.trailingBytes = parser.Remaining();
  } catch (const FormatError& e) {
    result.error = e.what;
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

std::string SanitizeUtf8(std::string_view text) {
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = std::uint8_t(text[i]);
    if (c < 0x80) {
      out.push_back(char(c));
      ++i;
      continue;
    }
    // Sequence length and the allowed range of its second byte, which rules out
    // overlong forms, surrogates and code points above U+10FFFF.
    int length = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      // E0 9F BF, for one, would be an overlong form of U+07FF.
      if (c == 0xE0) low = 0xA0;
      if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;
    }
    // A length of 0 marks a byte that cannot start a sequence; one cut off by the end of the text
    // is invalid too.
    bool valid = length > 0 && i + std::size_t(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto b = std::uint8_t(text[i + std::size_t(k)]);
      valid = k == 1 ? (b >= low && b <= high) : (b & 0xC0) == 0x80;
    }
    if (valid) {
      out.append(text.substr(i, std::size_t(length)));
      i += std::size_t(length);
    } else {
      out.append(kReplacement);
      // Skips one byte only, so a good character behind a bad lead survives: C3 41 gives U+FFFD
      // and then A.
      ++i;
    }
  }
  return out;
}

}  // namespace platform::nrbf
