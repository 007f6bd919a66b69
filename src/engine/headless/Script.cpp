#include <cmath>
#include <sstream>

#include "engine/Backend.h"

namespace engine {
namespace {

bool ParseKey(const std::string& s, Key& k) {
  static const std::pair<const char*, Key> keys[] = {
      {"escape", Key::Escape}, {"back", Key::Escape}, {"enter", Key::Enter}, {"space", Key::Space},
      {"left", Key::Left},     {"right", Key::Right}, {"up", Key::Up},       {"down", Key::Down},
      {"f", Key::F}};
  for (auto& [name, key] : keys)
    if (s == name) {
      k = key;
      return true;
    }
  return false;
}

// Longest wait, drag or frame count one line may ask for: a day of frames.
// Values are checked against these before any conversion to a whole number,
// so `wait inf` or `frames 1e30` is a bad line, not undefined behaviour.
constexpr float kLongestSeconds = 86400.0f;
constexpr float kMostFrames = 86400.0f * 60.0f;
// Far outside the screen, yet a touch position every later sum can take.
constexpr float kFarthestCoordinate = 1.0e6f;

// A finite number; NaN and infinities are refused.
bool ParseNumber(std::istringstream& in, float& v) {
  std::string tok;
  if (!(in >> tok)) return false;
  try {
    std::size_t used = 0;
    v = std::stof(tok, &used);
    return used == tok.size() && std::isfinite(v);
  } catch (...) {
    return false;
  }
}

}  // namespace

bool ParseScript(const std::string& text, Script& out, std::string& error) {
  std::istringstream lines(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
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
      ok = ParseNumber(in, f) && f >= 0 && f <= kMostFrames && f == std::trunc(f);
      if (ok) s.frames = int(f);
    } else if (cmd == "tap") {
      std::string peek;
      std::streampos pos = in.tellg();
      if (in >> peek && !peek.empty() && peek[0] == '@') {
        s.kind = ScriptStep::TapObject;
        s.text = peek.substr(1);
        ok = !s.text.empty();
      } else {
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
      s.seconds = 0.3f;
      ok = point(s.a) && point(s.b);
      float secs;
      std::string rest;
      if (ok && in >> rest) {
        std::istringstream one(rest);
        ok = ParseNumber(one, secs);
        s.seconds = secs;
      }
      ok = ok && s.seconds > 0 && s.seconds <= kLongestSeconds;
    } else if (cmd == "key") {
      std::string k;
      s.kind = ScriptStep::KeyPress;
      ok = bool(in >> k) && ParseKey(k, s.key);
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
