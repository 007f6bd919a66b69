/*
 * Encodes a PlayerData as one NRBF message and decodes it again. Both ways run through
 * ForEachPlayerDataMember and ForEachStatClassMember, which call a visitor with each member's name
 * and reference: RecordBuilder collects types and values, RecordReader looks each name up in the
 * file's record. Strings, statistics entries and their array are added to the message as objects
 * of their own. On reading, a bad member is noted and passed over, while unreadable bytes or a
 * wrong root end the read with an error.
 */
#include "game/profile/PlayerData.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "engine/Log.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace game {
namespace {

namespace nrbf = platform::nrbf;

constexpr std::string_view kPlayerDataClass = "PlayerData";
constexpr std::string_view kStatClass = "statClass";

// --- writing -----------------------------------------------------------------

class RecordBuilder {
 public:
  // Holds the message by reference, so it must outlive the builder.
  RecordBuilder(nrbf::Message& message, std::string library)
      : message_(message), library_(std::move(library)) {}

  // Starts a class description; members are then added in order.
  void Begin(std::string_view className) {
    meta_ = std::make_shared<nrbf::ClassMetadata>();
    meta_->name = std::string(className);
    meta_->library = library_;
    values_.clear();
  }

  nrbf::ClassRecord End() { return nrbf::ClassRecord{std::move(meta_), std::move(values_)}; }

  // Finishes a record whose class description is already known.
  nrbf::ClassRecord End(std::shared_ptr<const nrbf::ClassMetadata> meta) {
    // Here the values must have been added in the order of `meta`'s members, because nothing pairs
    // them by name.
    meta_.reset();
    return nrbf::ClassRecord{std::move(meta), std::move(values_)};
  }

  // Null once End() has moved the description out, so fetch it before.
  std::shared_ptr<const nrbf::ClassMetadata> Metadata() const { return meta_; }

  void operator()(std::string_view name, bool v) {
    Add(name, nrbf::MemberType::Of(Type::Boolean), nrbf::Primitive::Bool(v));
  }
  void operator()(std::string_view name, double v) {
    Add(name, nrbf::MemberType::Of(Type::Double), nrbf::Primitive::Double(v));
  }
  void operator()(std::string_view name, float v) {
    Add(name, nrbf::MemberType::Of(Type::Single), nrbf::Primitive::Single(v));
  }
  void operator()(std::string_view name, std::int32_t v) {
    Add(name, nrbf::MemberType::Of(Type::Int32), nrbf::Primitive::Int32(v));
  }
  void operator()(std::string_view name, DateTime v) {
    Add(name, nrbf::MemberType::Of(Type::DateTime), nrbf::Primitive::DateTime(DateTimeToBits(v)));
  }
  void operator()(std::string_view name, const SavedString& v) {
    nrbf::Value value = nrbf::Null{};
    // A present string becomes an object of the message; nullopt stays a null member.
    if (v) value = message_.Add(*v);
    Add(name, nrbf::MemberType::String(), value);
  }
  void operator()(std::string_view name, const std::vector<std::optional<statClass>>& entries);

 private:
  using Type = nrbf::PrimitiveType;

  void Add(std::string_view name, nrbf::MemberType type, nrbf::Value value) {
    // Without a Begin there is no description to extend, and only the value is kept.
    if (meta_) {
      meta_->memberNames.emplace_back(name);
      meta_->memberTypes.push_back(std::move(type));
    }
    values_.push_back(std::move(value));
  }

  nrbf::Message& message_;
  std::string library_;
  std::shared_ptr<nrbf::ClassMetadata> meta_;
  std::vector<nrbf::Value> values_;
};

void RecordBuilder::operator()(std::string_view name, const std::vector<std::optional<statClass>>& entries) {
  nrbf::ArrayRecord array;
  array.lengths = {std::int32_t(entries.size())};
  array.element = nrbf::MemberType::Class(std::string(kStatClass), library_);
  // Filled by the first entry present; later ones share it, so the class is described once however
  // many entries follow.
  std::shared_ptr<const nrbf::ClassMetadata> statMeta;
  for (const auto& entry : entries) {
    if (!entry) {
      array.elements.emplace_back(nrbf::Null{});
      continue;
    }
    // A builder of its own keeps the entry's members out of the outer record's lists.
    RecordBuilder stat(message_, library_);
    if (!statMeta) stat.Begin(kStatClass);
    ForEachStatClassMember(*entry, stat);
    nrbf::ClassRecord record;
    if (statMeta) {
      record = stat.End(statMeta);
    } else {
      statMeta = stat.Metadata();
      record = stat.End();
    }
    array.elements.emplace_back(message_.Add(std::move(record)));
  }
  Add(name, nrbf::MemberType::Class(std::string(kStatClass) + "[]", library_),
      message_.Add(std::move(array)));
}

// --- reading -------------------------------------------------------------------

class RecordReader {
 public:
  // `prefix` leads the names put in `skipped`; with `top` null, nothing goes to the absent,
  // mistyped and unknown lists.
  RecordReader(const nrbf::Message& message, const nrbf::ClassRecord& record, std::string prefix,
               std::vector<std::string>& skipped, PlayerDataReadResult* top = nullptr)
      : message_(message), record_(record), prefix_(std::move(prefix)), skipped_(skipped), top_(top) {}

  template <class T>
  void operator()(std::string_view name, T& member) {
    // Noted even when the file lacks it, as ReportUnknown treats names not in this list as
    // unknown; so visit all members before calling that.
    known_.emplace_back(name);
    const nrbf::Value* value = record_.Find(name);
    if (!value) {
      if (top_) top_->absent.emplace_back(name);
    } else if (!Take(*value, member)) {
      skipped_.push_back(prefix_ + std::string(name) + " (unexpected type or value)");
      if (top_) top_->mistyped.emplace_back(name);
    }
  }

