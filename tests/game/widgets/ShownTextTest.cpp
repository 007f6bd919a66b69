// A number label formats only when what it shows has to change.
#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/table/rules/HandTotals.h"
#include "game/widgets/ShownText.h"

namespace {

// Fixture that sends each value through one ShownText with a formatter that counts its calls, so
// `formats` tells a skipped update from one that wrote the same text again.
struct ShownTextTest : ::testing::Test {
  engine::Text* Label(const std::string& name) {
    return world.CreateObject(name)->AddComponent<engine::Text>();
  }
  // Counts its calls, so the test sees every formatting.
  std::string Format(double v) {
    ++formats;
    return std::to_string(int(v));
  }
  void Show(engine::Text* label, double v) {
    shown.Show(label, v, [this](double x) { return Format(x); });
  }

  engine::World world;
  game::ShownText<double> shown;
  int formats = 0;
};

TEST_F(ShownTextTest, FormatsOnlyWhenTheValueChanges) {
  auto* label = Label("balance");
  struct Step {
    double value;
    int formatsAfter;
    const char* text;
  };
  // Only the value shown last is remembered: going back to 1000 after 900 formats a third time,
  // though "1000" was made before.
  const Step steps[] = {{1000, 1, "1000"}, {1000, 1, "1000"}, {1000, 1, "1000"},
                        {900, 2, "900"},   {900, 2, "900"},   {1000, 3, "1000"}};
  for (const Step& s : steps) {
    Show(label, s.value);
    EXPECT_EQ(formats, s.formatsAfter) << s.value;
    EXPECT_EQ(label->text, s.text);
  }
}

TEST_F(ShownTextTest, ATextWrittenElsewhereOrAnotherLabelIsShownAgain) {
  auto* label = Label("bet");
  Show(label, 50);
  // Value and label are unchanged here, so the second format shows that the label's present text
  // is checked too.
  label->text = "something else";
  Show(label, 50);
  EXPECT_EQ(label->text, "50");
  EXPECT_EQ(formats, 2);

  // A copied scene hands over its own label: it gets the value too.
  auto* copy = Label("bet copy");
  Show(copy, 50);
  EXPECT_EQ(copy->text, "50");
  EXPECT_EQ(formats, 3);

  // Label, value and text all still match, so only Forget can cause the fourth format.
  shown.Forget();
  Show(copy, 50);
  EXPECT_EQ(formats, 4);
}

TEST_F(ShownTextTest, NoLabelNoFormatting) {
  Show(nullptr, 5);
  EXPECT_EQ(formats, 0);
}

TEST(ShownScoreTest, AScoreLabelFollowsTheHandTotals) {
  engine::World world;
  auto* label = world.CreateObject("score")->AddComponent<engine::Text>();
  game::ShownText<game::HandTotals> score;
  int formats = 0;
  auto show = [&](game::HandTotals hand) {
    score.Show(label, hand, [&](const game::HandTotals& h) {
      ++formats;
      return game::HandLabel(h);
    });
  };
  game::HandTotals hand;
  // The ace counts as 1 or 11, so with the 6 the hand is 7 or 17 and the label shows both. The ten
  // added later makes 17 or 27; 27 is over 21, so only "17" is left.
  game::AddCard(hand, 11, 1);
  game::AddCard(hand, 6, 6);
  for (int frame = 0; frame < 10; ++frame) show(hand);
  EXPECT_EQ(label->text, "7/17");
  EXPECT_EQ(formats, 1);
  game::AddCard(hand, 10, 10);
  show(hand);
  EXPECT_EQ(label->text, "17");
  EXPECT_EQ(formats, 2);
}

}  // namespace
