/*
 * Checks that player records are read from and written to their binary save format without loss.
 * Fixture files are loaded and compared with expected values, then written back and compared byte
 * for byte. Other tests build variants of one fixture as a value model, change a member or the
 * root, and see what the reader skips or refuses. Most walk the record with
 * ForEachPlayerDataMember, so they cover its members without naming each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "game/SaveFixtures.h"
#include "game/profile/PlayerData.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace game {
namespace {

using nrbf_test::ReadFixture;
namespace nrbf = platform::nrbf;

// Checks one member against its text in an expected file.
template <class T>
void ExpectMember(const std::string& name, const T& member, const std::string& text) {
  SCOPED_TRACE(name + "=" + text);
  if constexpr (std::is_same_v<T, bool>) {
    EXPECT_EQ(member, text == "true");
    EXPECT_TRUE(text == "true" || text == "false");
  } else if constexpr (std::is_same_v<T, double>) {
    // The comparison is exact, so the expected text needs enough digits to give back the same
    // stored number.
    EXPECT_EQ(member, std::stod(text));
  } else if constexpr (std::is_same_v<T, float>) {
    EXPECT_EQ(member, std::stof(text));
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    EXPECT_EQ(member, std::stoi(text));
  } else if constexpr (std::is_same_v<T, SavedString>) {
    // Without quotes this means no string at all. A saved text of those four letters would stand
    // in quotes and take the other branch.
    if (text == "null") {
      EXPECT_FALSE(member.has_value());
    } else {
      ASSERT_GE(text.size(), 2u);
      // Cuts off the quotes around the text: "g3" with its quotes has four characters, and the two
      // in the middle remain.
      EXPECT_EQ(member, text.substr(1, text.size() - 2));
    }
  } else if constexpr (std::is_same_v<T, DateTime>) {
    // The form is ticks, a space and the kind, as in "639335304000000000 Local". Without a space
    // the whole text is compared with "Local" below and fails.
    const auto space = text.find(' ');
    EXPECT_EQ(member.ticks, std::stoll(text.substr(0, space)));
    EXPECT_EQ(text.substr(space + 1), "Local");
    EXPECT_EQ(member.kind, DateTimeKind::Local);
  } else {
    // A member type without a branch above still compiles, but fails here when the test runs, so a
    // new type can't go unchecked.
    FAIL() << "no expected form for this member";
  }
}

TEST(PlayerData, EveryFixtureLoadsWithItsExpectedValues) {
  for (const std::string& fixture : nrbf_test::FixtureNames()) {
    SCOPED_TRACE(fixture);
    const save_test::Expected expected = save_test::ReadExpected(fixture);
    ASSERT_FALSE(expected.values.empty());
    PlayerDataReadResult read = PlayerDataFromBytes(ReadFixture(fixture + ".dat"));
    ASSERT_TRUE(read.ok()) << read.error;
    const PlayerData& data = *read.data;
    const PlayerData fresh;

    std::vector<std::string> order;
    ForEachPlayerDataMember(data, [&](std::string_view nameView, const auto& member) {
      const std::string name(nameView);
      if (std::find(expected.absent.begin(), expected.absent.end(), name) != expected.absent.end()) {
        // A member the file lacks keeps a new record's value.
        bool same = false;
        ForEachPlayerDataMember(fresh, [&](std::string_view n, const auto& m) {
          // Both walks hand out every member type, and only equal types can be compared. If no
          // member of that name and type turns up, same stays false and the check fails.
          if constexpr (std::is_same_v<decltype(m), decltype(member)>) {
            if (n == name) same = m == member;
          }
        });
        EXPECT_TRUE(same) << name;
        return;
      }
      // The expected file describes this array by two entries, its length and its number of nulls,
      // so both names are added to keep the order comparable.
      if constexpr (std::is_same_v<std::decay_t<decltype(member)>, std::vector<std::optional<statClass>>>) {
        EXPECT_EQ(member.size(), 30u);
        EXPECT_EQ(std::count(member.begin(), member.end(), std::nullopt), 30);
        order.push_back("statArray.length");
        order.push_back("statArray.nulls");
        return;
      } else {
        auto it = std::find_if(expected.values.begin(), expected.values.end(),
                               [&](const auto& kv) { return kv.first == name; });
        // Leaves only this call of the lambda, not the test. The name is then missing from order
        // as well.
        ASSERT_NE(it, expected.values.end()) << name << " is neither expected nor absent";
        ExpectMember(name, member, it->second);
        order.push_back(name);
      }
    });
    // The record's members stand in the order of the file.
    std::vector<std::string> fileOrder;
    for (const auto& kv : expected.values) fileOrder.push_back(kv.first);
    // Also catches an expected value that no member took, since its name would be in the file's
    // list only.
    EXPECT_EQ(order, fileOrder);
    EXPECT_EQ(read.skipped, expected.skipped);
  }
}

TEST(PlayerData, WritesTheFixturesByteForByte) {
  for (const std::string fixture : {"full", "same-strings", "null-character"}) {
    const auto original = ReadFixture(fixture + ".dat");
    PlayerDataReadResult read = PlayerDataFromBytes(original);
    ASSERT_TRUE(read.ok()) << fixture << ": " << read.error;
    // The library name is part of the output, so the one used in the fixtures has to be passed for
    // the bytes to match.
    EXPECT_EQ(PlayerDataToBytes(*read.data, save_test::kFixtureLibrary), original) << fixture;
  }
}

// Builds a record whose members differ from one another, so that two members swapped in writing or
// reading would show up. The values come from a counter that rises with each member.
PlayerData Unusual() {
  PlayerData d;
  ForEachPlayerDataMember(d, [n = 1](std::string_view name, auto& member) mutable {
    using T = std::decay_t<decltype(member)>;
    ++n;
    if constexpr (std::is_same_v<T, bool>) {
      member = n % 2 == 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
      // Numbers that aren't integers get a half, and every third count turns negative: at n = 3 an
      // integer becomes -3000 and a double -3000.5.
      member = T(n * 1000 + 0.5 * (!std::is_integral_v<T>)) * (n % 3 == 0 ? -1 : 1);
    } else if constexpr (std::is_same_v<T, SavedString>) {
      member = std::string(name) + " ğüşİıöç " + std::to_string(n);
    } else if constexpr (std::is_same_v<T, DateTime>) {
      member = {kMaxDateTimeTicks - n, DateTimeKind::Utc};
    }
  });
  // The walk above has no branch for the array, so it is filled here with a full entry, a null one
  // and one whose string is null.
  d.statArray.assign(3, std::nullopt);
  d.statArray[0] = statClass{1, 2, 3, 4, 5, 6, 7, 8, "x"};
  d.statArray[2] = statClass{};
  d.statArray[2]->totalTime.reset();
  return d;
}

// Three records cover the ends of the ranges: null and empty strings, an empty array, the lowest
// and highest ticks, and all three date kinds. The whole records are compared, so a member lost on
// the way fails the test.
TEST(PlayerData, EveryMemberSurvivesWriteAndRead) {
  PlayerData empty;  // null strings, zero dates
  PlayerData unusual = Unusual();
  PlayerData emptyStrings = unusual;
  emptyStrings.character = "";
  emptyStrings.totalTime = "";
  emptyStrings.versionControl = "same";
  emptyStrings.totalTime = "same";  // one text written once, referenced after
  emptyStrings.statArray.clear();
  emptyStrings.time = {0, DateTimeKind::Unspecified};
  emptyStrings.statLastday = {kMaxDateTimeTicks, DateTimeKind::Local};
  for (const PlayerData& original : {empty, unusual, emptyStrings}) {
    const auto bytes = PlayerDataToBytes(original);
    ASSERT_FALSE(bytes.empty());
    PlayerDataReadResult back = PlayerDataFromBytes(bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(back.skipped.empty());
    EXPECT_EQ(*back.data, original);
  }
}

// full.dat as a value model, for making variants of it.
nrbf::Message FullMessage() {
  nrbf::ReadResult r = nrbf::Read(ReadFixture("full.dat"));
  EXPECT_TRUE(r.ok()) << r.error;
  return std::move(*r.message);
}

std::vector<std::uint8_t> MessageBytes(const nrbf::Message& m) {
  nrbf::WriteResult w = nrbf::Write(m);
  EXPECT_TRUE(w.ok()) << w.error;
  return w.bytes;
}

// Changes the type and value of one member of the root.
nrbf::Message WithMember(std::string_view name, nrbf::MemberType type, nrbf::Value value) {
  // Starts from a freshly read message each time, so changes for one case don't reach the next.
  nrbf::Message m = FullMessage();
  auto& root = std::get<nrbf::ClassRecord>(m.objects[m.rootId]);
  // The metadata is held through a shared pointer, so a copy is changed and then given to the
  // root. Any other holder keeps the old description.
  auto meta = std::make_shared<nrbf::ClassMetadata>(*root.metadata);
  const auto at = std::size_t(std::find(meta->memberNames.begin(), meta->memberNames.end(), name) -
                              meta->memberNames.begin());
  // Types and values are parallel to the names, so one index fits all three. An unknown name gives
  // the index past the end, and at() throws.
  meta->memberTypes.at(at) = std::move(type);
  root.values.at(at) = std::move(value);
  root.metadata = meta;
  return m;
}

// A member that can't be used must not cost the player the rest of the save. The "time" case has
// the right type but a tick count one past the limit, so values are checked too, not just types.
TEST(PlayerData, MembersOfAnotherTypeOrValueAreSkipped) {
  struct Case {
    std::string member;
    nrbf::MemberType type;
    nrbf::Value value;
  };
  const std::vector<Case> cases = {
      {"level", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32), nrbf::Primitive::Int32(5)},
      {"chips", nrbf::MemberType::Of(nrbf::PrimitiveType::Single), nrbf::Primitive::Single(5)},
      {"character", nrbf::MemberType::Of(nrbf::PrimitiveType::Int32), nrbf::Primitive::Int32(5)},
      {"totalTime", nrbf::MemberType{}, nrbf::Primitive::Int32(5)},
      {"time", nrbf::MemberType::Of(nrbf::PrimitiveType::DateTime),
       nrbf::Primitive::DateTime(std::uint64_t(kMaxDateTimeTicks) + 1)},
      {"statArray", nrbf::MemberType::String(), nrbf::Null{}},
  };
  const PlayerData full = *PlayerDataFromBytes(ReadFixture("full.dat")).data;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    nrbf::Message m = WithMember(c.member, c.type, c.value);
    if (c.member == "statArray") {  // a string where the array should be
      auto& root = std::get<nrbf::ClassRecord>(m.objects[m.rootId]);
      // A string is an object of the message and must be added to it before the root can refer to
      // it, which is why the table holds only a null. The index has to match the place of
      // statArray in the root.
      root.values[27] = m.Add(std::string("not an array"));
    }
    PlayerDataReadResult read = PlayerDataFromBytes(MessageBytes(m));
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.skipped.size(), 1u);
    // The entry must begin with the member's name and " (", so a longer name with the same
    // beginning doesn't pass.
    EXPECT_EQ(read.skipped[0].rfind(c.member + " (", 0), 0u) << read.skipped[0];
    // That member has a new record's value, the others come through.
    PlayerData expected = full;
    const PlayerData fresh;
    // Copies the one skipped member from a new record into the expected one. The type test keeps
    // the assignment from being compiled for members of different types.
    ForEachPlayerDataMember(expected, [&](std::string_view n, auto& member) {
      ForEachPlayerDataMember(fresh, [&](std::string_view fn, const auto& fm) {
        if constexpr (std::is_same_v<std::decay_t<decltype(fm)>, std::decay_t<decltype(member)>>) {
          if (n == c.member && fn == n) member = fm;
        }
      });
    });
    EXPECT_EQ(*read.data, expected);
  }
}

TEST(PlayerData, AmbiguousLocalTimeReadsAsLocal) {
  auto bytes = ReadFixture("full.dat");
  const std::size_t at = 0x226;  // `time`, right after the "g3" string
  // Guards the fixed offset: if the fixture changes, the test stops here instead of altering some
  // other byte. The value is stored with its lowest byte first, so the kind bits are in the
  // eighth.
  ASSERT_EQ(bytes[at + 7], 0x88);
  // 0x88 is 10001000 and 0xC8 is 11001000, so only the second kind bit changes and the ticks stay
  // the same.
  bytes[at + 7] = 0xC8;  // kind bits 11
  PlayerDataReadResult read = PlayerDataFromBytes(bytes);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.data->time, (DateTime{639335304000000000, DateTimeKind::Local}));
  // Written back as plain Local.
  EXPECT_EQ(PlayerDataToBytes(*read.data, save_test::kFixtureLibrary), ReadFixture("full.dat"));
}

TEST(PlayerData, RejectsOtherRootsAndBrokenBytes) {
  nrbf::Message other = FullMessage();
  auto& root = std::get<nrbf::ClassRecord>(other.objects[other.rootId]);
  auto meta = std::make_shared<nrbf::ClassMetadata>(*root.metadata);
  // Only the class name differs from a good save, so the refusal must come from the name and not
  // from the members.
  meta->name = "Namespace.PlayerData";
  root.metadata = meta;
  nrbf_test::Bytes arrayRoot;
  arrayRoot.header().u8(15).i32(1).i32(1).u8(8).i32(7).end();
  nrbf_test::Bytes stringRoot;
  stringRoot.header().string(1, "PlayerData").end();

  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"another class", MessageBytes(other)},
      {"an array", arrayRoot.b},
      {"a string", stringRoot.b},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
  };
  for (const auto& [name, bytes] : cases) {
    PlayerDataReadResult read = PlayerDataFromBytes(bytes);
    EXPECT_FALSE(read.ok()) << name;
    EXPECT_FALSE(read.error.empty()) << name;
  }
  const auto full = ReadFixture("full.dat");
  // Cuts the file at every length from zero bytes to one short of the end. None may load, not even
  // as a partly filled record.
  for (std::size_t n = 0; n < full.size(); ++n) {
    EXPECT_FALSE(PlayerDataFromBytes(std::span(full.data(), n)).ok()) << "cut at " << n;
  }
}

}  // namespace
}  // namespace game
