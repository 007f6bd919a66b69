/*
 * Turns localization data into JSON text and back through a caller's text step, and checks that
 * failures come back as an empty optional plus a logged error instead of an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "LogCapture.h"
#include "game/localization/LocalizationData.h"
#include "game/localization/SerializationHandler.h"

namespace {

namespace sh = game::SerializationHandler;
using game::LocalizationData;

TEST(SerializationHandler, PipelineRunsBeforeParsingAndAfterWriting) {
  // A pipeline that unwraps the text, as a decryption step would.
  auto unwrap = [](std::string s) { return s.substr(1, s.size() - 2); };
  // The # at each end is not JSON, so parsing succeeds only if the step has already removed both.
  auto data = sh::DeserializeObject<LocalizationData>(R"(#{"items": {"a": "A"}}#)", unwrap);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->items.at("a"), "A");

  auto wrap = [](std::string s) { return "#" + s + "#"; };
  std::optional<std::string> text = sh::SerializeObject(*data, wrap);
  ASSERT_TRUE(text.has_value());
  // Reading with the opposite step proves that wrap was applied to the finished text.
  auto back = sh::DeserializeObject<LocalizationData>(*text, unwrap);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->items, data->items);
}

TEST(SerializationHandler, ErrorsBecomeNothingAndAreLogged) {
  testsupport::LogCapture log;
  auto throwing = [](std::string) -> std::string { throw std::runtime_error("pipe broke"); };
  EXPECT_FALSE(sh::DeserializeObject<LocalizationData>(R"({"items": {}})", throwing).has_value());
  EXPECT_FALSE(sh::DeserializeObject<LocalizationData>("{").has_value());

  LocalizationData invalidText;
  invalidText.items["a"] = "\xFF";  // not UTF-8: the writer refuses it
  EXPECT_FALSE(sh::SerializeObject(invalidText).has_value());
  // One line for each of the three failed calls: the throwing step, the unfinished JSON and the
  // invalid text. The exception's own message appears in just one of them.
  EXPECT_EQ(log.ErrorsWith("json: cannot"), 3u);
  EXPECT_EQ(log.ErrorsWith("pipe broke"), 1u);
}

}  // namespace
