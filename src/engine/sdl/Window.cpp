#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/raster/Compositor.h"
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
    case SDLK_s: out = Key::S; return true;
    case SDLK_d: out = Key::D; return true;
    case SDLK_p: out = Key::P; return true;
    case SDLK_r: out = Key::R; return true;
    case SDLK_y: out = Key::Y; return true;
    case SDLK_n: out = Key::N; return true;
    case SDLK_1:
    case SDLK_KP_1: out = Key::Digit1; return true;
    case SDLK_2:
    case SDLK_KP_2: out = Key::Digit2; return true;
    case SDLK_3:
    case SDLK_KP_3: out = Key::Digit3; return true;
    case SDLK_4:
    case SDLK_KP_4: out = Key::Digit4; return true;
    case SDLK_KP_ENTER: out = Key::Enter; return true;
    case SDLK_BACKSPACE: out = Key::Backspace; return true;
    case SDLK_F11: out = Key::F11; return true;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: out = Key::Shift; return true;
    case SDLK_LALT:
    case SDLK_RALT: out = Key::Alt; return true;
    default: return false;
  }
}

// Where the reference screen shows in a window of w x h: as large as fits,
// centred, bars around it.
struct Letterbox {
  float scale = 1.0f;
  int x = 0, y = 0;
  static Letterbox Fit(int w, int h) {
    Letterbox b;
    b.scale = std::min(w / float(kScreenWidth), h / float(kScreenHeight));
    b.x = int(std::lround((w - kScreenWidth * b.scale) * 0.5f));
    b.y = int(std::lround((h - kScreenHeight * b.scale) * 0.5f));
    return b;
  }
};

// How finely art is drawn for a picture at `scale`: in steps of an eighth,
// rounded up, so that a picture at a step is drawn as it is and one between
// steps is only reduced a little (by a tenth or so: no averaging needed),
// and a resize draws the art again only now and then; bounded, for memory.
float ArtDetail(float scale) { return std::clamp(std::ceil(scale * 8.0f - 0.01f) / 8.0f, 0.5f, 2.0f); }

// The window shows the compositor's frame through the window's own surface:
// no GPU renderer, no textures. The frame is the letterboxed picture at the
// window's own pixel size, so every picture is scaled once, from its source.
// Each frame composites only the tiles that changed, copies those boxes into
// the surface and sends just them to the display; a new size draws all.
class WindowRun {
 public:
  WindowRun(World& w, const RunOptions& o) : world_(w), opt_(o) {}

