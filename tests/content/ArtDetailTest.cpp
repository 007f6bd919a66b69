// Art drawn at a detail other than 1 (a window larger or smaller than the
// reference screen) has as many more pixels, keeps its size in the world,
// and pictures painted into others land where they land at detail 1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "content/art/CardArt.h"
#include "engine/DrawingDetail.h"
#include "engine/Resources.h"

namespace content::art {
namespace {

TEST(ArtDetail, ASpriteDrawnFinerHasMorePixelsAndTheSameSize) {
  engine::Resources resources;
  resources.RegisterSprite("Textures/Test/Thumb", [] { return DrawDeckThumbnail(1); });
  resources.SetDetail(2.0f);
  const engine::Sprite sprite = resources.LoadSprite("Textures/Test/Thumb");
  EXPECT_EQ(sprite->width, 2 * kDeckThumbWidth);
  EXPECT_EQ(sprite->height, 2 * kDeckThumbHeight);
  EXPECT_FLOAT_EQ(sprite->size().x, kDeckThumbWidth / 100.0f);
  EXPECT_FLOAT_EQ(sprite->size().y, kDeckThumbHeight / 100.0f);
}

// Each 2 x 2 block of a picture drawn at detail 2, averaged.
engine::Image Halved(const engine::Image& fine) {
  engine::Image out(fine.width / 2, fine.height / 2);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      std::uint32_t p = 0;
      for (int c = 0; c < 32; c += 8) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum += int((fine.pixels[std::size_t((2 * y + dy) * fine.width + 2 * x + dx)] >> c) & 0xFF);
        p |= std::uint32_t((sum + 2) / 4) << c;
      }
      out.pixels[std::size_t(y * out.width + x)] = p;
    }
  return out;
}

TEST(ArtDetail, PicturesMadeAlreadyAreDrawnAgainForANewDetail) {
  engine::Resources resources;
  resources.RegisterSprite("Textures/Test/Shown", [] { return DrawDeckThumbnail(1); });
  resources.RegisterSprite("Textures/Test/Asleep", [] { return DrawDeckThumbnail(2); });
  const engine::Sprite shown = resources.LoadSprite("Textures/Test/Shown");
  resources.Warm({"Textures/Test/Asleep"}, nullptr, 1, true);
  const engine::Sprite asleep = resources.LoadSprite("Textures/Test/Asleep");
  ASSERT_FALSE(asleep->awake());
  const std::uint64_t oldId = shown->id;
  const engine::Vec2 size = shown->size();
  resources.SetDetail(2.0f);
  resources.FinishRedrawing();
  EXPECT_EQ(shown->width, kDeckThumbWidth) << "the old picture shows until taken in";
  EXPECT_EQ(resources.AdoptRedrawn(), 2u);
  for (const engine::Sprite& s : {shown, asleep}) {
    EXPECT_EQ(s->width, 2 * kDeckThumbWidth);
    EXPECT_FLOAT_EQ(s->size().x, size.x);
    EXPECT_FLOAT_EQ(s->size().y, size.y);
  }
  EXPECT_NE(shown->id, oldId);
  EXPECT_FALSE(asleep->awake()) << "drawn again, it sleeps on";
  const engine::ImagePtr woken = asleep->image();
  EXPECT_EQ(woken->width, 2 * kDeckThumbWidth);
  EXPECT_FLOAT_EQ(woken->detail, 2.0f);
}

TEST(ArtDetail, PicturesPaintedIntoAnotherLandWhereTheyDoAtDetailOne) {
  // The deck thumbnail fans three cards, each drawn on a canvas of its own.
  const engine::Image plain = DrawDeckThumbnail(1);
  engine::Image fine;
  {
    engine::DrawingDetailScope detail(2.0f);
    fine = DrawDeckThumbnail(1);
  }
  ASSERT_EQ(fine.width, plain.width * 2);
  ASSERT_EQ(fine.height, plain.height * 2);
  const engine::Image halved = Halved(fine);
  long long sum = 0;
  for (std::size_t i = 0; i < plain.pixels.size(); ++i)
    for (int c = 0; c < 32; c += 8)
      sum += std::abs(int((plain.pixels[i] >> c) & 0xFF) - int((halved.pixels[i] >> c) & 0xFF));
  // Finer edges only: a card out of place would differ over its whole edge and face.
  EXPECT_LT(double(sum) / double(plain.pixels.size() * 4), 2.0);
}

}  // namespace
}  // namespace content::art
