/*
 * Checks Write by building Message graphs by hand or reading them from fixtures, then comparing
 * the bytes or reading them back. A message is a table of objects keyed by id plus a root id, and
 * values point at other objects through Reference. Tests that need a cycle or a forward link
 * therefore add an empty root first to obtain its id, and fill it in once the other objects exist.
 * Success is checked before the bytes or the message are used, since a failed result carries an
 * error instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "platform/NrbfBytes.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace platform::nrbf {
namespace {

using nrbf_test::Bytes;
using nrbf_test::ReadFixture;

// Splits the pairs into two parallel lists, so index i names the member and gives its type, and
// values[i] of a ClassRecord belongs to it. The result is shared: records given the same pointer
// belong to one class description.
std::shared_ptr<ClassMetadata> Meta(std::string name, std::string library,
                                    std::vector<std::pair<std::string, MemberType>> members) {
  auto meta = std::make_shared<ClassMetadata>();
  meta->name = std::move(name);
  meta->library = std::move(library);
  for (auto& [n, t] : members) {
    meta->memberNames.push_back(n);
    meta->memberTypes.push_back(t);
  }
  return meta;
}

// Tells only that the bytes occur somewhere in a row, not where. The needles therefore span
// several fields, such as a record code with its id, to make a chance match unlikely.
bool Contains(const std::vector<std::uint8_t>& haystack, const Bytes& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.b.begin(), needle.b.end()) != haystack.end();
}

// Equality with the original needs more than equal values: ids, record order and the choice
// between equivalent encodings must also survive the trip through Message.
TEST(NrbfWriter, RewritesEveryFixtureByteForByte) {
  for (const std::string& name : nrbf_test::FixtureNames()) {
    const auto original = ReadFixture(name + ".dat");
    ReadResult read = Read(original);
    ASSERT_TRUE(read.ok()) << name << ": " << read.error;
    WriteResult written = Write(*read.message);
    ASSERT_TRUE(written.ok()) << name << ": " << written.error;
    EXPECT_EQ(written.bytes, original) << name;
  }
}

// Spells out the whole stream, so any change in record order or id numbering shows up here. Ids
// are handed out as the stream is written: root 1, library 2, first string 3, array 4.
TEST(NrbfWriter, WritesStringsInlineOnceAndObjectsAfterTheirOwner) {
  Message m;
  m.rootId = m.Add(ClassRecord{}).id;
  const Reference a1 = m.Add(std::string("a"));
  const Reference a2 = m.Add(std::string("a"));  // another object, same text
  ArrayRecord array;
  array.lengths = {5};
  array.element = MemberType{};  // Object
  array.elements = {Null{}, Primitive::Int32(7), Null{}, Null{}, Null{}};
  const Reference list = m.Add(std::move(array));
  // Replaces the empty record added above. The root had to come first to get its id, but its
  // values need the references made since.
  m.objects[m.rootId] = ClassRecord{Meta("R", "L",
                                         {{"s1", MemberType::String()},
                                          {"s2", MemberType::String()},
                                          {"n", MemberType::String()},
                                          {"list", {BinaryType::ObjectArray, {}, {}, {}}}}),
                                    {a1, a2, Null{}, list}};

  Bytes expected;
  expected.header().library(2, "L").u8(5).i32(1).str("R").i32(4).str("s1").str("s2").str("n").str("list");
  expected.u8(1).u8(1).u8(1).u8(5).i32(2);
  // The first "a" is written in place with id 3. The second is a separate object in the message,
  // yet equal text makes it a reference to 3. The array gets only a reference to 4 here, and its
  // own record follows once the root's values are complete.
  expected.string(3, "a").u8(9).i32(3).u8(10).u8(9).i32(4);
  expected.u8(7).i32(4).u8(0).i32(1).i32(5).u8(2);
  // The five elements become a single null, the Int32 7 with its type in front, and one record
  // with count 3 for the trailing nulls.
  expected.u8(10).u8(8).u8(8).i32(7).u8(13).u8(3).end();

  WriteResult w = Write(m);
  ASSERT_TRUE(w.ok()) << w.error;
  EXPECT_EQ(w.bytes, expected.b);
}

// Covers a null run too long for a one-byte count, a second object of a class already described,
// and an object that refers to itself.
TEST(NrbfWriter, LongNullRunsAndLaterRecordsOfAClass) {
  Message m;
  m.rootId = m.Add(ClassRecord{}).id;
  auto point = Meta("P", "L", {{"x", MemberType::Of(PrimitiveType::Int32)}});
  const Reference p1 = m.Add(ClassRecord{point, {Primitive::Int32(1)}});
  const Reference p2 = m.Add(ClassRecord{point, {Primitive::Int32(2)}});
  ArrayRecord array;
  array.lengths = {302};
  array.element = MemberType::Class("P", "L");
  array.elements.assign(302, Null{});
  array.elements[0] = p1;
  // Elements 1 to 300 stay null between the two points, which gives a run of exactly 300.
  array.elements[301] = p2;
  const Reference list = m.Add(std::move(array));
  m.objects[m.rootId] =
      ClassRecord{Meta("R", "L", {{"list", MemberType::Class("P[]", "L")}, {"self", MemberType{}}}),
                  {list, Reference{m.rootId}}};

  WriteResult w = Write(m);
  ASSERT_TRUE(w.ok()) << w.error;
  // Root 1, library 2, array 3; the points follow the array as 4 and 5.
  EXPECT_TRUE(Contains(w.bytes, Bytes{}.u8(9).i32(3).u8(9).i32(1)));  // list, then self-reference
  // The count 300 does not fit in one byte, so this run uses record 14 with a 32-bit count, where
  // the run of 3 in the test above uses record 13.
  EXPECT_TRUE(Contains(w.bytes, Bytes{}.u8(9).i32(4).u8(14).i32(300).u8(9).i32(5)));
  // The first point carries the full class description under its own id 4.
  EXPECT_TRUE(Contains(w.bytes, Bytes{}.u8(5).i32(4).str("P")));
  // The second point has id 5 and names object 4 as the source of its class, so only the value 2
  // follows and the member names are not repeated.
  EXPECT_TRUE(Contains(w.bytes, Bytes{}.u8(1).i32(5).i32(4).i32(2)));  // ClassWithId

  ReadResult r = Read(w.bytes);
  ASSERT_TRUE(r.ok()) << r.error;
  const ArrayRecord* back = r.message->ArrayOf(*r.message->Root()->Find("list"));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->elements.size(), 302u);
  // Reading x through the last element shows that the short record was joined to the right class
  // and that the null run was expanded to its full length.
  EXPECT_EQ(std::get<Primitive>(r.message->ClassOf(back->elements[301])->values[0]).AsInt32(), 2);
  EXPECT_EQ(*r.message->Root()->Find("self"), Value{Reference{1}});
}

// Writes the same values twice, once in a class that declares the member types and once in a class
// without types, where each value has to carry its own.
TEST(NrbfWriter, EveryPrimitiveSurvivesWriteAndRead) {
  // Mostly edge values: 0x8000 is the lowest Int16, 0x80 the lowest SByte, the decimal is the
  // lowest that type can hold, and the second Char lies beyond 16 bits.
  const std::vector<Value> values = {
      Primitive::Bool(true),
      Primitive{PrimitiveType::Byte, 200},
      Primitive{PrimitiveType::Char, 0x11F},  // 'ğ'
      Primitive{PrimitiveType::Char, 0x1F0A1},
      Decimal{"-79228162514264337593543950335"},
      Primitive::Double(-0.0),
      Primitive{PrimitiveType::Int16, 0x8000},
      Primitive::Int32(-1),
      Primitive{PrimitiveType::Int64, 0x8000000000000000u},
      Primitive{PrimitiveType::SByte, 0x80},
      Primitive::Single(3.25f),
      Primitive{PrimitiveType::TimeSpan, 864000000000u},
      Primitive::DateTime(0xC8DF601257495000u),
      Primitive{PrimitiveType::UInt16, 0xFFFF},
      Primitive{PrimitiveType::UInt32, 0xFFFFFFFFu},
      Primitive{PrimitiveType::UInt64, ~0ull},
  };
  std::vector<std::pair<std::string, MemberType>> typed, untyped;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const PrimitiveType type = std::holds_alternative<Decimal>(values[i])
                                   ? PrimitiveType::Decimal
                                   : std::get<Primitive>(values[i]).type;
    typed.emplace_back("t" + std::to_string(i), MemberType::Of(type));
    untyped.emplace_back("o" + std::to_string(i), MemberType{});  // as MemberPrimitiveTyped records
  }
  Message m;
  m.rootId = m.Add(ClassRecord{Meta("Typed", "L", typed), values}).id;
  auto boxed = Meta("Boxed", "", untyped);
  boxed->hasTypes = false;
  // The extra value and the extra name and type below belong together: a record whose values and
  // members differ in number is refused.
  std::get<ClassRecord>(m.objects[m.rootId]).values.push_back(m.Add(ClassRecord{boxed, values}));
  // The record holds its metadata as const, but Meta created the object itself as non-const, so
  // changing it through the cast is well defined.
  auto& rootMeta = const_cast<ClassMetadata&>(*std::get<ClassRecord>(m.objects[m.rootId]).metadata);
  rootMeta.memberNames.push_back("boxed");
  rootMeta.memberTypes.push_back(MemberType{BinaryType::SystemClass, {}, "Boxed", {}});

  WriteResult w = Write(m);
  ASSERT_TRUE(w.ok()) << w.error;
  ReadResult r = Read(w.bytes);
  ASSERT_TRUE(r.ok()) << r.error;
  const ClassRecord& root = *r.message->Root();
  const ClassRecord* box = r.message->ClassOf(root.values.back());
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->metadata->hasTypes);
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(root.values[i], values[i]) << i;
    EXPECT_EQ(box->values[i], values[i]) << i;
  }
  // A second write of what was read must give the same bytes, so nothing the writer depends on is
  // lost in reading.
  WriteResult again = Write(*r.message);
  EXPECT_EQ(again.bytes, w.bytes);
}

TEST(NrbfWriter, RefusesMessagesItCannotWrite) {
  // Takes members and values separately so that a case can make them disagree in type or number.
  auto withRoot = [](std::vector<std::pair<std::string, MemberType>> members, std::vector<Value> values) {
    Message m;
    m.rootId = m.Add(ClassRecord{Meta("R", "L", std::move(members)), std::move(values)}).id;
    return m;
  };
  Message stringRoot;
  stringRoot.rootId = stringRoot.Add(std::string("text")).id;
  // The reference is made before its target exists; the emplace below puts the array under id 2,
  // so the fault lies in the array and not in a dangling reference.
  Message shortArray = withRoot({{"a", MemberType{}}}, {Reference{2}});
  ArrayRecord array;
  // Claims three elements but supplies one.
  array.lengths = {3};
  array.elements = {Null{}};
  shortArray.objects.emplace(2, std::move(array));

  const std::vector<std::pair<std::string, Message>> cases = {
      {"no root", Message{}},
      {"root is a string", std::move(stringRoot)},
      {"value of another primitive type",
       withRoot({{"a", MemberType::Of(PrimitiveType::Int32)}}, {Primitive::Bool(true)})},
      {"string in a primitive member", withRoot({{"a", MemberType::Of(PrimitiveType::Int32)}}, {Null{}})},
      {"dangling reference", withRoot({{"a", MemberType::String()}}, {Reference{9}})},
      {"fewer values than members", withRoot({{"a", MemberType::String()}}, {})},
      {"array shorter than its length", std::move(shortArray)},
  };
  for (const auto& [name, message] : cases) {
    WriteResult w = Write(message);
    EXPECT_FALSE(w.ok()) << name;
    // A refused message must leave no partial output, even when the problem sits in a value after
    // the header and class description.
    EXPECT_TRUE(w.bytes.empty()) << name;
  }
}

}  // namespace
}  // namespace platform::nrbf