  int Run() {
    std::thread prepare;
    struct Joined {
      std::thread& t;
      ~Joined() {
        if (t.joinable()) t.join();
      }
    } joined{prepare};
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      LogError(std::string("window: cannot start video: ") + SDL_GetError());
      return 1;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // real touches arrive as touches
    // The surface goes to the display as it is (X11 shared memory); SDL
    // would otherwise bring up a GPU renderer just to show it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const WindowPlacement place = PlacementToOpen();
    // The art is drawn for the size the window opens at; the first screen's
    // pictures are drawn on workers while it opens.
    int openW = place.width, openH = place.height;
    SDL_DisplayMode mode;
    if (place.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) openW = mode.w, openH = mode.h;
    world_.resources.SetDetail(ArtDetail(Letterbox::Fit(openW, openH).scale));
    prepare = std::thread([this] { world_.PrepareScene(opt_.startScene); });
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (place.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = place.positioned ? place.x : int(SDL_WINDOWPOS_CENTERED);
    const int y = place.positioned ? place.y : int(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(opt_.title.c_str(), x, y, place.width, place.height, windowFlags);
    if (!window_) {
      LogError(std::string("window: cannot open: ") + SDL_GetError());
      SDL_Quit();
      return 1;
    }
    windowed_ = place;
    windowed_.fullscreen = false;
    SetIcon();
    LogInfo("window shown");

    world_.deterministicLoads = false;
    world_.app.openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    prepare.join();
    world_.LoadSceneNow(opt_.startScene);
    // The first screen is shown as built, before its first frame starts
    // anything else (the next scene's load, the music).
    Draw();
    if (auto audio = OpenSdlAudio()) world_.SetAudioDevice(std::move(audio));
    Loop();

    world_.Shutdown();
    world_.SetAudioDevice(nullptr);
    if (opt_.windowPlacementAtEnd) {
      WindowPlacement end = windowed_;
      end.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      opt_.windowPlacementAtEnd(end);
    }
    if (staging_) SDL_FreeSurface(staging_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
    return 0;
  }

 private:
  // The remembered place if a screen can still show it, else the default.
  WindowPlacement PlacementToOpen() const {
    std::vector<DisplayArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
      SDL_Rect r;
      if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    WindowPlacement wanted;
    wanted.width = 0;  // nothing known: the default
    if (opt_.window) wanted = *opt_.window;
    const WindowPlacement place = FitPlacement(wanted, displays);
    if (opt_.window && opt_.window->positioned && place.positioned &&
        (place.x != opt_.window->x || place.y != opt_.window->y || place.width != opt_.window->width))
      LogInfo("window: the remembered place is off every screen; opening on the primary one");
    return place;
  }

  void SetIcon() {
    const Image& icon = opt_.icon;
    if (icon.empty()) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.width,
                                           icon.height, 32, icon.stride(), SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
  }

  void ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      LogError(std::string("window: cannot switch full screen: ") + SDL_GetError());
    resized_ = true;
  }

  // The window's place while windowed, kept for the next run.
  void NoteWindowedPlace() {
    if (SDL_GetWindowFlags(window_) &
        (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))
      return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    windowed_.positioned = true;
  }

  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.SetPaused(paused);
  }

  Letterbox WindowBox() const {
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    return Letterbox::Fit(ww, wh);
  }

  // Window points to reference pixels, origin at the lower left.
  Vec2 WindowToScreen(float x, float y) const {
    Letterbox b = WindowBox();
    return {(x - b.x) / b.scale, float(kScreenHeight) - (y - b.y) / b.scale};
  }
  Vec2 MouseToScreen(int x, int y) const { return WindowToScreen(float(x), float(y)); }
  Vec2 FingerToScreen(float nx, float ny) const {
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    return WindowToScreen(nx * ww, ny * wh);
  }

  void Events() {
    SDL_Event e;
    Input& in = world_.input;
    while (SDL_PollEvent(&e)) {
      lastEvent_ = std::chrono::steady_clock::now();
      switch (e.type) {
        case SDL_QUIT:
          world_.app.Quit();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            in.PointerDown(0, MouseToScreen(e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            in.PointerUp(0, MouseToScreen(e.button.x, e.button.y));
          if (e.button.button == SDL_BUTTON_RIGHT && e.button.which != SDL_TOUCH_MOUSEID)
            in.SecondaryClick(MouseToScreen(e.button.x, e.button.y));
          break;
        case SDL_MOUSEWHEEL: {
          // Wheel down or a swipe to the right turns to the next page. A
          // trackpad sends fractions of a notch: they add up to whole ones.
          const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
          wheel_ += flip * (e.wheel.preciseX - e.wheel.preciseY);
          const int steps = int(wheel_);
          if (steps != 0) {
            wheel_ -= float(steps);
            in.WheelTurn(steps);
          }
          break;
        }
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) in.PointerMove(0, MouseToScreen(e.motion.x, e.motion.y));
          break;
        case SDL_FINGERDOWN:
          in.PointerDown(FingerId(e.tfinger.fingerId), FingerToScreen(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERMOTION:
          in.PointerMove(FingerId(e.tfinger.fingerId), FingerToScreen(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_FINGERUP:
          in.PointerUp(FingerId(e.tfinger.fingerId), FingerToScreen(e.tfinger.x, e.tfinger.y));
          break;
        case SDL_KEYDOWN: {
          // F11 and Alt+Enter switch full screen; the game never sees them as Enter.
          const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
          const SDL_Keycode sym = e.key.keysym.sym;
          if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
            if (!e.key.repeat) ToggleFullscreen();
            break;
          }
          Key k;
          if (!e.key.repeat && MapKey(sym, k)) in.KeyPress(k);
          break;
        }
        case SDL_KEYUP: {
          Key k;
          if (MapKey(e.key.keysym.sym, k)) in.KeyRelease(k);
          break;
        }
        case SDL_WINDOWEVENT:
          // Minimised or out of focus is the app's pause (the profile saves);
          // back in front, its resume.
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            SetPaused(true);
          else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                   e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            SetPaused(false);
          if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            NoteWindowedPlace();
          // A new size needs the surface made again; an uncovered window
          // needs what the surface already holds sent again.
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
            resized_ = true;
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
              e.window.event == SDL_WINDOWEVENT_SHOWN)
            exposed_ = true;
          break;
        default:
          break;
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

  // The window's surface, in a format the frame can be scaled into: its own
  // when it holds 32-bit xRGB, else a staging one blitted across.
  bool TakeSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) {
      LogError(std::string("window: no surface: ") + SDL_GetError());
      return false;
    }
    const Uint32 f = surface_->format->format;
    const bool direct = f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
    if (staging_ && (direct || staging_->w != surface_->w || staging_->h != surface_->h)) {
      SDL_FreeSurface(staging_);
      staging_ = nullptr;
    }
    if (!direct && !staging_)
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_RGB888);
    if (!direct && !staging_) {
      LogError(std::string("window: no staging surface: ") + SDL_GetError());
      return false;
    }
    return true;
  }

  // A compositor for the letterboxed picture of the surface's size; a new
  // one when that size changed.
  void FitCompositor() {
    SDL_Surface* into = staging_ ? staging_ : surface_;
    box_ = Letterbox::Fit(into->w, into->h);
    const int w = std::max(1, int(std::lround(kScreenWidth * box_.scale))),
              h = std::max(1, int(std::lround(kScreenHeight * box_.scale)));
    if (!compositor_ || compositor_->width() != w || compositor_->height() != h ||
        compositor_->scale() != box_.scale)
      compositor_ = std::make_unique<Compositor>(w, h, box_.scale);
    // Texts are set at the window's own pixel size; the art is drawn again
    // for it in the background, the old pictures scaled meanwhile.
    scene_.SetDetail(box_.scale);
    world_.resources.SetDetail(ArtDetail(box_.scale));
  }

  // Draws what changed and sends it to the window.
  void Show(bool same) {
    const bool whole = resized_ || !surface_;
    if (whole) {
      resized_ = false;
      if (!TakeSurface()) return;
      FitCompositor();
    }
    static const std::vector<PixelBox> kNone;
    const std::vector<PixelBox>& changed = same && !whole ? kNone : compositor_->Draw(list_, !whole);
    SDL_Surface* into = staging_ ? staging_ : surface_;
    written_.clear();
    if (whole) {
      SDL_FillRect(into, nullptr, 0);
      const std::vector<PixelBox> all{{0, 0, compositor_->width(), compositor_->height()}};
      compositor_->ScaleInto(all, static_cast<std::uint32_t*>(into->pixels), into->w, into->h,
                             into->pitch / 4, 1.0f, box_.x, box_.y, written_);
      written_.assign(1, {0, 0, into->w, into->h});
    } else if (!changed.empty()) {
      compositor_->ScaleInto(changed, static_cast<std::uint32_t*>(into->pixels), into->w, into->h,
                             into->pitch / 4, 1.0f, box_.x, box_.y, written_);
    }
    if (exposed_) {
      exposed_ = false;
      written_.assign(1, {0, 0, into->w, into->h});
    }
    shownArea_ = 0;
    for (const PixelBox& b : written_) shownArea_ += double(b.x1 - b.x0) * double(b.y1 - b.y0);
    if (written_.empty()) return;
    rects_.clear();
    for (const PixelBox& b : written_) rects_.push_back({b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0});
    if (staging_)
      for (SDL_Rect r : rects_) SDL_BlitSurface(staging_, &r, surface_, &r);
    if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size())) != 0) resized_ = true;
  }

  // One frame of `dt` seconds: the step, then what changed on screen.
  void Frame(float dt) {
    world_.Step(dt);
    Draw();
  }

  void Draw() {
    world_.resources.AdoptRedrawn();
    scene_.Build(world_, list_);
    Show(haveDrawn_ && list_.hash == lastHash_);
    haveDrawn_ = true;
    lastHash_ = list_.hash;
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
      if (opt_.beforeFrame) opt_.beforeFrame(world_);
      auto now = clock::now();
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      // A fixed step plays as fast as the machine goes (benchmarks); else a
      // long stall does not jump the game ahead.
      Frame(opt_.windowFixedStep ? opt_.fixedDeltaTime : std::min(dt, 0.1f));
      ++frames;
      if (opt_.frames >= 0 && frames >= opt_.frames) break;
      // Frame cap: wait out the rest of the frame.
      int fps = world_.time.targetFrameRate;
      if (fps > 0 && !opt_.windowFixedStep) {
        next += std::chrono::microseconds(1000000 / (Still(clock::now()) ? std::max(1, fps / 2) : fps));
        auto after = clock::now();
        if (next > after)
          std::this_thread::sleep_until(next);
        else
          next = after;
      }
    }
    if (!opt_.screenshot.empty()) SaveScreenshot(world_, opt_.screenshot);
  }

