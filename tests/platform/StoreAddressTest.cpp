/*
 * Checks how the store address is looked up in an ordered list of settings files, and which
 * strings count as web addresses. Each lookup case writes up to two files into fresh folders,
 * passes both paths with the data folder first, and compares the address and the number of logged
 * errors.
 */
#include <gtest/gtest.h>

#include "platform/StoreAddress.h"
#include "platform/TestLogCapture.h"
#include "platform/TestTempDir.h"

namespace platform {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::WriteFile;

// A null pointer and an empty string mean different things here: a null expected means that no
// address is found, while "" is an address that was set and left empty.
struct AddressCase {
  const char* name;
  const char* dataFile;     // nullptr: no file
  const char* shippedFile;  // nullptr: no file
  const char* expected;     // nullptr: no address
  std::size_t errors;
};

class ReadStoreAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(ReadStoreAddressTest, TakesTheFirstFileThatSetsIt) {
  const AddressCase& c = GetParam();
  TempDir data, shipped;
  if (c.dataFile) WriteFile(data / "build-settings.json", c.dataFile);
  if (c.shippedFile) WriteFile(shipped / "build-settings.json", c.shippedFile);
  // Has to exist before the call, because only lines logged during its lifetime are counted.
  LogCapture log;
  // Both paths are passed even when a file was not written, so a missing file is part of what is
  // tested. It is skipped without an error.
  auto address = ReadStoreAddress({data / "build-settings.json", shipped / "build-settings.json"});
  if (c.expected) {
    ASSERT_TRUE(address);
    EXPECT_EQ(*address, c.expected);
  } else {
    EXPECT_FALSE(address);
  }
  EXPECT_EQ(log.Errors().size(), c.errors);
}

// An empty rateUrl ends the search, so the shipped address is not used, whereas a file without
// that member lets the search go on. Truncated JSON costs one error and the next file still
// answers. The number 42 also costs one error, and with no second file there is no address.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadStoreAddressTest,
    testing::Values(AddressCase{"ShippedOnly", nullptr, R"({"store": {"rateUrl": "https://shop.test/bj"}})",
                                "https://shop.test/bj", 0},
                    AddressCase{"DataFolderWins", R"({"store": {"rateUrl": "http://local.test/"}})",
                                R"({"store": {"rateUrl": "https://shop.test/bj"}})", "http://local.test/", 0},
                    AddressCase{"EmptyIsAnAnswer", R"({"store": {"rateUrl": ""}})",
                                R"({"store": {"rateUrl": "https://shop.test/bj"}})", "", 0},
                    AddressCase{"OtherMembersOnlyFallThrough", R"({"analytics": {}})",
                                R"({"store": {"rateUrl": "https://shop.test/bj"}})", "https://shop.test/bj",
                                0},
                    AddressCase{"DamagedIsLoggedAndSkipped", "{\"store\": ",
                                R"({"store": {"rateUrl": "https://a.test"}})", "https://a.test", 1},
                    AddressCase{"WrongTypeIsLogged", R"({"store": {"rateUrl": 42}})", nullptr, nullptr, 1},
                    AddressCase{"NoFiles", nullptr, nullptr, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsWebAddressTest, OnlyHttpAndHttpsWithAHost) {
  for (const char* ok : {"https://play.test/store/apps?id=bj", "http://example.test/", "https://a.b"})
    EXPECT_TRUE(IsWebAddress(ok)) << ok;
  for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "market://details?id=bj",
                          "https://", "http:///path", "ftp://host/", "https://host/a b", "https://host/\"x",
                          "HTTPS//host", "https://host/\n", " https://host"})
    EXPECT_FALSE(IsWebAddress(bad)) << bad;
}

}  // namespace
}  // namespace platform
