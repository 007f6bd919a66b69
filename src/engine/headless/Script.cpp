/*
 * Turns the text of an input script into steps, one command a line, such as `tap 540 960` or `key
 * shift+h`. ParseScript cuts comments, picks the kind of step from the first word and reads the
 * operands from the same line stream through the helpers, which refuse bad numbers and keys.
 * Parsing ends at the first bad line, with a message that gives its number.
 */
#include <cmath>
#include <sstream>

#include "engine/Backend.h"

namespace engine {
namespace {

// Matches the whole lower-case name; `k` is left as it was when none fits.
bool ParseKey(const std::string& s, Key& k) {
  // clang-format off
  static const std::pair<const char*, Key> keys[] = {
      {"escape", Key::Escape}, {"back", Key::Escape}, {"enter", Key::Enter}, {"space", Key::Space},
      {"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
      {"f", Key::F},           {"h", Key::H},         {"s", Key::S},         {"d", Key::D},
      {"p", Key::P},           {"r", Key::R},         {"y", Key::Y},         {"n", Key::N},
      {"1", Key::Digit1},      {"2", Key::Digit2},    {"3", Key::Digit3},    {"4", Key::Digit4},
      {"backspace", Key::Backspace}, {"f11", Key::F11}, {"shift", Key::Shift}, {"alt", Key::Alt}};
  // clang-format on
  for (auto& [name, key] : keys)
    if (s == name) {
      k = key;
      return true;
    }
  return false;
}

// "h", or "shift+h" / "alt+enter": a key with the modifier held around it.
bool ParseKeyChord(const std::string& s, Key& k, Key& modifier) {
  // Key::Count stands for no modifier.
  modifier = Key::Count;
  std::string::size_type plus = s.find('+');
  if (plus == std::string::npos) return ParseKey(s, k);
  const std::string mod = s.substr(0, plus);
  if (mod == "shift") {
    modifier = Key::Shift;
  } else if (mod == "alt") {
    modifier = Key::Alt;
  } else {
    return false;
  }
  // A modifier cannot be the main key of a chord: `shift+alt` is refused, though `shift` alone has
  // passed above.
  return ParseKey(s.substr(plus + 1), k) && k != Key::Shift && k != Key::Alt;
}

// Longest wait, drag or frame count one line may ask for: a day of frames.
// Values are checked against these before any conversion to a whole number,
// so `wait inf` or `frames 1e30` is a bad line, not undefined behaviour.
constexpr float kLongestSeconds = 86400.0f;
// 5,184,000, below 2^24, so a float holds each whole count up to it exactly.
constexpr float kMostFrames = 86400.0f * 60.0f;
// Far outside the screen, yet a touch position every later sum can take.
constexpr float kFarthestCoordinate = 1.0e6f;

// A finite number; NaN and infinities are refused.
bool ParseNumber(std::istringstream& in, float& v) {
  // The whole word is taken first, so trailing characters are noticed: for `12px` stof uses 2 of 4
  // characters and the number is refused.
  std::string tok;
  if (!(in >> tok)) return false;
  try {
    std::size_t used = 0;
    v = std::stof(tok, &used);
    return used == tok.size() && std::isfinite(v);
  } catch (...) {
    // stof throws on a word that is no number and on one too large for a float.
    return false;
  }
}

}  // namespace

// Steps are appended to `out`, which is not cleared: after a failure it still holds those of the
// lines before the bad one.
bool ParseScript(const std::string& text, Script& out, std::string& error) {
  std::istringstream lines(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    // A '#' starts a comment even inside a word, so `screenshot a#1.png` names the file `a`.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::string cmd;
    if (!(in >> cmd)) continue;
    ScriptStep s{};
    s.line = lineNo;
    bool ok = true;
    auto point = [&](Vec2& p) {
      float x, y;
      if (!ParseNumber(in, x) || !ParseNumber(in, y)) return false;
      if (std::fabs(x) > kFarthestCoordinate || std::fabs(y) > kFarthestCoordinate) return false;
      p = {x, y};
      return true;
    };
    if (cmd == "wait") {
      s.kind = ScriptStep::Wait;
      ok = ParseNumber(in, s.seconds) && s.seconds >= 0 && s.seconds <= kLongestSeconds;
    } else if (cmd == "frames") {
      float f;
      s.kind = ScriptStep::Frames;
      // Only whole counts pass: `frames 60` does, `frames 2.5` does not.
      ok = ParseNumber(in, f) && f >= 0 && f <= kMostFrames && f == std::trunc(f);
      if (ok) s.frames = int(f);
    } else if (cmd == "tap") {
      std::string peek;
      // The place before the operand is kept, as the word must be read to see whether it names an
      // object.
      std::streampos pos = in.tellg();
      if (in >> peek && !peek.empty() && peek[0] == '@') {
        s.kind = ScriptStep::TapObject;
        s.text = peek.substr(1);
        ok = !s.text.empty();
      } else {
        // Not an object: the stream's state is reset and the word read again, so 540 in `tap 540
        // 960` becomes x.
        in.clear();
        in.seekg(pos);
        s.kind = ScriptStep::Tap;
        ok = point(s.a);
      }
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
      s.kind = cmd == "press" ? ScriptStep::Press : cmd == "move" ? ScriptStep::Move : ScriptStep::Release;
      ok = point(s.a);
    } else if (cmd == "drag") {
      s.kind = ScriptStep::Drag;
      // Holds when no fifth operand follows; `drag 0 0 100 0 0.5` takes half a second instead.
      s.seconds = 0.3f;
      ok = point(s.a) && point(s.b);
      float secs;
      std::string rest;
      if (ok && in >> rest) {
        std::istringstream one(rest);
        ok = ParseNumber(one, secs);
        s.seconds = secs;
      }
      // Unlike a wait, a drag may not last zero seconds.
      ok = ok && s.seconds > 0 && s.seconds <= kLongestSeconds;
    } else if (cmd == "key") {
      std::string k;
      s.kind = ScriptStep::KeyPress;
      ok = bool(in >> k) && ParseKeyChord(k, s.key, s.modifier);
    } else if (cmd == "wheel") {
      float n;
      s.kind = ScriptStep::Wheel;
      ok = ParseNumber(in, n) && n == std::trunc(n) && std::fabs(n) <= 100;
      // The signed wheel count travels in `frames`: `wheel -3` stores -3.
      if (ok) s.frames = int(n);
    } else if (cmd == "rightclick") {
      s.kind = ScriptStep::RightClick;
      ok = point(s.a);
    } else if (cmd == "screenshot") {
      s.kind = ScriptStep::Screenshot;
      ok = bool(in >> s.text);
    } else if (cmd == "quit") {
      s.kind = ScriptStep::Quit;
    } else {
      error = "script line " + std::to_string(lineNo) + ": unknown command \"" + cmd + "\"";
      return false;
    }
    std::string extra;
    // A word left over spoils the line, so `tap 1 2 3` and a screenshot path with a space are
    // refused.
    if (ok && in >> extra) ok = false;
    if (!ok) {
      error = "script line " + std::to_string(lineNo) + ": cannot read \"" + raw + "\"";
      return false;
    }
    out.steps.push_back(std::move(s));
  }
  return true;
}

}  // namespace engine
