/*
 * Writes a message breadth-first: Run gives the root an id and queues it, then writes queued class
 * records and arrays one after another until none are left. Objects point to each other by
 * MemberReference, and the first request for an object's id in IdOf queues it, so each reachable
 * object is written once, cycles end, and unreachable objects are left out. Strings are written
 * where they are first used. Objects, strings and libraries draw new ids from one counter, so the
 * message's own ids are not kept. A mismatch throws WriteError, which Write turns into an error
 * text.
 */
#include "platform/nrbf/Writer.h"

#include <deque>
#include <map>
#include <new>

#include "platform/nrbf/Format.h"

namespace platform::nrbf {
namespace {

struct WriteError {
  std::string what;
};

class Emitter {
 public:
  explicit Emitter(const Message& message) : message_(message) {}

  std::vector<std::uint8_t> Run() {
    if (!message_.Root()) throw WriteError{"the root is not a class record"};
    // The first id handed out, so the root is written as object 1.
    const std::int32_t root = IdOf(message_.rootId);
    Byte(RecordType::SerializedStreamHeader);
    I32(root);
    I32(-1);  // no headers
    I32(1);   // format version 1.0
    I32(0);
    while (!pending_.empty()) {
      const std::int32_t id = pending_.front();
      pending_.pop_front();
      // Find cannot give null here: Root has checked the first id, and Item looks up each later
      // one before queuing it. Strings never get into the queue, as Item writes them itself.
      const Object& object = *message_.Find(id);
      if (const auto* record = std::get_if<ClassRecord>(&object)) {
        WriteClass(ids_.at(id), *record);
      } else {
        WriteArray(ids_.at(id), std::get<ArrayRecord>(object));
      }
    }
    Byte(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  // --- bytes -------------------------------------------------------------

  void Byte(RecordType type) { out_.push_back(std::uint8_t(type)); }
  void U8(std::uint8_t v) { out_.push_back(v); }

  void Fixed(std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i) out_.push_back(std::uint8_t(v >> (8 * i)));
  }

  void I32(std::int32_t v) { Fixed(std::uint32_t(v), 4); }

  void Text(const std::string& text) {
    if (text.size() > std::size_t(INT32_MAX)) throw WriteError{"string too long"};
    std::uint32_t length = std::uint32_t(text.size());
    // Seven bits at a time, lowest group first, with the high bit set while more follow: 300 gives
    // AC 02. The body runs once even for an empty text, which still needs its 0 byte.
    do {
      std::uint8_t b = length & 0x7f;
      length >>= 7;
      if (length) b |= 0x80;
      out_.push_back(b);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
  }

  // Encodes a code point as UTF-8: 0x20AC gives E2 82 AC.
  void Char(std::uint64_t cp) {
    if (cp < 0x80) {
      U8(std::uint8_t(cp));
    } else if (cp < 0x800) {
      U8(std::uint8_t(0xC0 | (cp >> 6)));
      U8(std::uint8_t(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
      U8(std::uint8_t(0xE0 | (cp >> 12)));
      U8(std::uint8_t(0x80 | ((cp >> 6) & 0x3f)));
      U8(std::uint8_t(0x80 | (cp & 0x3f)));
    } else if (cp < 0x110000) {
      U8(std::uint8_t(0xF0 | (cp >> 18)));
      U8(std::uint8_t(0x80 | ((cp >> 12) & 0x3f)));
      U8(std::uint8_t(0x80 | ((cp >> 6) & 0x3f)));
      U8(std::uint8_t(0x80 | (cp & 0x3f)));
    } else {
      throw WriteError{"char out of range"};
    }
  }

  void PrimitiveBytes(PrimitiveType type, const Value& value) {
    if (type == PrimitiveType::Decimal) {
      const auto* decimal = std::get_if<Decimal>(&value);
      if (!decimal) throw WriteError{"value does not match its primitive type"};
      Text(decimal->text);
      return;
    }
    const auto* primitive = std::get_if<Primitive>(&value);
    // The type must match exactly, since the bytes may carry no type of their own and a reader
    // goes by the declared one.
    if (!primitive || primitive->type != type) throw WriteError{"value does not match its primitive type"};
    if (type == PrimitiveType::Boolean) {
      U8(primitive->bits != 0 ? 1 : 0);
    } else if (type == PrimitiveType::Char) {
      Char(primitive->bits);
    } else {
      Fixed(primitive->bits, FixedSize(type));
    }
  }

  // --- ids -----------------------------------------------------------------

  std::int32_t NextId() { return next_++; }

  // The new id of a class or array object; the first request queues it.
  std::int32_t IdOf(std::int32_t oldId) {
    // One insertion is both lookup and mark. The 0 is replaced at once, and an object already
    // present is not queued again.
    auto [it, added] = ids_.emplace(oldId, 0);
    if (added) {
      it->second = NextId();
      pending_.push_back(oldId);
    }
    return it->second;
  }

  // Writes the BinaryLibrary record on first use, so call it between records, never once a class
  // or array record has begun.
  std::int32_t Library(const std::string& name) {
    auto [it, added] = libraries_.emplace(name, 0);
    if (added) {
      it->second = NextId();
      Byte(RecordType::BinaryLibrary);
      I32(it->second);
      Text(name);
    }
    return it->second;
  }

  // --- records ---------------------------------------------------------------

  void AdditionalInfo(const MemberType& type) {
    switch (type.binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        U8(std::uint8_t(type.primitive));
        break;
      case BinaryType::SystemClass:
        Text(type.className);
        break;
      case BinaryType::Class:
        Text(type.className);
        // The entry exists because WriteClass and WriteArray call LibrariesOf before they start
        // the record; writing the library here would land in the middle of it.
        I32(libraries_.at(type.library));
        break;
      default:
        break;
    }
  }

  void LibrariesOf(const MemberType& type) {
    if (type.binary == BinaryType::Class) Library(type.library);
  }

  void WriteClass(std::int32_t id, const ClassRecord& record) {
    if (!record.metadata) throw WriteError{"class record without metadata"};
    const ClassMetadata& meta = *record.metadata;
    const std::size_t count = meta.memberNames.size();
    // Checked before the record is begun, and needed because one index walks both the values and
    // the types below.
    if (record.values.size() != count || (meta.hasTypes && meta.memberTypes.size() != count)) {
      throw WriteError{"class " + meta.name + ": member count mismatch"};
    }
    if (!meta.library.empty()) Library(meta.library);
    if (meta.hasTypes) {
      for (const MemberType& type : meta.memberTypes) LibrariesOf(type);
    }

    auto earlier = metadataIds_.find(meta.name);
    // The name alone is not enough: a class of the same name with other members or types gets a
    // full record of its own.
    if (earlier != metadataIds_.end() && *earlier->second.first == meta) {
      Byte(RecordType::ClassWithId);
      I32(id);
      I32(earlier->second.second);
    } else {
      const bool system = meta.library.empty();
      Byte(meta.hasTypes
               ? (system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes)
               : (system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers));
      I32(id);
      Text(meta.name);
      I32(std::int32_t(count));
      for (const std::string& name : meta.memberNames) Text(name);
      if (meta.hasTypes) {
        for (const MemberType& type : meta.memberTypes) U8(std::uint8_t(type.binary));
        for (const MemberType& type : meta.memberTypes) AdditionalInfo(type);
      }
      if (!system) I32(libraries_.at(meta.library));
      // Points at metadata held by the message, which must outlive the Emitter. A differing
      // description replaces the earlier one, so later records are compared with the latest.
      metadataIds_.insert_or_assign(meta.name, std::pair{&meta, id});
    }

    for (std::size_t i = 0; i < count; ++i) {
      const Value& value = record.values[i];
      if (meta.hasTypes && meta.memberTypes[i].binary == BinaryType::Primitive) {
        // A typed primitive is written as bare bytes; without member types, Item puts a type code
        // in front of it.
        PrimitiveBytes(meta.memberTypes[i].primitive, value);
      } else {
        Item(value);  // class members are never folded into null runs
      }
    }
  }

  // Picks the shortest form: 1 null takes one byte, 2 to 255 take two, and 256 or more take five.
  // n must not be 0, as the reader rejects an empty run.
  void NullRun(std::size_t n) {
    if (n == 1) {
      Byte(RecordType::ObjectNull);
    } else if (n < 256) {
      Byte(RecordType::ObjectNullMultiple256);
      U8(std::uint8_t(n));
    } else {
      Byte(RecordType::ObjectNullMultiple);
      I32(std::int32_t(n));
    }
  }

  void WriteArray(std::int32_t id, const ArrayRecord& array) {
    if (array.lengths.empty() || array.lengths.size() > 32) throw WriteError{"invalid array rank"};
    std::uint64_t count = 1;
    for (std::int32_t length : array.lengths) {
      if (length < 0) throw WriteError{"negative array length"};
      count *= std::uint64_t(length);
      if (count > array.elements.size()) break;
    }
    if (count != array.elements.size()) throw WriteError{"array element count differs from its lengths"};
    const bool offsets = HasLowerBounds(array.kind);
    if (offsets && array.lowerBounds.size() != array.lengths.size()) throw WriteError{"missing lower bounds"};
    // Has to come before the record's type byte, because it may write a library record.
    LibrariesOf(array.element);

    // This record can express every array kind and element type, so the short array records are
    // not used.
    Byte(RecordType::BinaryArray);
    I32(id);
    U8(std::uint8_t(array.kind));
    I32(std::int32_t(array.lengths.size()));
    for (std::int32_t length : array.lengths) I32(length);
    if (offsets) {
      for (std::int32_t bound : array.lowerBounds) I32(bound);
    }
    U8(std::uint8_t(array.element.binary));
    AdditionalInfo(array.element);

    if (array.element.binary == BinaryType::Primitive) {
      for (const Value& v : array.elements) PrimitiveBytes(array.element.primitive, v);
      return;
    }
    std::size_t nulls = 0;
    for (const Value& v : array.elements) {
      if (std::holds_alternative<Null>(v)) {
        ++nulls;
        continue;
      }
      // Nulls are held back until a real value comes, so null, null, X goes out as a run of 2 and
      // then X.
      if (nulls) NullRun(nulls);
      nulls = 0;
      Item(v);
    }
    if (nulls) NullRun(nulls);
  }

  // A value that stands as a record of its own.
  void Item(const Value& value) {
    if (std::holds_alternative<Null>(value)) {
      Byte(RecordType::ObjectNull);
    } else if (const auto* primitive = std::get_if<Primitive>(&value)) {
      Byte(RecordType::MemberPrimitiveTyped);
      U8(std::uint8_t(primitive->type));
      PrimitiveBytes(primitive->type, value);
    } else if (std::holds_alternative<Decimal>(value)) {
      Byte(RecordType::MemberPrimitiveTyped);
      U8(std::uint8_t(PrimitiveType::Decimal));
      PrimitiveBytes(PrimitiveType::Decimal, value);
    } else {
      const std::int32_t target = std::get<Reference>(value).id;
      const Object* object = message_.Find(target);
      // Checked before IdOf, so a missing object is never queued.
      if (!object) throw WriteError{"reference to missing object " + std::to_string(target)};
      if (const auto* text = std::get_if<std::string>(object)) {
        StringItem(*text);
      } else {
        Byte(RecordType::MemberReference);
        // May point to an object still to be written, or to the one being written now; its id is
        // fixed either way.
        I32(IdOf(target));
      }
    }
  }

  void StringItem(const std::string& text) {
    // Keyed by the text and not by message id, so equal strings share one record even when the
    // message holds them as separate objects.
    auto [it, added] = strings_.emplace(text, 0);
    if (!added) {
      Byte(RecordType::MemberReference);
      I32(it->second);
      return;
    }
    it->second = NextId();
    Byte(RecordType::BinaryObjectString);
    I32(it->second);
    Text(text);
  }

  const Message& message_;
  std::vector<std::uint8_t> out_;
  std::int32_t next_ = 1;
  std::map<std::int32_t, std::int32_t> ids_;  // message id -> written id
  std::deque<std::int32_t> pending_;
  std::map<std::string, std::int32_t> libraries_;
  std::map<std::string, std::int32_t> strings_;
  std::map<std::string, std::pair<const ClassMetadata*, std::int32_t>> metadataIds_;
};

}  // namespace

WriteResult Write(const Message& message) {
  WriteResult result;
  try {
    // bytes is assigned only once Run has returned, so a failed write hands out no partial output.
    result.bytes = Emitter(message).Run();
  } catch (const WriteError& e) {
    result.error = e.what;
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  }
  return result;
}

}  // namespace platform::nrbf
