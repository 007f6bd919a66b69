/*
 * Tests the NRBF reader on save fixtures and on streams built with Bytes. Read turns bytes into
 * either a message or an error text; the tests then start at the root record, find members by name
 * and follow references through StringOf, ClassOf and ArrayOf. Valid streams come first and cover
 * the kinds of record, array and primitive. The rest is cut, altered or oversized input, which has
 * to end in an error and not in a crash or a huge allocation, and a check of the adjustable
 * limits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>

#include "platform/NrbfBytes.h"
#include "platform/nrbf/Reader.h"

namespace platform::nrbf {
namespace {

using nrbf_test::Bytes;
using nrbf_test::ReadFixture;

const std::string kSuffix = ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// On failure the test is marked failed and an empty Message comes back, so callers check Root()
// before they use it.
Message MustRead(const Bytes& bytes) {
  ReadResult r = Read(bytes.b);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.ok() ? std::move(*r.message) : Message{};
}

const Primitive& PrimitiveAt(const ClassRecord& record, std::string_view member) {
  // Static because a reference to it is returned. A missing member, or one that is not a
  // primitive, fails the test and yields this empty value, so the caller can go on.
  static const Primitive none{};
  const Value* v = record.Find(member);
  const auto* p = v ? std::get_if<Primitive>(v) : nullptr;
  EXPECT_TRUE(p) << member;
  return p ? *p : none;
}

TEST(NrbfReader, ReadsEveryFixtureAsAPlayerDataMessage) {
  struct Case {
    std::string file;
    std::size_t members;
    std::string library;
  };
  for (const Case& c : std::vector<Case>{{"full", 31, "SaveRecords"},
                                         {"same-strings", 31, "SaveRecords"},
                                         {"null-character", 31, "SaveRecords"},
                                         {"old-layout", 18, "SaveRecordsOld"},
                                         {"extra-member", 32, "SaveRecordsExtra"}}) {
    SCOPED_TRACE(c.file);
    // The bytes are a temporary that is gone after this line, so the message has to own everything
    // read from them.
    ReadResult r = Read(ReadFixture(c.file + ".dat"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.trailingBytes, 0u);
    const ClassRecord* root = r.message->Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(r.message->rootId, 1);
    EXPECT_EQ(root->Name(), "PlayerData");
    EXPECT_EQ(root->metadata->library, c.library + kSuffix);
    EXPECT_EQ(root->values.size(), c.members);
    EXPECT_EQ(root->metadata->memberNames.front(), "vibrate");
  }
}

TEST(NrbfReader, FullFixtureMembersCarryTheirTypesAndTheArray) {
  ReadResult r = Read(ReadFixture("full.dat"));
  ASSERT_TRUE(r.ok()) << r.error;
  const Message& m = *r.message;
  const ClassRecord& root = *m.Root();
  const std::string library = "SaveRecords" + kSuffix;
  const auto& types = root.metadata->memberTypes;
  // memberTypes runs parallel to the member names, so the index is the member's place in the
  // stream. Slot 27 declares the array type "statClass[]", while the array record checked below
  // names its element type, "statClass".
  EXPECT_EQ(types[0], MemberType::Of(PrimitiveType::Boolean));
  EXPECT_EQ(types[6], MemberType::Of(PrimitiveType::Double));
  EXPECT_EQ(types[8], MemberType::Of(PrimitiveType::Single));
  EXPECT_EQ(types[10], MemberType::Of(PrimitiveType::Int32));
  EXPECT_EQ(types[16], MemberType::String());
  EXPECT_EQ(types[17], MemberType::Of(PrimitiveType::DateTime));
  EXPECT_EQ(types[27], MemberType::Class("statClass[]", library));

  EXPECT_EQ(PrimitiveAt(root, "chips").AsDouble(), 1234567.25);
  EXPECT_EQ(PrimitiveAt(root, "level").AsSingle(), 101.0f);
  EXPECT_EQ(PrimitiveAt(root, "lastTablePlayed").AsInt32(), 4);
  EXPECT_EQ(PrimitiveAt(root, "time").bits, 0x88DF601257495000u);
  EXPECT_EQ(PrimitiveAt(root, "statLastday").bits, 0x88DF4F8549F5F400u);
  ASSERT_TRUE(m.StringOf(*root.Find("totalTime")));
  EXPECT_EQ(*m.StringOf(*root.Find("totalTime")), "01:02:03:04");

  const ArrayRecord* array = m.ArrayOf(*root.Find("statArray"));
  ASSERT_TRUE(array);
  EXPECT_EQ(array->kind, ArrayKind::Single);
  EXPECT_EQ(array->lengths, std::vector<std::int32_t>{30});
  EXPECT_EQ(array->element, MemberType::Class("statClass", library));
  ASSERT_EQ(array->elements.size(), 30u);
  for (const Value& v : array->elements) EXPECT_TRUE(std::holds_alternative<Null>(v));
}

TEST(NrbfReader, RepeatedStringIsOneObjectReferencedAgain) {
  ReadResult r = Read(ReadFixture("same-strings.dat"));
  ASSERT_TRUE(r.ok()) << r.error;
  const ClassRecord& root = *r.message->Root();
  const Value& character = *root.Find("character");
  EXPECT_EQ(character, *root.Find("totalTime"));
  EXPECT_EQ(character, *root.Find("versionControl"));
  ASSERT_TRUE(r.message->StringOf(character));
  EXPECT_EQ(*r.message->StringOf(character), "1");
}

TEST(NrbfReader, ReadsEveryPrimitiveType) {
  const std::vector<std::pair<std::string, std::uint8_t>> members = {
      {"b", 1},   {"y", 2},  {"c", 3},   {"m", 5},   {"d", 6},   {"s", 7},   {"i", 8},  {"l", 9},
      {"sb", 10}, {"f", 11}, {"ts", 12}, {"dt", 13}, {"us", 14}, {"ui", 15}, {"ul", 16}};
  Bytes s;
  // The class record lists all names, then a type byte per member (0 for primitive), then the
  // primitive code of each, then the library id. The values follow with no tags between them, so
  // their order must match members exactly. Code 4 is left out because it names no type; a case
  // below expects its refusal.
  s.header().library(2, "Lib").u8(5).i32(1).str("Prims").i32(std::int32_t(members.size()));
  for (const auto& m : members) s.str(m.first);
  for (std::size_t i = 0; i < members.size(); ++i) s.u8(0);
  for (const auto& m : members) s.u8(m.second);
  s.i32(2);
  s.u8(1).u8(0xFF).raw("\xC5\x9F").str("12.5").fixed(std::bit_cast<std::uint64_t>(2.5), 8);
  s.fixed(std::uint16_t(-2), 2).i32(-100000).fixed(std::uint64_t(-5), 8).u8(0xFF);
  s.fixed(std::bit_cast<std::uint32_t>(1.5f), 4).fixed(123, 8).fixed(0x88DF601257495000u, 8);
  s.fixed(65535, 2).fixed(4000000000u, 4).fixed(0x8000000000000001u, 8).end();

  Message m = MustRead(s);
  ASSERT_TRUE(m.Root());
  const ClassRecord& r = *m.Root();
  EXPECT_TRUE(PrimitiveAt(r, "b").AsBool());
  EXPECT_EQ(PrimitiveAt(r, "y").bits, 0xFFu);
  EXPECT_EQ(PrimitiveAt(r, "c").bits, 0x15Fu);  // 'ş'
  ASSERT_TRUE(std::holds_alternative<Decimal>(*r.Find("m")));
  EXPECT_EQ(std::get<Decimal>(*r.Find("m")).text, "12.5");
  EXPECT_EQ(PrimitiveAt(r, "d").AsDouble(), 2.5);
  EXPECT_EQ(std::int16_t(PrimitiveAt(r, "s").bits), -2);
  EXPECT_EQ(PrimitiveAt(r, "i").AsInt32(), -100000);
  EXPECT_EQ(std::int64_t(PrimitiveAt(r, "l").bits), -5);
  EXPECT_EQ(std::int8_t(PrimitiveAt(r, "sb").bits), -1);
  EXPECT_EQ(PrimitiveAt(r, "f").AsSingle(), 1.5f);
  EXPECT_EQ(PrimitiveAt(r, "ts").bits, 123u);
  EXPECT_EQ(PrimitiveAt(r, "dt").type, PrimitiveType::DateTime);
  EXPECT_EQ(PrimitiveAt(r, "dt").bits, 0x88DF601257495000u);
  EXPECT_EQ(PrimitiveAt(r, "us").bits, 65535u);
  EXPECT_EQ(PrimitiveAt(r, "ui").bits, 4000000000u);
  EXPECT_EQ(PrimitiveAt(r, "ul").bits, 0x8000000000000001u);
}

TEST(NrbfReader, UntypedSystemAndNestedRecordsWithLibrariesOnTheWay) {
  Bytes s;
  s.header().library(2, "Lib");
  // ClassWithMembers: no member types, every value is a record.
  s.u8(3).i32(1).str("Untyped").i32(5).str("a").str("b").str("c").str("d").str("e").i32(2);
  s.u8(8).u8(8).i32(7);   // a: MemberPrimitiveTyped Int32
  s.string(3, "x");       // b
  s.u8(10);               // c: null
  s.library(4, "Other");  // d: the library comes just before the record that needs it
  // Type bytes 0 and 3 are followed by what each needs: 8 for an Int32, then the name of the
  // system class. Library 4 closes the header.
  s.u8(5).i32(5).str("Inner").i32(2).str("v").str("pair").u8(0).u8(3).u8(8).str("System.Pair").i32(4);
  s.i32(9);  // Inner.v
  //           Inner.pair: SystemClassWithMembersAndTypes written inline
  s.u8(4).i32(8).str("System.Pair").i32(2).str("k").str("v").u8(1).u8(0).u8(6);
  s.u8(9).i32(3);                                      // k refers back to "x"
  s.fixed(std::bit_cast<std::uint64_t>(0.25), 8);      // v
  s.u8(9).i32(6);                                      // e: refers forward
  s.u8(2).i32(6).str("System.Thing").i32(1).str("p");  // SystemClassWithMembers
  s.u8(8).u8(1).u8(1);                                 // p: MemberPrimitiveTyped Boolean
  s.end();

  Message m = MustRead(s);
  ASSERT_TRUE(m.Root());
  const ClassRecord& root = *m.Root();
  EXPECT_FALSE(root.metadata->hasTypes);
  EXPECT_EQ(PrimitiveAt(root, "a").AsInt32(), 7);
  ASSERT_TRUE(m.StringOf(*root.Find("b")));
  EXPECT_EQ(*m.StringOf(*root.Find("b")), "x");
  EXPECT_TRUE(std::holds_alternative<Null>(*root.Find("c")));

  const ClassRecord* inner = m.ClassOf(*root.Find("d"));
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->Name(), "Inner");
  EXPECT_EQ(inner->metadata->library, "Other");
  EXPECT_EQ(PrimitiveAt(*inner, "v").AsInt32(), 9);
  const ClassRecord* pair = m.ClassOf(*inner->Find("pair"));
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->metadata->library, "");
  EXPECT_EQ(*m.StringOf(*pair->Find("k")), "x");
  EXPECT_EQ(PrimitiveAt(*pair, "v").AsDouble(), 0.25);

  const ClassRecord* thing = m.ClassOf(*root.Find("e"));
  ASSERT_TRUE(thing);
  EXPECT_EQ(thing->Name(), "System.Thing");
  EXPECT_TRUE(PrimitiveAt(*thing, "p").AsBool());
}

TEST(NrbfReader, ClassWithIdReusesEarlierMetadata) {
  Bytes s;
  s.header().library(2, "Lib");
  // Both members have type byte 4, a class, so each is followed by a class name and library id:
  // Point and 2, twice. Their values are references to objects 3 and 4, which come later.
  s.u8(5).i32(1).str("Holder").i32(2).str("first").str("second").u8(4).u8(4);
  s.str("Point").i32(2).str("Point").i32(2).i32(2);
  s.u8(9).i32(3).u8(9).i32(4);
  s.u8(5).i32(3).str("Point").i32(2).str("x").str("y").u8(0).u8(0).u8(8).u8(8).i32(2).i32(1).i32(2);
  // After the two ids only 3 and 4 remain, the values. Their names x and y and their Int32 types
  // come from record 3.
  s.u8(1).i32(4).i32(3).i32(3).i32(4);  // ClassWithId 4, metadata of 3
  s.end();

  Message m = MustRead(s);
  ASSERT_TRUE(m.Root());
  const ClassRecord* second = m.ClassOf(*m.Root()->Find("second"));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Name(), "Point");
  EXPECT_EQ(PrimitiveAt(*second, "x").AsInt32(), 3);
  EXPECT_EQ(PrimitiveAt(*second, "y").AsInt32(), 4);
  EXPECT_EQ(m.ClassOf(*m.Root()->Find("first"))->metadata, second->metadata);
}

TEST(NrbfReader, NullRunsSpanSeveralMembers) {
  Bytes s;
  s.header().library(2, "Lib").stringClass(1, "Nulls", {"a", "b", "c", "d", "e", "f"}, 2);
  // Record 13 holds its count in one byte and 14 in four: 3 nulls, the string, then 2 nulls make
  // up the 6 members.
  s.u8(13).u8(3).string(3, "s").u8(14).i32(2).end();
  Message m = MustRead(s);
  ASSERT_TRUE(m.Root());
  const auto& v = m.Root()->values;
  ASSERT_EQ(v.size(), 6u);
  for (int i : {0, 1, 2, 4, 5}) EXPECT_TRUE(std::holds_alternative<Null>(v[std::size_t(i)])) << i;
  EXPECT_EQ(*m.StringOf(v[3]), "s");
}

TEST(NrbfReader, ReadsEveryArrayRecord) {
  Bytes s;
  s.header().library(2, "Lib");
  s.u8(5).i32(1).str("Arrays").i32(7);
  for (const char* n : {"p", "o", "s", "r", "j", "off", "cls"}) s.str(n);
  s.u8(7).u8(5).u8(6).u8(2).u8(2).u8(2).u8(2).u8(8).i32(2);
  // The members only refer to ids 10 to 16; the arrays themselves follow as records of their own,
  // in the same order.
  for (int id = 10; id <= 16; ++id) s.u8(9).i32(id);
  s.u8(15).i32(10).i32(3).u8(8).i32(1).i32(2).i32(3);                       // ArraySinglePrimitive
  // One string, a run of three nulls and one typed Int32 fill the five slots, so the 4 lands at
  // index 4.
  s.u8(16).i32(11).i32(5).string(20, "a").u8(13).u8(3).u8(8).u8(8).i32(4);  // ArraySingleObject
  s.u8(17).i32(12).i32(3).u8(9).i32(20).u8(10).string(21, "b");             // ArraySingleString
  // The array kind is followed by the rank, one length per dimension and the element type. The 2 x
  // 3 = 6 values are kept flat, row by row, so elements[5] is 5.
  s.u8(7).i32(13).u8(2).i32(2).i32(2).i32(3).u8(0).u8(7);                   // rectangular 2 x 3 Int16
  for (int k = 0; k < 6; ++k) s.fixed(std::uint16_t(k), 2);
  s.u8(7).i32(14).u8(1).i32(1).i32(2).u8(7).u8(8).u8(9).i32(10).u8(10);     // jagged int[][]
  s.u8(7).i32(15).u8(3).i32(1).i32(2).i32(5).u8(1).string(22, "c").u8(10);  // with a lower bound
  s.u8(7).i32(16).u8(0).i32(1).i32(2).u8(4).str("Point").i32(2).u8(13).u8(2);
  s.end();

  Message m = MustRead(s);
  ASSERT_TRUE(m.Root());
  const ClassRecord& root = *m.Root();
  // Returns a copy, or an empty record after a failure. ASSERT_ macros cannot be used in a
  // function that returns a value.
  auto array = [&](const char* member) {
    const ArrayRecord* a = m.ArrayOf(*root.Find(member));
    EXPECT_TRUE(a) << member;
    return a ? *a : ArrayRecord{};
  };
  const ArrayRecord p = array("p");
  ASSERT_EQ(p.elements.size(), 3u);
  EXPECT_EQ(std::get<Primitive>(p.elements[2]).AsInt32(), 3);
  const ArrayRecord o = array("o");
  ASSERT_EQ(o.elements.size(), 5u);
  EXPECT_EQ(*m.StringOf(o.elements[0]), "a");
  EXPECT_TRUE(std::holds_alternative<Null>(o.elements[3]));
  EXPECT_EQ(std::get<Primitive>(o.elements[4]).AsInt32(), 4);
  const ArrayRecord str = array("s");
  EXPECT_EQ(str.element, MemberType::String());
  EXPECT_EQ(*m.StringOf(str.elements[0]), "a");
  EXPECT_EQ(*m.StringOf(str.elements[2]), "b");
  const ArrayRecord r = array("r");
  EXPECT_EQ(r.kind, ArrayKind::Rectangular);
  EXPECT_EQ(r.lengths, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(std::get<Primitive>(r.elements[5]).bits, 5u);
  const ArrayRecord j = array("j");
  EXPECT_EQ(m.ArrayOf(j.elements[0])->elements.size(), 3u);
  const ArrayRecord off = array("off");
  EXPECT_EQ(off.lowerBounds, std::vector<std::int32_t>{5});
  EXPECT_EQ(*m.StringOf(off.elements[0]), "c");
  const ArrayRecord cls = array("cls");
  EXPECT_EQ(cls.element, MemberType::Class("Point", "Lib"));
  EXPECT_EQ(cls.elements.size(), 2u);
}

TEST(NrbfReader, IgnoresBytesAfterTheEndAndRepairsBadText) {
  Bytes s;
  // FF can never occur in UTF-8, so the reader puts U+FFFD, EF BF BD, in its place instead of
  // failing. The 4 bytes of "junk" after the end record are counted, not refused.
  s.header().library(2, "Lib").stringClass(1, "T", {"a"}, 2).string(3, "ok\xFF!").end().raw("junk");
  ReadResult r = Read(s.b);
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.trailingBytes, 4u);
  EXPECT_EQ(*r.message->StringOf(r.message->Root()->values[0]), "ok\xEF\xBF\xBD!");
}

TEST(NrbfReader, SanitizeUtf8KeepsValidTextAndReplacesTheRest) {
  // Each bad byte gets its own replacement: the overlong C0 AF gives two, the three bytes of a
  // surrogate give three and the cut sequence E2 82 gives two.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Kazanç ğüşıöç", "Kazanç ğüşıöç"},
      {"\xF0\x9F\x82\xA1", "\xF0\x9F\x82\xA1"},                  // 4-byte sequence
      {"a\xC0\xAF", "a\xEF\xBF\xBD\xEF\xBF\xBD"},                // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(SanitizeUtf8(in), out);
}

// A chain of records, each written inline as the only member of the one before.
Bytes Nested(int depth, bool arrays) {
  Bytes s;
  s.header().library(2, "Lib");
  // Each round writes only the start of a record with one open slot, and the next record goes into
  // that slot. The single null after the loop fills the innermost one, which completes them all at
  // once.
  for (int k = 0; k < depth; ++k) {
    if (arrays) {
      s.u8(16).i32(k + 1).i32(1);
    } else {
      s.u8(5).i32(k + 1).str("N").i32(1).str("n").u8(2).i32(2);
    }
  }
  s.u8(10);
  return s.end();
}

TEST(NrbfReader, AcceptsModestNesting) {
  EXPECT_TRUE(Read(Nested(20, false).b).ok());
  EXPECT_TRUE(Read(Nested(20, true).b).ok());
}

TEST(NrbfReader, RejectsHostileInput) {
  const auto full = ReadFixture("full.dat");
  auto patched = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
    // Works on a copy and overwrites in place, so later offsets stay right. The positions used
    // below belong to the bytes of full.dat as it stands; if that file is written anew with
    // another layout they have to be found again.
    Bytes s{full};
    std::size_t i = at;
    for (std::uint8_t b : bytes) s.b[i++] = b;
    return s;
  };
  auto root = [](std::function<void(Bytes&)> values) {
    Bytes s;
    s.header().library(2, "Lib");
    values(s);
    return s;
  };
  // The first record names 4000 members and fills them with one null run. Each of the 100 records
  // after it takes 14 bytes and adds 4000 more, 404,000 nulls in all. Every record is well formed
  // alone, so only a limit on the total can refuse the stream.
  Bytes manyNulls = root([](Bytes& s) {
    std::vector<std::string> names;
    for (int k = 0; k < 4000; ++k) names.push_back("m" + std::to_string(k));
    s.stringClass(1, "Wide", names, 2).u8(14).i32(4000);
    for (int k = 0; k < 100; ++k) s.u8(1).i32(100 + k).i32(1).u8(14).i32(4000);
    s.end();
  });

  // The header takes 1 + 4 x 4 = 17 bytes, 0x11, and the library record puts 5 bytes, its type and
  // id, before the name's length, hence 0x11 + 5. There FF FF FF FF 07 is 28 set bits and 7 << 28,
  // which is 2^31 - 1; ending in 0F it is 2^32 - 1, too large for a length.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", Bytes{}},
      {"header only", Bytes{}.header()},
      {"not a header", Bytes{}.u8(1).i32(1).i32(-1).i32(1).i32(0).end()},
      {"version 2", Bytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0).end()},
      {"no message end", Bytes{std::vector<std::uint8_t>(full.begin(), full.end() - 1)}},
      {"root missing", root([](Bytes& s) { s.stringClass(5, "T", {"a"}, 2).u8(10).end(); })},
      {"library name of 2^31-1 bytes", patched(0x11 + 5, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
      {"length prefix of six bytes", patched(0x11 + 5, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
      {"length above 2^31-1", patched(0x11 + 5, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F})},
      {"member count 2^31-1", patched(0x69, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"negative member count", patched(0x69, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"array length 2^31-1", patched(0x28D, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"null run longer than the array", patched(0x2A1, {0x1F})},
      {"empty null run", patched(0x2A1, {0x00})},
      {"array rank 0", patched(0x289, {0x00})},
      {"unknown library of the element class", patched(0x29C, {0x09})},
      {"invalid binary type", patched(0x19A, {0x08})},
      {"invalid primitive type 4", patched(0x1B9, {0x04})},
      {"primitive type String", patched(0x1B9, {0x12})},
      {"dangling reference", patched(0x26C, {0x63})},
      {"duplicate object id", patched(0x271, {0x03})},
      {"unknown record type", patched(0x25A, {0x55})},
      {"method call record", patched(0x25A, {0x15})},
      {"primitive array longer than the data",
       root([](Bytes& s) { s.stringClass(1, "T", {"a"}, 2).u8(15).i32(3).i32(200000).u8(9).fixed(1, 8); })},
      {"primitive array of 2^31-1 longs", root([](Bytes& s) {
         // At 8 bytes each these would need about 16 GiB, but one value follows. The count has to
         // be checked against the bytes left before memory is taken.
         s.stringClass(1, "T", {"a"}, 2).u8(15).i32(3).i32(0x7FFFFFFF).u8(9).fixed(1, 8);
       })},
      {"null run of 2^31-1 elements", root([](Bytes& s) {
         s.stringClass(1, "T", {"a"}, 2).u8(16).i32(3).i32(0x7FFFFFFF).u8(14).i32(0x7FFFFFFF).end();
       })},
      {"rectangular 65536 x 65536", root([](Bytes& s) {
         // 65536 x 65536 is 2^32, which wraps to 0 in 32 bits. The product has to be formed in a
         // wider type or checked, or the array would seem empty.
         s.stringClass(1, "T", {"a"}, 2)
             .u8(7)
             .i32(3)
             .u8(2)
             .i32(2)
             .i32(65536)
             .i32(65536)
             .u8(2)
             .u8(14)
             .i32(0x7FFFFFFF);
       })},
      {"null run past the last member", root([](Bytes& s) {
         s.stringClass(1, "T", {"a", "b"}, 2).u8(13).u8(3).end();
       })},
      {"metadata never written", root([](Bytes& s) { s.u8(1).i32(1).i32(7).end(); })},
      {"duplicate library id",
       root([](Bytes& s) { s.library(2, "Again").stringClass(1, "T", {"a"}, 2).u8(10).end(); })},
      {"reference at the top level", root([](Bytes& s) { s.u8(9).i32(1).end(); })},
      {"invalid char",
       root([](Bytes& s) { s.u8(4).i32(1).str("T").i32(1).str("c").u8(0).u8(3).u8(0xFF).end(); })},
      {"a million nulls from a few bytes each", manyNulls},
      {"nesting 100000 deep", Nested(100000, false)},
      {"arrays nested 100000 deep", Nested(100000, true)},
  };
  // Getting through the loop is part of the test: the streams nested 100000 deep would overflow
  // the stack of a reader that recursed without a depth limit.
  for (const auto& [name, bytes] : cases) {
    ReadResult r = Read(bytes.b);
    EXPECT_FALSE(r.ok()) << name;
    EXPECT_FALSE(r.error.empty()) << name;
  }
}

TEST(NrbfReader, RejectsEveryTruncationOfEveryFixture) {
  for (const std::string& name : nrbf_test::FixtureNames()) {
    const auto bytes = ReadFixture(name + ".dat");
    ASSERT_FALSE(bytes.empty()) << name;
    // n stops one short of the full size. The fixtures end exactly with their end record, so every
    // shorter piece lacks at least that.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      EXPECT_FALSE(Read(std::span(bytes.data(), n)).ok()) << name << " cut at " << n;
    }
  }
}

TEST(NrbfReader, LimitsCanBeTightened) {
  // The first limit is the depth of nesting, the second the number of members and elements
  // together. Five levels fail at 4 and pass at 6; 61 values pass at exactly 61, so that limit is
  // inclusive.
  EXPECT_FALSE(Read(Nested(5, false).b, ReadLimits{4, 1000}).ok());
  EXPECT_TRUE(Read(Nested(5, false).b, ReadLimits{6, 1000}).ok());
  EXPECT_FALSE(Read(ReadFixture("full.dat"), ReadLimits{32, 60}).ok());  // 31 members + 30 elements
  EXPECT_TRUE(Read(ReadFixture("full.dat"), ReadLimits{32, 61}).ok());
}

}  // namespace
}  // namespace platform::nrbf
