// A text whose size moves (a pop, a pulse) is not set again at every size it
// passes: its picture is stretched while it moves, set again once it rests,
// and then is the picture a text of that size always had. A window of its
// own pixel size sets texts at its detail, their size on screen the same.
#include <set>

#include "WorldFixture.h"
#include "engine/DrawList.h"
#include "engine/ui/Ui.h"

namespace {

using TextPictureTest = enginetest::WorldTest;

// A label of 300 x 80 on a canvas, reading "1,000".
engine::Text* Label(engine::World& world) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* label = world.CreateObject("Label", canvas);
  label->AddComponent<engine::RectTransform>(engine::Vec2{300, 80});
  auto* text = label->AddComponent<engine::Text>();
  text->text = "1,000";
  return text;
}

TEST_F(TextPictureTest, SetAgainOnlyWhenItsSizeRests) {
  engine::Text* text = Label(world);
  text->fontSize = 40;
  engine::SceneRenderer scene;
  engine::DrawList list;
  auto picture = [&] {
    scene.Build(world, list);
    EXPECT_EQ(list.items.size(), 1u);
    return list.items.empty() ? engine::DrawItem{} : list.items[0];
  };
  Frames(1);
  const engine::DrawItem atRest = picture();
  ASSERT_TRUE(atRest.image);
  EXPECT_EQ(atRest.image->width, 300);

  // A pulse: up by a tenth and back over half a second.
  std::set<std::uint64_t> pictures;
  for (int i = 0; i <= 30; ++i) {
    float s = 1.0f + 0.1f * (i <= 15 ? i / 15.0f : (30 - i) / 15.0f);
    text->gameObject()->localScale = {s, s, 1};
    Frames(1);
    engine::DrawItem it = picture();
    pictures.insert(it.textureId);
    EXPECT_NEAR(it.width, 300 * s, 0.5f) << "drawn at its size while it moves";
  }
  EXPECT_LE(pictures.size(), 2u);

  // Resting at a new size: set at that size within a few frames.
  text->gameObject()->localScale = {1.5f, 1.5f, 1};
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    picture();
  }
  engine::DrawItem big = picture();
  EXPECT_EQ(big.image->width, 450);
  EXPECT_EQ(big.image->height, 120);
  // A new text is set at once.
  text->text = "2,000";
  EXPECT_NE(picture().textureId, big.textureId);
}

TEST_F(TextPictureTest, SetAtTheDetailAskedWithItsSizeOnScreenKept) {
  Label(world);
  engine::SceneRenderer scene;
  engine::DrawList list;
  scene.SetDetail(2.0f);
  Frames(1);
  scene.Build(world, list);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].image->width, 600);
  EXPECT_EQ(list.items[0].image->height, 160);
  EXPECT_FLOAT_EQ(list.items[0].width, 300);
  EXPECT_FLOAT_EQ(list.items[0].height, 80);
  // Back at the reference detail (a window made smaller): set again within a few frames.
  scene.SetDetail(1.0f);
  for (int i = 0; i < 4; ++i) scene.Build(world, list);
  EXPECT_EQ(list.items[0].image->width, 300);
  EXPECT_FLOAT_EQ(list.items[0].width, 300);
}

}  // namespace
