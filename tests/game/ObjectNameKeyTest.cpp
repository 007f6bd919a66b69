/*
 * Pins how a text key and its letter case are read from an object's name, and when a name set in
 * the scene replaces them. The name is split at underscores: the second piece is the key, and a
 * third piece sets the case only if there are exactly three. A table of names covers the
 * splitting, and a separate test covers which source wins.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/localization/ObjectNameKey.h"

namespace {

using game::ElementKey;
using game::TextType;

// An empty key is not the same as no key: "Text_" has an empty second piece and still gives a
// result, while "quickPlay" has no second piece and gives none.
struct NameRow {
  const char* objectName;
  std::optional<std::string> key;  // nothing: the element keeps its text
  TextType textType;
};

class KeyFromObjectName : public testing::TestWithParam<NameRow> {};

TEST_P(KeyFromObjectName, SecondPieceIsTheKeyAndAThirdOfThreeTheCase) {
  const NameRow& row = GetParam();
  std::optional<ElementKey> result = game::KeyFromObjectName(row.objectName);
  // Stops here on a mismatch, so the code below reads a key only when both sides have one.
  ASSERT_EQ(result.has_value(), row.key.has_value()) << row.objectName;
  // Rows without a key end here, so their textType is not checked.
  if (!result) return;
  EXPECT_EQ(result->key, *row.key) << row.objectName;
  EXPECT_EQ(result->textType, row.textType) << row.objectName;
}

INSTANTIATE_TEST_SUITE_P(
    Names, KeyFromObjectName,
    testing::Values(NameRow{"Text_quickPlay", "quickPlay", TextType::NORMAL},
                    NameRow{"Text_quickPlay_U", "quickPlay", TextType::UPPER},
                    NameRow{"Text_quickPlay_L", "quickPlay", TextType::LOWER},
                    NameRow{"Text_quickPlay_T", "quickPlay", TextType::TITLE},
                    NameRow{"Text_quickPlay_X", "quickPlay", TextType::NORMAL},
                    NameRow{"Text_quickPlay_u", "quickPlay", TextType::NORMAL},  // letters are exact
                    NameRow{"Text_quickPlay_UU", "quickPlay", TextType::NORMAL},
                    NameRow{"Text_quickPlay_U_2", "quickPlay", TextType::NORMAL},  // four pieces
                    NameRow{"Text_quickPlay_", "quickPlay", TextType::NORMAL},
                    NameRow{"_quickPlay", "quickPlay", TextType::NORMAL},
                    NameRow{"Text_", "", TextType::NORMAL}, NameRow{"Text__U", "", TextType::UPPER},
                    NameRow{"quickPlay", std::nullopt, TextType::NORMAL},
                    NameRow{"", std::nullopt, TextType::NORMAL}));

// The case goes with the source of the key: "deal" keeps TITLE although the object name ends in
// "_U".
TEST(ResolveElementKey, SceneSetNameWinsOverTheObjectName) {
  auto set = game::ResolveElementKey("deal", TextType::TITLE, "Text_quickPlay_U");
  ASSERT_TRUE(set.has_value());
  EXPECT_EQ(set->key, "deal");
  EXPECT_EQ(set->textType, TextType::TITLE);

  auto setWithoutUnderscore = game::ResolveElementKey("deal", TextType::LOWER, "Label");
  ASSERT_TRUE(setWithoutUnderscore.has_value());
  EXPECT_EQ(setWithoutUnderscore->textType, TextType::LOWER);

  auto fromName = game::ResolveElementKey("", TextType::TITLE, "Text_quickPlay");
  ASSERT_TRUE(fromName.has_value());
  EXPECT_EQ(fromName->key, "quickPlay");
  EXPECT_EQ(fromName->textType, TextType::NORMAL);  // the scene-set case does not apply

  // With neither a set name nor an underscore there is no key, even though a case was given.
  EXPECT_FALSE(game::ResolveElementKey("", TextType::UPPER, "Label").has_value());
}

}  // namespace
