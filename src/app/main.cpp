// The game's entry point: reads the command line, sets up the data folder
// and the log, registers the content and runs the window or headless.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopWindow.h"
#include "app/StartupFiles.h"
#include "app/StopSignals.h"
#include "content/Content.h"
#include "engine/Backend.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/strategy/BasicStrategy.h"
#include "game/fairness/FairnessReport.h"
#include "platform/DataFolder.h"

#ifndef BLACKJACK_VERSION
#define BLACKJACK_VERSION "dev"
#endif

int main(int argc, char** argv) {
  app::CommandLine cl;
  std::string error;
  // Skips argv[0], the program's own name. Bad usage exits with 2, as do a bad script and a data
  // folder already in use.
  if (!app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), cl, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("blackjack %s\n", BLACKJACK_VERSION);
    return 0;
  }
  // The default is -1 and the parser accepts only 1 and up, so this is true just when the option
  // was given. The report uses a generator of its own and ends before any data folder or world is
  // set up.
  if (cl.fairnessReport >= 0) {
    engine::Random random;
    if (cl.seed) random.Seed(*cl.seed);
    game::WriteFairnessReport(game::RunFairness(cl.fairnessReport, random), cl.seed, std::cout);
    return 0;
  }

  if (cl.strategyChartDecks > 0) {
    std::fputs(game::strategy::StrategyChartText(cl.strategyChartDecks).c_str(), stdout);
    return 0;
  }

  engine::RunOptions options;
  options.frames = cl.frames;
  options.screenshot = cl.screenshot;
  // Loaded before the data folder is touched, so a bad script ends the run without creating or
  // locking anything.
  if (!cl.script.empty() && !app::LoadScript(cl.script, options.script, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }

  std::string data = cl.dataDir.empty() ? platform::DefaultDataFolder() : cl.dataDir;
  if (!platform::EnsureFolder(data)) engine::LogError("data folder \"" + data + "\" cannot be created");
  // Declared before world, so it is destroyed after it: the lock object outlives everything the
  // world does on its way out.
  platform::DataFolderLock lock;
  if (!app::ClaimDataFolder(data, lock, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  app::InstallStopSignals();
  options.stopRequested = [] { return app::StopSignal() != 0; };
  // Opened only after the folder is claimed, so a second copy that was turned away never opens the
  // running game's log.
  if (!engine::SetLogFile(data + "/blackjack.log")) engine::LogError("log file cannot be opened in \"" + data + "\"");

  engine::World world;
  world.app.persistentDataPath = data;
  world.app.cachePath = platform::DefaultCacheFolder();
  world.app.languageOverride = cl.lang;
  world.app.desktopNotifications = !cl.headless;
  app::SetUpDesktopWindow(cl, data, options, world);
  // Seeded before the content is registered, so anything drawn from world.random from there on
  // follows the seed.
  if (cl.seed) world.random.Seed(*cl.seed);
  content::RegisterContent(world);
  int status = cl.headless ? engine::RunHeadless(world, options) : engine::RunWindow(world, options);
  if (app::StopSignal() != 0) engine::LogInfo("ended by signal " + std::to_string(app::StopSignal()));
  engine::SetLogFile("");
  return status;
}
