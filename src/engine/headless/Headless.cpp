/*
 * Plays a game without a window: it loads the start scene, turns script steps into input and
 * advances the world by a fixed time per frame. Script steps and the closing run share one frame
 * count, so the frame limit covers both. The exit code is 0 for a normal end, 1 if the final
 * screenshot fails and 2 if a script step fails.
 */
#include <memory>

#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/headless/Offscreen.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

// Script coordinates are those of a screenshot: origin at the top-left.
Vec2 FromScript(Vec2 p) { return {p.x, float(kScreenHeight) - p.y}; }

// Writes out only on success. Canvas objects go through the canvas mapping, others through the
// main camera, without which there is no point to give.
bool ScreenPointOf(World& world, const std::string& name, Vec2& out) {
  GameObject* o = world.FindObject(name);
  if (!o) return false;
  if (o->GetComponentInParent<Canvas>()) {
    Vec2 c = o->WorldMatrix().Apply({0, 0});
    if (auto* rt = o->GetComponent<RectTransform>()) {
      Rect r = rt->localRect();
      // Aims at the middle of the rectangle, as its origin may lie elsewhere: x = -20 with w = 100
      // gives 30.
      c = o->WorldMatrix().Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    out = CanvasToScreen(c);
    return true;
  }
  Camera* cam = world.mainCamera();
  if (!cam) return false;
  out = cam->WorldToScreenPoint(o->position()).xy();
  return true;
}

class HeadlessRun {
 public:
  HeadlessRun(World& w, const RunOptions& o) : world_(w), opt_(o) {}

  int Run() {
    world_.LoadSceneNow(opt_.startScene);
    for (const ScriptStep& s : opt_.script.steps) {
      if (Done()) break;
      if (!RunStep(s)) return 2;
    }
    int limit = opt_.frames;
    // Without a limit, a script decides the length of the run and an empty one gets 600 frames.
    // With a limit of 100 and 40 frames used by the script, 60 more follow.
    if (limit < 0 && opt_.script.steps.empty()) limit = 600;
    while (limit >= 0 && frames_ < limit && !world_.app.quitRequested) Frame();
    if (!opt_.screenshot.empty() && !Shot(opt_.screenshot)) return 1;
    world_.Shutdown();
    return 0;
  }

 private:
  // A negative frame limit means none.
  bool Done() const { return world_.app.quitRequested || (opt_.frames >= 0 && frames_ >= opt_.frames); }

  void Frame() {
    world_.Step(opt_.fixedDeltaTime);
    ++frames_;
    if (opt_.stopRequested && opt_.stopRequested()) world_.app.Quit();
  }

  void Frames(int n) {
    for (int i = 0; i < n && !Done(); ++i) Frame();
  }

  bool Shot(const std::string& path) {
    // Made at the first picture and reused, so runs without screenshots never create it.
    if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>();
    renderer_->Render(world_);
    return renderer_->WritePng(path);
  }

  bool RunStep(const ScriptStep& s) {
    Input& in = world_.input;
    switch (s.kind) {
      // Rounded to the nearest whole frame: 0.5 s at 0.02 s per frame is 25.
      case ScriptStep::Wait: Frames(int(s.seconds / opt_.fixedDeltaTime + 0.5f)); break;
      case ScriptStep::Frames: Frames(s.frames); break;
      case ScriptStep::Tap:
      case ScriptStep::TapObject: {
        Vec2 p = FromScript(s.a);
        if (s.kind == ScriptStep::TapObject && !ScreenPointOf(world_, s.text, p)) {
          LogError("script line " + std::to_string(s.line) + ": no active object named \"" + s.text + "\"");
          return false;
        }
        // Press and release both arrive before the next frame.
        in.PointerDown(0, p);
        in.PointerUp(0, p);
        Frames(2);
        break;
      }
      case ScriptStep::Press: in.PointerDown(0, FromScript(s.a)); Frames(1); break;
      case ScriptStep::Move: in.PointerMove(0, FromScript(s.a)); Frames(1); break;
      case ScriptStep::Release: in.PointerUp(0, FromScript(s.a)); Frames(1); break;
      case ScriptStep::Drag: {
        Vec2 a = FromScript(s.a), b = FromScript(s.b);
        in.PointerDown(0, a);
        Frames(1);
        // At least one move is made, however short the drag. With 4 steps t runs 0.25, 0.5, 0.75,
        // 1, so the last move reaches the end point before the release.
        int steps = std::max(1, int(s.seconds / opt_.fixedDeltaTime + 0.5f));
        for (int i = 1; i <= steps; ++i) {
          float t = float(i) / float(steps);
          in.PointerMove(0, a + (b - a) * t);
          Frames(1);
        }
        in.PointerUp(0, b);
        Frames(1);
        break;
      }
      case ScriptStep::KeyPress:
        // Key::Count stands for no modifier. A real one is held through the frame that sees the
        // key and released after it.
        if (s.modifier != Key::Count) in.KeyPress(s.modifier);
        in.KeyPress(s.key);
        in.KeyRelease(s.key);
        Frames(1);
        if (s.modifier != Key::Count) in.KeyRelease(s.modifier);
        Frames(1);
        break;
      case ScriptStep::Wheel:
        // The step's frames field carries the wheel amount here.
        in.WheelTurn(s.frames);
        Frames(1);
        break;
      case ScriptStep::RightClick:
        in.SecondaryClick(FromScript(s.a));
        Frames(2);
        break;
      case ScriptStep::Screenshot:
        if (!Shot(s.text)) return false;
        break;
      case ScriptStep::Quit: world_.app.Quit(); break;
    }
    return true;
  }

  World& world_;
  const RunOptions& opt_;
  int frames_ = 0;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace

int RunHeadless(World& world, const RunOptions& options) { return HeadlessRun(world, options).Run(); }

}  // namespace engine
