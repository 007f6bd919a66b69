// One frame of a busy scene: update and off-screen render at 1080 x 1920.
// 400 sprites, 40 texts and 20 running animations.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/headless/Offscreen.h"
#include "engine/ui/Ui.h"

namespace {

engine::Image Card() {
  engine::Image img(100, 145);
  for (auto& p : img.pixels) p = 0xFFF4F0E8u;
  return img;
}

// Fills the world the same way on each call, so the benchmarks below can be compared; rotating
// adds a fourth track to the clip and changes nothing else.
void BuildBusyScene(engine::World& world, bool rotating) {
  // Registered first, under the path that LoadSprite asks for below.
  world.resources.RegisterSprite("Textures/card", Card);
  auto* cam = world.CreateObject("cam");
  cam->AddComponent<engine::Camera>();
  auto sprite = world.resources.LoadSprite("Textures/card");
  auto ctl = std::make_shared<engine::AnimatorController>();
  engine::AnimationClip slide;
  slide.name = "Slide";
  slide.loop = true;
  // This track and the next two end at time 2 on the value they began with, so the loop has no
  // jump.
  slide.Track(engine::AnimProperty::PosX, {{0, -3}, {1, 3, engine::Ease::InOutQuad}, {2, -3, engine::Ease::InOutQuad}});
  slide.Track(engine::AnimProperty::ScaleX, {{0, 1}, {1, 0.2f}, {2, 1}});  // a card turning over
  slide.Track(engine::AnimProperty::Alpha, {{0, 1}, {1, 0.5f}, {2, 1}});
  if (rotating) slide.Track(engine::AnimProperty::RotZ, {{0, 0}, {2, 360}});
  ctl->Add(slide);
  for (int i = 0; i < 400; ++i) {
    auto* o = world.CreateObject("s" + std::to_string(i));
    // Twenty columns by twenty rows: sprite 399 is in column 19, row 19, at x 4.5 and y 8.1.
    o->localPosition = {float(i % 20) * 0.5f - 5.0f, float(i / 20) * 0.9f - 9.0f, 0};
    o->AddComponent<engine::SpriteRenderer>(sprite, i % 7);
    // The first twenty sprites, the row at y -9, share one controller, set before Play asks for
    // the clip by name.
    if (i < 20) {
      auto* a = o->AddComponent<engine::Animator>();
      a->controller = ctl;
      a->Play("Slide");
    }
  }
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (int i = 0; i < 40; ++i) {
    auto* t = world.CreateObject("t" + std::to_string(i), canvas);
    // Four columns by ten rows: text 39 is in column 3, row 9, at x 375 and y 650.
    t->localPosition = {float(i % 4) * 250.0f - 375.0f, float(i / 4) * 150.0f - 700.0f};
    t->AddComponent<engine::RectTransform>(engine::Vec2{240, 80});
    auto* text = t->AddComponent<engine::Text>();
    text->text = "Label " + std::to_string(i);
    text->fontSize = 36;
  }
}

// state.range(0): 1 when the animations also spin their sprites, which the
// software renderer does far more slowly than slides, scales and fades.
void BM_BusyFrame(benchmark::State& state) {
  engine::SetLogToStderr(false);
  engine::World world;
  BuildBusyScene(world, state.range(0) != 0);
  engine::OffscreenRenderer renderer;
  world.Step(1.0f / 60.0f);
  renderer.Render(world);  // textures and texts made once
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    renderer.Render(world);
  }
}
// Each repetition calls the function afresh and so rebuilds the scene, outside the timed loop;
// only the aggregates are reported.
BENCHMARK(BM_BusyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Uses the scene of BM_BusyFrame/0 without a renderer, so the difference between the two is
// roughly the cost of rendering.
void BM_BusyUpdateOnly(benchmark::State& state) {
  engine::SetLogToStderr(false);
  engine::World world;
  BuildBusyScene(world, false);
  for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(BM_BusyUpdateOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The update is timed here as well: take away the time of BM_BusyUpdateOnly to estimate what Build
// costs.
void BM_BusyDrawListOnly(benchmark::State& state) {
  engine::SetLogToStderr(false);
  engine::World world;
  BuildBusyScene(world, false);
  engine::SceneRenderer scene;
  engine::DrawList list;
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    scene.Build(world, list);
  }
}
BENCHMARK(BM_BusyDrawListOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
