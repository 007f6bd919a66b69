/*
 * Builds the window's starting placement in layers, each overriding the one before: the default,
 * the saved settings, then the command line. A callback left in the run options writes the final
 * placement back to the same settings.
 */
#include "app/DesktopWindow.h"

#include "content/art/GameIcon.h"
#include "platform/DesktopSettings.h"

namespace app {

void SetUpDesktopWindow(const CommandLine& cl, const std::string& dataFolder, engine::RunOptions& options,
                        engine::World& world) {
  const platform::DesktopSettings settings = platform::LoadDesktopSettings(dataFolder);
  // Set ahead of the headless return, so it applies in both modes.
  world.app.keyHints = settings.keyHints;
  if (cl.headless) return;

  engine::WindowPlacement place;
  place.width = 0;  // nothing known: the default
  if (settings.window) {
    const platform::WindowPlacement& w = *settings.window;
    place = {w.x, w.y, w.width, w.height, true, w.fullscreen};
  }
  if (cl.width > 0) {
    // A size asked for opens centred.
    place.width = cl.width;
    place.height = cl.height;
    place.positioned = false;
  }
  if (cl.screen != CommandLine::Screen::Remembered)
    place.fullscreen = cl.screen == CommandLine::Screen::Fullscreen;
  options.window = place;
  options.icon = content::art::DrawGameIcon(128);
  // Captures copies, since settings is a local that ends with this function; the copy also carries
  // the other loaded settings into the saved file.
  options.windowPlacementAtEnd = [dataFolder, settings](const engine::WindowPlacement& end) {
    platform::DesktopSettings next = settings;
    next.window = platform::WindowPlacement{end.x, end.y, end.width, end.height, end.fullscreen};
    platform::SaveDesktopSettings(dataFolder, next);
  };
}

}  // namespace app