  // Reports the members of the file that the record does not have.
  void ReportUnknown() {
    for (const std::string& name : record_.metadata->memberNames) {
      if (std::find(known_.begin(), known_.end(), name) != known_.end()) continue;
      skipped_.push_back(prefix_ + name);
      if (top_) top_->unknown.push_back(name);
    }
  }

 private:
  const nrbf::Primitive* PrimitiveOf(const nrbf::Value& v, nrbf::PrimitiveType type) const {
    // The type must match exactly: an Int32 stored for a double is mistyped, not converted.
    const auto* p = std::get_if<nrbf::Primitive>(&v);
    return p && p->type == type ? p : nullptr;
  }

  bool Take(const nrbf::Value& v, bool& out) {
    const auto* p = PrimitiveOf(v, nrbf::PrimitiveType::Boolean);
    if (p) out = p->AsBool();
    return p;
  }
  bool Take(const nrbf::Value& v, double& out) {
    const auto* p = PrimitiveOf(v, nrbf::PrimitiveType::Double);
    if (p) out = p->AsDouble();
    return p;
  }
  bool Take(const nrbf::Value& v, float& out) {
    const auto* p = PrimitiveOf(v, nrbf::PrimitiveType::Single);
    if (p) out = p->AsSingle();
    return p;
  }
  bool Take(const nrbf::Value& v, std::int32_t& out) {
    const auto* p = PrimitiveOf(v, nrbf::PrimitiveType::Int32);
    if (p) out = p->AsInt32();
    return p;
  }
  bool Take(const nrbf::Value& v, DateTime& out) {
    const auto* p = PrimitiveOf(v, nrbf::PrimitiveType::DateTime);
    if (!p) return false;
    // Ticks out of range leave `out` as it was and count as mistyped.
    auto value = DateTimeFromBits(p->bits);
    if (value) out = *value;
    return value.has_value();
  }
  bool Take(const nrbf::Value& v, SavedString& out) {
    // A stored null is a value: it clears even a statClass totalTime's default "00:00", which a
    // missing member would keep.
    if (std::holds_alternative<nrbf::Null>(v)) {
      out.reset();
      return true;
    }
    const std::string* text = message_.StringOf(v);
    if (text) out = *text;
    return text;
  }
  // A null array reads as one without entries. Entries that are not statClass
  // records read as empty ones.
  bool Take(const nrbf::Value& v, std::vector<std::optional<statClass>>& out) {
    if (std::holds_alternative<nrbf::Null>(v)) {
      out.clear();
      return true;
    }
    const nrbf::ArrayRecord* array = message_.ArrayOf(v);
    if (!array || array->lengths.size() != 1) return false;
    // The file's length replaces the default 30, and slots start empty so that a passed-over
    // element leaves the others at their index.
    out.assign(array->elements.size(), std::nullopt);
    for (std::size_t i = 0; i < array->elements.size(); ++i) {
      const nrbf::ClassRecord* entry = message_.ClassOf(array->elements[i]);
      if (!entry || entry->Name() != kStatClass) continue;
      statClass stat;
      // Entry 3's members are listed as "statArray[3].totalWin" and the like; no `top` is passed,
      // so they reach `skipped` only.
      RecordReader reader(message_, *entry, prefix_ + "statArray[" + std::to_string(i) + "].", skipped_);
      ForEachStatClassMember(stat, reader);
      reader.ReportUnknown();
      out[i] = std::move(stat);
    }
    return true;
  }

  const nrbf::Message& message_;
  const nrbf::ClassRecord& record_;
  std::string prefix_;
  std::vector<std::string>& skipped_;
  PlayerDataReadResult* top_;  // the top-level record's result; null for nested records
  std::vector<std::string> known_;
};

}  // namespace

std::vector<std::uint8_t> PlayerDataToBytes(const PlayerData& data, std::string_view libraryName) {
  nrbf::Message message;
  // Reserves the root's id before the members add their own objects; the empty record is replaced
  // once the builder is done.
  message.rootId = message.Add(nrbf::ClassRecord{}).id;
  RecordBuilder builder(message, std::string(libraryName));
  builder.Begin(kPlayerDataClass);
  ForEachPlayerDataMember(data, builder);
  message.objects[message.rootId] = builder.End();
  nrbf::WriteResult written = nrbf::Write(message);
  if (!written.ok()) {
    // Only a fault of this file's own building can get here.
    engine::LogError("save record could not be encoded: " + written.error);
    return {};
  }
  // The move is needed because a member of a local is not moved on return by itself.
  return std::move(written.bytes);
}

PlayerDataReadResult PlayerDataFromBytes(std::span<const std::uint8_t> bytes) {
  PlayerDataReadResult result;
  nrbf::ReadResult read = nrbf::Read(bytes);
  if (!read.ok()) {
    result.error = read.error;
    return result;
  }
  const nrbf::Message& message = *read.message;
  const nrbf::ClassRecord* root = message.Root();
  if (!root) {
    result.error = "the root object is not a class record";
    return result;
  }
  // The library name is not compared, only the class name.
  if (root->Name() != kPlayerDataClass) {
    result.error = "the root object is a " + root->Name() + ", not a PlayerData";
    return result;
  }
  PlayerData data;
  RecordReader reader(message, *root, "", result.skipped, &result);
  ForEachPlayerDataMember(data, reader);
  reader.ReportUnknown();
  // Set last, so ok() is true only past all root checks; skipped members do not change that.
  result.data = std::move(data);
  result.trailingBytes = read.trailingBytes;
  return result;
}

}  // namespace game
