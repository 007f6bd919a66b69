// Test helpers: MS-NRBF streams built byte by byte, and the save fixtures.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf_test {

// Each method appends its bytes and returns the object, so a chain reads in stream order. Nothing
// is checked, which lets the tests write broken streams as well.
struct Bytes {
  std::vector<std::uint8_t> b;

  Bytes& u8(std::uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& fixed(std::uint64_t v, int size) {
    // Low byte first: fixed(0x0102, 2) appends 02 01.
    for (int i = 0; i < size; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
    return *this;
  }
  Bytes& i32(std::int32_t v) { return fixed(std::uint32_t(v), 4); }
  Bytes& raw(std::string_view s) {
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // LengthPrefixedString
  Bytes& str(std::string_view s) {
    // Seven bits go in each byte, lowest first, and the top bit says that more follow: 300 becomes
    // AC 02. The do loop gives an empty text its one zero byte.
    std::uint32_t n = std::uint32_t(s.size());
    do {
      std::uint8_t c = n & 0x7f;
      n >>= 7;
      if (n) c |= 0x80;
      b.push_back(c);
    } while (n);
    return raw(s);
  }
  Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  Bytes& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).str(name); }
  Bytes& string(std::int32_t id, std::string_view text) { return u8(6).i32(id).str(text); }
  Bytes& end() { return u8(11); }
  // ClassWithMembersAndTypes header with every member typed as String.
  Bytes& stringClass(std::int32_t id, std::string_view name, const std::vector<std::string>& members,
                     std::int32_t library) {
    // All names come first, then one type byte for each member, then the library id. String needs
    // no further type data between them.
    u8(5).i32(id).str(name).i32(std::int32_t(members.size()));
    for (const auto& m : members) str(m);
    for (std::size_t i = 0; i < members.size(); ++i) u8(1);
    return i32(library);
  }
};

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> ReadFixture(const std::string& name) {
  std::ifstream in(std::string(BLACKJACK_FIXTURES_DIR) + "/savefiles/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const std::vector<std::string>& FixtureNames() {
  static const std::vector<std::string> names = {"full", "same-strings", "old-layout", "extra-member",
                                                 "null-character"};
  return names;
}

}  // namespace nrbf_test
