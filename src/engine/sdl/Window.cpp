#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/raster/SdlRasterizer.h"
#include "engine/sdl/SdlAudio.h"

namespace engine {
namespace {

bool MapKey(SDL_Keycode k, Key& out) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = Key::Escape; return true;
    case SDLK_RETURN: out = Key::Enter; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_f: out = Key::F; return true;
    case SDLK_h: out = Key::H; return true;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: out = Key::Shift; return true;
    default: return false;
  }
}

class WindowRun {
 public:
  WindowRun(World& w, const RunOptions& o) : world_(w), opt_(o) {}

  int Run() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      LogError(std::string("window: cannot start video: ") + SDL_GetError());
      return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // real touches arrive as touches
    // A portrait window that fits the desktop.
    SDL_DisplayMode dm;
    int h = 960;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.h > 0) h = std::min(960, int(dm.h * 0.88));
    int w = h * kScreenWidth / kScreenHeight;
    window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      LogError(std::string("window: cannot open: ") + SDL_GetError());
      SDL_Quit();
      return 1;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (world_.time.vSyncCount > 0 ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      LogError(std::string("window: no renderer: ") + SDL_GetError());
      SDL_DestroyWindow(window_);
      SDL_Quit();
      return 1;
    }
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    // Show a first (blank) frame at once, before any scene is built.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    LogInfo("window shown");

    world_.deterministicLoads = false;
    world_.app.openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    if (auto audio = OpenSdlAudio()) world_.SetAudioDevice(std::move(audio));
    raster_ = std::make_unique<SdlRasterizer>(renderer_);

    world_.LoadSceneNow(opt_.startScene);
    Loop();

    world_.Shutdown();
    world_.SetAudioDevice(nullptr);
    raster_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    return 0;
  }

 private:
  Vec2 MouseToScreen(int x, int y) const {
    // With a logical size, SDL reports mouse positions in reference pixels.
    return {float(x), float(kScreenHeight - y)};
  }

  Vec2 FingerToScreen(float nx, float ny) const {
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    float scale = std::min(ww / float(kScreenWidth), wh / float(kScreenHeight));
    float ox = (ww - kScreenWidth * scale) * 0.5f, oy = (wh - kScreenHeight * scale) * 0.5f;
    float x = (nx * ww - ox) / scale, y = (ny * wh - oy) / scale;
    return {x, float(kScreenHeight) - y};
  }

  void Events() {
    SDL_Event e;
    Input& in = world_.input;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: world_.app.Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            in.PointerDown(0, MouseToScreen(e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            in.PointerUp(0, MouseToScreen(e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) in.PointerMove(0, MouseToScreen(e.motion.x, e.motion.y));
          break;
        case SDL_FINGERDOWN: in.PointerDown(FingerId(e.tfinger.fingerId), FingerToScreen(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: in.PointerMove(FingerId(e.tfinger.fingerId), FingerToScreen(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: in.PointerUp(FingerId(e.tfinger.fingerId), FingerToScreen(e.tfinger.x, e.tfinger.y)); break;
        case SDL_KEYDOWN: {
          Key k;
          if (!e.key.repeat && MapKey(e.key.keysym.sym, k)) in.KeyPress(k);
          break;
        }
        case SDL_KEYUP: {
          Key k;
          if (MapKey(e.key.keysym.sym, k)) in.KeyRelease(k);
          break;
        }
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused_) {
            paused_ = true;
            world_.SetPaused(true);
          } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) && paused_) {
            paused_ = false;
            world_.SetPaused(false);
          }
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              e.window.event == SDL_WINDOWEVENT_RESTORED)
            dirty_ = true;
          break;
        default: break;
      }
    }
  }

  // Touch fingers after the mouse, which is finger 0.
  int FingerId(SDL_FingerID id) {
    for (std::size_t i = 0; i < fingers_.size(); ++i)
      if (fingers_[i] == id) return int(i) + 1;
    fingers_.push_back(id);
    if (fingers_.size() > 10) fingers_.erase(fingers_.begin());
    return int(fingers_.size());
  }

  void Loop() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    auto next = last;
    int frames = 0;
    while (!world_.app.quitRequested) {
      Events();
      if (opt_.stopRequested && opt_.stopRequested()) world_.app.Quit();
      if (world_.app.quitRequested) break;
      auto now = clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      world_.Step(std::min(dt, 0.1f));  // a long stall does not jump the game ahead
      ++frames;
      // Draw only frames in which something on screen changed.
      scene_.Build(world_, list_);
      if (dirty_ || list_.hash != lastHash_) {
        raster_->Draw(list_);
        SDL_RenderPresent(renderer_);
        lastHash_ = list_.hash;
        dirty_ = false;
      }
      if (opt_.frames >= 0 && frames >= opt_.frames) break;
      // Frame cap: wait out the rest of the frame, whether or not vsync waited.
      int fps = world_.time.targetFrameRate;
      if (fps > 0) {
        next += std::chrono::microseconds(1000000 / fps);
        auto after = clock::now();
        if (next > after)
          std::this_thread::sleep_until(next);
        else
          next = after;
      }
    }
    if (!opt_.screenshot.empty()) SaveScreenshot(world_, opt_.screenshot);
  }

  World& world_;
  const RunOptions& opt_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRasterizer> raster_;
  SceneRenderer scene_;
  DrawList list_;
  std::uint64_t lastHash_ = 0;
  bool dirty_ = true;
  bool paused_ = false;
  std::vector<SDL_FingerID> fingers_;
};

}  // namespace

int RunWindow(World& world, const RunOptions& options) { return WindowRun(world, options).Run(); }

}  // namespace engine
