// Whole-process start-up: from spawning the game to the first frame of the
// main menu (headless), and to the window being shown (when a display is set).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Launches the game as a child process and times it from outside by watching its stderr for a
// marker text. Both benchmarks pass that reading to the library as manual time, so what the child
// does after the marker, its exit included, stays out of the result.
extern char** environ;

namespace {

// Seconds from the spawn until a log line containing `marker` appears.
double SecondsUntil(std::vector<std::string> args, const std::string& marker) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The child's stderr becomes the pipe's write end, while its stdout stays the parent's.
  posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  // These pointers borrow the strings in args, which must stay unchanged until the spawn; the list
  // has to end in a null.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) return -1;
  // With the parent's own write end still open, the read loop would never see end of file.
  close(fds[1]);
  double seconds = -1;
  FILE* err = fdopen(fds[0], "r");
  char line[1024];
  // Reading goes on past the first match, so the child can't stall on a full pipe; later matches
  // leave the time alone.
  while (fgets(line, sizeof line, err)) {
    if (seconds < 0 && std::string(line).find(marker) != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  fclose(err);
  int status;
  waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&fa);
  return seconds;
}

void BM_HeadlessStartToMenu(benchmark::State& state) {
  for (auto _ : state) {
    double s = SecondsUntil({BLACKJACK_BINARY, "--headless", "--frames", "4", "--data-dir", "/tmp/bj-bench-startup"},
                            "scene 1");
    if (s < 0) state.SkipWithError("the menu never loaded");
    state.SetIterationTime(s);
  }
}
// 10 iterations in 3 repetitions make 30 launches.
BENCHMARK(BM_HeadlessStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_WindowShown(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no DISPLAY");
    return;
  }
  for (auto _ : state) {
    double s = SecondsUntil({BLACKJACK_BINARY, "--frames", "30", "--data-dir", "/tmp/bj-bench-startup"}, "window shown");
    if (s < 0) state.SkipWithError("no window");
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_WindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