  // A screen left alone that hardly changes (a sparkle, a glint) is drawn
  // at half the frame rate: the same look for a fraction of the work. Any
  // input, or anything larger moving, brings the full rate back at once.
  bool Still(std::chrono::steady_clock::time_point now) {
    const double window = surface_ ? double(surface_->w) * double(surface_->h) : 0.0;
    const bool small = window > 0.0 && shownArea_ <= window * kStillShare;
    stillFrames_ = small ? stillFrames_ + 1 : 0;
    return now - lastEvent_ > kStillAfter && stillFrames_ > 30;
  }
  static constexpr double kStillShare = 0.25;
  static constexpr std::chrono::seconds kStillAfter{2};

  World& world_;
  const RunOptions& opt_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the window's; SDL owns it
  SDL_Surface* staging_ = nullptr;
  std::unique_ptr<Compositor> compositor_;  // made for the surface's size
  Letterbox box_;
  SceneRenderer scene_;
  DrawList list_;
  std::uint64_t lastHash_ = 0;
  bool haveDrawn_ = false;
  bool resized_ = false;
  bool exposed_ = true;
  bool paused_ = false;
  WindowPlacement windowed_;  // the last place while windowed
  float wheel_ = 0.0f;  // wheel notches not yet turned into steps
  std::vector<PixelBox> written_;
  double shownArea_ = 0;  // window pixels the last frame sent
  int stillFrames_ = 0;   // frames in a row that sent little
  std::chrono::steady_clock::time_point lastEvent_ = std::chrono::steady_clock::now();
  std::vector<SDL_Rect> rects_;
  std::vector<SDL_FingerID> fingers_;
};

}  // namespace

int RunWindow(World& world, const RunOptions& options) { return WindowRun(world, options).Run(); }

}  // namespace engine
