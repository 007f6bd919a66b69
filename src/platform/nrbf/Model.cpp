/*
 * Keeps floating-point numbers as bit patterns and looks up members and objects. The typed lookups
 * resolve a value to an object through the id-based Find and then narrow it, so a value that is no
 * reference, an absent id and an object of another kind all give null. Object pointers lead into
 * the message's map, so they stay valid while other objects are added.
 */
#include "platform/nrbf/Model.h"

#include <bit>
#include <cstdint>

namespace platform::nrbf {

Primitive Primitive::Single(float v) { return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)}; }

Primitive Primitive::Double(double v) { return {PrimitiveType::Double, std::bit_cast<std::uint64_t>(v)}; }

float Primitive::AsSingle() const { return std::bit_cast<float>(std::uint32_t(bits)); }

double Primitive::AsDouble() const { return std::bit_cast<double>(bits); }

const Value* ClassRecord::Find(std::string_view member) const {
  const auto& names = metadata->memberNames;
  // Stops at the shorter list, so a name whose value is absent gives null.
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == member) return &values[i];
  }
  return nullptr;
}

const Object* Message::Find(std::int32_t id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

const Object* Message::Find(const Value& value) const {
  const auto* ref = std::get_if<Reference>(&value);
  return ref ? Find(ref->id) : nullptr;
}

const ClassRecord* Message::Root() const {
  const Object* root = Find(rootId);
  return root ? std::get_if<ClassRecord>(root) : nullptr;
}

const std::string* Message::StringOf(const Value& value) const {
  const Object* object = Find(value);
  return object ? std::get_if<std::string>(object) : nullptr;
}

const ArrayRecord* Message::ArrayOf(const Value& value) const {
  const Object* object = Find(value);
  return object ? std::get_if<ArrayRecord>(object) : nullptr;
}

const ClassRecord* Message::ClassOf(const Value& value) const {
  const Object* object = Find(value);
  return object ? std::get_if<ClassRecord>(object) : nullptr;
}

Reference Message::Add(Object object) {
  std::int64_t next = objects.empty() ? 1 : std::int64_t(objects.rbegin()->first) + 1;
  // Normally the id is one past the highest: 1, 2 and 7 give 8. When the highest is INT32_MAX, the
  // search restarts at 1 and takes the first gap.
  if (next > INT32_MAX) next = 1;
  while (objects.count(std::int32_t(next))) ++next;
  objects.emplace(std::int32_t(next), std::move(object));
  return {std::int32_t(next)};
}

}  // namespace platform::nrbf
