// One save of the profile record (encoding, then the atomic write with its
// flushes to disk) and one load, as the game does them on the main thread.
// Run with --benchmark_repetitions=N for medians; the target is well below 1 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SaveFile.h"

namespace {

namespace fs = std::filesystem;

game::PlayerData FixtureRecord() {
  std::ifstream in(std::string(BLACKJACK_FIXTURES_DIR) + "/savefiles/full.dat", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  game::PlayerDataReadResult read = game::PlayerDataFromBytes(bytes);
  return read.ok() ? *read.data : game::PlayerData{};
}

struct TempFolder {
  fs::path path;
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "bj-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void SaveToBytes(benchmark::State& state) {
  const game::PlayerData record = FixtureRecord();
  for (auto _ : state) benchmark::DoNotOptimize(game::PlayerDataToBytes(record));
}

void SaveToFile(benchmark::State& state) {
  const game::PlayerData record = FixtureRecord();
  TempFolder folder;
  for (auto _ : state) {
    if (!game::WriteSaveFile(folder.path, record)) state.SkipWithError("save failed");
  }
}

void LoadFromFile(benchmark::State& state) {
  TempFolder folder;
  game::WriteSaveFile(folder.path, FixtureRecord());
  for (auto _ : state) {
    game::SaveFileReadResult read = game::ReadSaveFile(folder.path);
    if (read.state != game::SaveFileState::Loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(read);
  }
}

// What a pause or resume costs, followed by the one load of a launch.
void SaveThenLoad(benchmark::State& state) {
  const game::PlayerData record = FixtureRecord();
  TempFolder folder;
  for (auto _ : state) {
    if (!game::WriteSaveFile(folder.path, record)) state.SkipWithError("save failed");
    game::SaveFileReadResult read = game::ReadSaveFile(folder.path);
    if (read.state != game::SaveFileState::Loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(read);
  }
}

BENCHMARK(SaveToBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveToFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadFromFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveThenLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  engine::SetLogToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
