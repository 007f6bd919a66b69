// The menu by keyboard: Left and Right turn the strip in front, Enter presses
// its middle page's button, and nothing behind a panel answers.
#include <gtest/gtest.h>

#include "content/MenuDriver.h"
#include "engine/Input.h"
#include "game/widgets/extensions/HorizontalScrollSnap.h"

namespace {

using game::ui::extensions::HorizontalScrollSnap;
using menutest::MenuDriver;

// Sends single key strokes to a running menu and reads from the strips' page numbers which of them
// answered. Both tests fetch the pages' strip through PagesOf, then use Press, which holds a key
// for one frame and waits 0.6 seconds. Without that wait a page could be read in mid-glide.
void Press(MenuDriver& m, engine::Key key) {
  m.world.input.KeyPress(key);
  m.Frames(1);
  m.world.input.KeyRelease(key);
  m.Seconds(0.6f);  // the strip glides to its page
}

HorizontalScrollSnap* PagesOf(MenuDriver& m) {
  return m.menu->scrollView->parent()->GetComponent<HorizontalScrollSnap>();
}

TEST(MenuKeysTest, ArrowsTurnThePagesAndEnterPlaysTheMiddleOne) {
  MenuDriver m;
  HorizontalScrollSnap* pages = PagesOf(m);
  ASSERT_EQ(pages->CurrentPage(), 1);
  Press(m, engine::Key::Right);
  EXPECT_EQ(pages->CurrentPage(), 2);
  Press(m, engine::Key::Left);
  Press(m, engine::Key::Left);
  EXPECT_EQ(pages->CurrentPage(), 0);
  // The presses so far went 1, 2, 1, 0, so this one has no page left to turn to; the Right after
  // it must still reach 1.
  Press(m, engine::Key::Left);
  EXPECT_EQ(pages->CurrentPage(), 0) << "the first page stays";
  Press(m, engine::Key::Right);
  EXPECT_EQ(pages->CurrentPage(), 1);
  Press(m, engine::Key::Enter);
  EXPECT_TRUE(m.RunUntil([&] { return m.world.activeScene() == game::kTableScene; }, 2.0f))
      << "Enter on quick play opens the table";
}

TEST(MenuKeysTest, KeysGoToTheStripInFrontAndNotBehindAPanel) {
  MenuDriver m;
  HorizontalScrollSnap* pages = PagesOf(m);
  m.Tap("SettingsButton");
  Press(m, engine::Key::Right);
  EXPECT_EQ(pages->CurrentPage(), 1) << "the settings panel lies over the pages";
  Press(m, engine::Key::Enter);
  EXPECT_EQ(m.world.activeScene(), game::kMenuScene);
  m.Back();

  m.menu->OpenTables();
  m.Seconds(1.0f);
  auto* tables = m.menu->scrollViewTables->parent()->GetComponent<HorizontalScrollSnap>();
  // The opening page follows the table last played, so it is read here; it must be above 0 for
  // Left to turn.
  const int before = tables->CurrentPage();
  Press(m, engine::Key::Left);
  EXPECT_EQ(tables->CurrentPage(), before - 1);
  EXPECT_EQ(pages->CurrentPage(), 1) << "only the strip in front turns";
}

}  // namespace
