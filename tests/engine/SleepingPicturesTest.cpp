// Pictures not asked for in a while sleep packed, and wake the same to the
// last pixel; pictures in use stay awake.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "WorldFixture.h"
#include "engine/DrawingDetail.h"
#include "engine/Log.h"
#include "engine/PictureFolder.h"
#include "platform/TestTempDir.h"

namespace {

using SleepingPicturesTest = enginetest::WorldTest;

engine::Image Pattern(int seed) {
  engine::Image img(64, 48);
  for (std::size_t i = 0; i < img.pixels.size(); ++i)
    img.pixels[i] = 0xFF000000u | std::uint32_t((i * 2654435761u + seed) & 0x00FFFFFFu);
  return img;
}

// Calls PackIdle until the packing worker has had its turn.
void Settle(engine::Resources& r, int calls) {
  for (int i = 0; i < calls; ++i) {
    r.PackIdle(3);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

TEST_F(SleepingPicturesTest, IdlePicturesSleepAndWakeTheSame) {
  world.resources.RegisterSprite("Textures/a", [] { return Pattern(1); });
  world.resources.RegisterSprite("Textures/b", [] { return Pattern(2); });
  engine::Sprite a = world.resources.LoadSprite("Textures/a");
  engine::Sprite b = world.resources.LoadSprite("Textures/b");
  const engine::Image expected = Pattern(1);
  bool slept = false;
  for (int i = 0; i < 200 && !slept; ++i) {
    b->image();  // b is drawn every time
    Settle(world.resources, 1);
    slept = !a->awake();
  }
  ASSERT_TRUE(slept) << "an idle picture goes to sleep";
  EXPECT_TRUE(b->awake()) << "a picture in use stays awake";
  EXPECT_EQ(a->size().x, 0.64f) << "its size is known while it sleeps";
  engine::ImagePtr woken = a->image();
  ASSERT_TRUE(woken);
  EXPECT_TRUE(a->awake());
  EXPECT_EQ(woken->width, 64);
  EXPECT_TRUE(woken->pixels == expected.pixels);
}

TEST_F(SleepingPicturesTest, APictureHeldByADrawStaysWhole) {
  world.resources.RegisterSprite("Textures/a", [] { return Pattern(3); });
  engine::Sprite a = world.resources.LoadSprite("Textures/a");
  engine::ImagePtr held = a->image();
  for (int i = 0; i < 200 && a->awake(); ++i) Settle(world.resources, 1);
  ASSERT_FALSE(a->awake());
  // Whoever still draws the picture keeps its pixels.
  EXPECT_TRUE(held->pixels == Pattern(3).pixels);
}

// A scene loaded in the background is made asleep: none of it shows before
// it is activated. A picture the current scene already had stays awake.
TEST_F(SleepingPicturesTest, ABackgroundLoadMakesItsPicturesAsleep) {
  world.resources.RegisterSprite("Textures/shown", [] { return Pattern(4); });
  world.resources.RegisterSprite("Textures/next", [] { return Pattern(5); });
  world.AddScene({"now", nullptr, [](engine::World& w) { w.CreateObject("now"); }});
  world.AddScene({"next",
                  [] {
                    return std::vector<std::string>{"Textures/shown", "Textures/next"};
                  },
                  [](engine::World& w) { w.CreateObject("next"); }});
  world.LoadSceneNow(0);
  engine::Sprite shown = world.resources.LoadSprite("Textures/shown");
  shown->image();
  auto op = world.LoadSceneAsync(1);
  op->allowSceneActivation = false;
  Frames(2);
  ASSERT_EQ(op->progress(), 0.9f);
  engine::Sprite next = world.resources.LoadSprite("Textures/next");
  EXPECT_FALSE(next->awake());
  EXPECT_TRUE(shown->awake());
  EXPECT_TRUE(next->image()->pixels == Pattern(5).pixels);
}

// Kept in a folder: the next resources read the picture instead of drawing
// it, a picture put to sleep wakes from its file, and a damaged file is
// drawn again and replaced; a file cut short, damaged, a pipe or a link is
// not read.
TEST(PictureFolderTest, PicturesAreDrawnOnceAndReadBackWhole) {
  testing_support::TempDir dir;
  int draws = 0;
  auto draw = [&] {
    ++draws;
    return Pattern(6);
  };
  for (int run = 0; run < 2; ++run) {
    engine::Resources r;
    r.UsePictureFolder(dir.path());
    r.RegisterSprite("Textures/kept", draw);
    r.Warm({"Textures/kept"}, nullptr, 1, /*asleep=*/true);
    engine::Sprite s = r.LoadSprite("Textures/kept");
    EXPECT_FALSE(s->awake()) << "made asleep, its pixels left to the file";
    ASSERT_TRUE(s->image());
    EXPECT_TRUE(s->image()->pixels == Pattern(6).pixels);
  }
  EXPECT_EQ(draws, 1);
  const auto file = engine::PictureFile(dir.path(), "Textures/kept");
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 4);
  engine::Image partial;
  EXPECT_FALSE(engine::ReadPicture(file, partial));
  {
    engine::Resources r;
    r.UsePictureFolder(dir.path());
    r.RegisterSprite("Textures/kept", draw);
    EXPECT_TRUE(r.LoadSprite("Textures/kept")->image()->pixels == Pattern(6).pixels);
    EXPECT_EQ(draws, 2);
  }
  // Written behind the frames, and by the time the resources go at the latest.
  EXPECT_TRUE(engine::ReadPicture(file, partial)) << "written whole again";
  // A byte damaged in the middle: the file does not unpack.
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(std::streamoff(std::filesystem::file_size(file) / 2));
    f.put('\x5a');
  }
  EXPECT_FALSE(engine::ReadPicture(file, partial));
  // A pipe or a link in the file's place is refused at once, not waited on.
  std::filesystem::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(engine::ReadPicture(file, partial));
  std::filesystem::remove(file);
  const auto elsewhere = dir.path() / "elsewhere.pic";
  ASSERT_TRUE(engine::WritePicture(elsewhere, Pattern(6)));
  std::filesystem::create_symlink(elsewhere, file);
  EXPECT_FALSE(engine::ReadPicture(file, partial));
}

// A folder that cannot be written to (here a file stands where it would be
// made): every picture is drawn and shown as ever, and that is logged once.
TEST(PictureFolderTest, AFolderThatCannotBeWrittenIsLoggedOnce) {
  testing_support::TempDir dir;
  { std::ofstream(dir.path() / "taken") << "a file"; }
  std::vector<std::string> errors;
  engine::SetLogHook(
      [](bool error, std::string_view line, void* user) {
        if (error) static_cast<std::vector<std::string>*>(user)->emplace_back(line);
      },
      &errors);
  {
    engine::Resources r;
    r.UsePictureFolder(dir.path() / "taken" / "pictures");
    r.RegisterSprite("Textures/one", [] { return Pattern(1); });
    r.RegisterSprite("Textures/two", [] { return Pattern(2); });
    EXPECT_TRUE(r.LoadSprite("Textures/one")->image()->pixels == Pattern(1).pixels);
    EXPECT_TRUE(r.LoadSprite("Textures/two")->image()->pixels == Pattern(2).pixels);
  }
  engine::SetLogHook(nullptr, nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot be written"), std::string::npos) << errors[0];
}

// A picture drawn at another detail is kept in a file of its own, with the
// detail it was drawn at; one whose file goes while it sleeps is drawn again.
TEST(PictureFolderTest, EachDetailIsKeptApartAndALostFileIsDrawnAgain) {
  testing_support::TempDir dir;
  int draws = 0;
  auto draw = [&] {
    ++draws;
    engine::Image img = Pattern(7);
    img.detail = engine::DrawingDetail();
    return img;
  };
  for (float detail : {1.0f, 0.5f}) {
    engine::Resources r;
    r.SetDetail(detail);
    r.FinishRedrawing();  // nothing made yet: nothing to draw again later
    r.UsePictureFolder(dir.path());
    r.RegisterSprite("Textures/kept", draw);
    r.Warm({"Textures/kept"}, nullptr, 1, /*asleep=*/true);
    EXPECT_EQ(r.LoadSprite("Textures/kept")->image()->detail, detail);
  }
  EXPECT_EQ(draws, 2);
  engine::Image back;
  ASSERT_TRUE(engine::ReadPicture(engine::PictureFile(dir.path(), "Textures/kept", 0.5f), back));
  EXPECT_EQ(back.detail, 0.5f);
  engine::Resources r;
  r.UsePictureFolder(dir.path());
  r.RegisterSprite("Textures/kept", draw);
  r.Warm({"Textures/kept"}, nullptr, 1, /*asleep=*/true);
  engine::Sprite s = r.LoadSprite("Textures/kept");
  EXPECT_EQ(draws, 2) << "read, not drawn";
  std::filesystem::remove_all(dir.path());
  ASSERT_TRUE(s->image());
  EXPECT_TRUE(s->image()->pixels == Pattern(7).pixels);
  EXPECT_EQ(draws, 3);
}

}  // namespace
