// The two ways to run a world: in a desktop window (SDL2) or headless, with
// a fixed frame time, scripted input and optional screenshots. The app picks
// one; nothing else knows which one runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/WindowPlacement.h"

namespace engine {

class World;

// One line of an input script.
struct ScriptStep {
  // clang-format off
  enum Kind {
    Wait, Frames, Tap, TapObject, Press, Move, Release, Drag, KeyPress, Wheel, RightClick, Screenshot, Quit
  } kind;
  // clang-format on
  float seconds = 0.0f;
  int frames = 0;  // also the wheel's notches
  Vec2 a, b;  // screen pixels, origin top-left
  std::string text;  // object name or file
  Key key = Key::Escape;
  Key modifier = Key::Count;  // Shift or Alt held around the key; Count for none
  int line = 0;
};

struct Script {
  std::vector<ScriptStep> steps;
};

// Parses an input script (see the README for the format). On a bad line,
// returns false with a message that names the line.
bool ParseScript(const std::string& text, Script& out, std::string& error);

struct RunOptions {
  int frames = -1;               // stop after this many frames; < 0: until quit (window) or the script ends
  std::string screenshot;        // PNG written when the run ends
  Script script;
  float fixedDeltaTime = 1.0f / 60.0f;  // headless frame time
  std::string title = "Blackjack";
  int startScene = 0;
  bool render = true;            // headless: draw frames (only needed for screenshots)
  // Polled once a frame; true ends the run as the app's Quit does.
  std::function<bool()> stopRequested;
  // Window: called before each frame's step, for a driver that plays as a
  // person would (benchmarks).
  std::function<void(World&)> beforeFrame;
  // Window: every frame is `fixedDeltaTime` long and frames follow each other
  // without waiting (benchmarks of many hands in a real window).
  bool windowFixedStep = false;
  // Window: where it opens (none: the portrait default, centred); a place
  // no screen can show any more is brought back onto the primary screen.
  std::optional<WindowPlacement> window;
  // Window: told once, as the run ends, where the window stood (its last
  // windowed place and whether it was full screen), to open there next time.
  std::function<void(const WindowPlacement&)> windowPlacementAtEnd;
  // Window: its icon (premultiplied ARGB), none for the system's.
  Image icon;
};

// Runs until the app quits (or the frame count); returns the exit status.
int RunWindow(World& world, const RunOptions& options);
int RunHeadless(World& world, const RunOptions& options);

// Draws the world's current frame off-screen and writes it as a PNG.
bool SaveScreenshot(World& world, const std::string& path);

}  // namespace engine
