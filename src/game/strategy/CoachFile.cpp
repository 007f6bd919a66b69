/*
 * Loads and saves the coach's settings and totals as JSON, and decides whether this run may write
 * the file. LoadCoachFile separates a missing file, a failed read and damaged content; Parse
 * accepts the content whole or not at all. The outcome travels in mayWrite, which SaveCoachFile
 * checks first, so the loaded CoachFile must be the one that is updated and saved, not a fresh one
 * whose flag is true by default.
 */
#include "game/strategy/CoachFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "platform/Files.h"

namespace game::strategy {
namespace {

constexpr std::size_t kMaxBytes = 64 * 1024;

bool ReadCount(const nlohmann::json& j, const char* name, std::int64_t& out) {
  // An absent field is no error: out keeps its default, so a file without some of the figures
  // still loads.
  if (!j.contains(name)) return true;
  if (!j[name].is_number_integer()) return false;
  out = j[name].get<std::int64_t>();
  // A negative count has already been stored in out by now; that does no harm because Parse drops
  // the whole file on false.
  return out >= 0;
}

bool ReadChips(const nlohmann::json& j, const char* name, double& out, bool mayBeNegative) {
  if (!j.contains(name)) return true;
  if (!j[name].is_number()) return false;
  out = j[name].get<double>();
  return std::isfinite(out) && (mayBeNegative || out >= 0);
}

std::optional<CoachFile> Parse(const std::string& bytes) {
  // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
  // fails the next test.
  const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  CoachFile file;
  if (j.contains("coach")) {
    const nlohmann::json& c = j["coach"];
    if (!c.is_object()) return std::nullopt;
    if (c.contains("on")) {
      if (!c["on"].is_boolean()) return std::nullopt;
      file.settings.on = c["on"].get<bool>();
    }
    if (c.contains("threshold")) {
      if (!c["threshold"].is_number_integer() || !IsCoachThreshold(c["threshold"].get<int>()))
        return std::nullopt;
      file.settings.threshold = c["threshold"].get<int>();
    }
  }
  if (j.contains("totals")) {
    const nlohmann::json& t = j["totals"];
    if (!t.is_object()) return std::nullopt;
    CoachFigures& f = file.totals;
    const bool ok = ReadCount(t, "hands", f.hands) && ReadChips(t, "net", f.net, true) &&
                    ReadChips(t, "biggestWin", f.biggestWin, false) && ReadChips(t, "bets", f.bets, false) &&
                    ReadCount(t, "decisions", f.decisions) && ReadCount(t, "bestPlays", f.bestPlays) &&
                    ReadChips(t, "givenUp", f.givenUp, false);
    // The best plays are a part of the decisions, so 5 of 3 marks the file as damaged.
    if (!ok || f.bestPlays > f.decisions) return std::nullopt;
  }
  return file;
}

}  // namespace

CoachFile LoadCoachFile(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kCoachFileName;
  const platform::FileRead read = platform::ReadRegularFile(path, kMaxBytes);
  // The defaults leave mayWrite true, so the first save can create the file.
  if (read.status == platform::FileReadStatus::Missing) return {};
  // A failed read says nothing about the content, so the file is neither moved nor replaced.
  if (read.status == platform::FileReadStatus::Failed) {
    engine::LogError("coach file: cannot read \"" + path.string() + "\": " + read.error +
                     "; it is kept, and this run does not write it");
    CoachFile file;
    file.mayWrite = false;
    return file;
  }
  // Content that Parse refuses, and any status not handled so far, goes on to be treated as
  // damage.
  if (read.status == platform::FileReadStatus::Read)
    if (std::optional<CoachFile> file = Parse(read.bytes)) return *file;
  std::filesystem::path aside = path;
  aside += ".damaged";
  std::error_code ec;
  // The error code form reports failure without throwing. A rename that succeeds replaces an
  // earlier file of the same damaged name.
  std::filesystem::rename(path, aside, ec);
  engine::LogError(
      "coach file: \"" + path.string() + "\" is damaged" +
      (read.error.empty() ? std::string() : " (" + read.error + ")") +
      (ec ? "; it cannot be moved aside: " + ec.message() : "; kept as \"" + aside.string() + "\"") +
      "; the coach starts from no figures");
  CoachFile file;
  // A damaged file that would not move stays for a look; it is not written over.
  file.mayWrite = !ec;
  return file;
}

bool SaveCoachFile(const std::filesystem::path& folder, const CoachFile& file) {
  if (!file.mayWrite) return false;
  const CoachFigures& f = file.totals;
  nlohmann::json j;
  j["coach"] = {{"on", file.settings.on}, {"threshold", file.settings.threshold}};
  // The chip figures must be finite here: the library writes NaN or infinity as null, which
  // ReadChips would refuse at the next load.
  j["totals"] = {{"hands", f.hands},           {"net", f.net},
                 {"biggestWin", f.biggestWin}, {"bets", f.bets},
                 {"decisions", f.decisions},   {"bestPlays", f.bestPlays},
                 {"givenUp", f.givenUp}};
  std::string error;
  if (!platform::WriteFileAtomically(folder / kCoachFileName, j.dump(2) + "\n", error)) {
    engine::LogError("coach file: cannot be saved: " + error);
    return false;
  }
  return true;
}

}  // namespace game::strategy
