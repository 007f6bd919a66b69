// Pieces shared by the settings and statistics panels: their pictures (the
// strips' veils, the switch, the avatar's ring and shade) and the focus
// strip every picker stands on. Sizes are canvas pixels from the parent's
// centre, y up.
#pragma once

#include <string>
#include <vector>

#include "engine/World.h"
#include "game/widgets/HorizontalScrollSnap.h"

namespace content::menu {

inline constexpr const char* kVeilPartPath[3] = {"Textures/Settings/VeilTop", "Textures/Settings/VeilMiddle",
                                                 "Textures/Settings/VeilBottom"};  // 400 x 440 in thirds
inline constexpr float kVeilSize[2] = {400, 440};
inline constexpr const char* kSwitchTrackPath = "Textures/Settings/SwitchTrack";  // 220 x 84
inline constexpr const char* kSwitchKnobPath = "Textures/Settings/SwitchKnob";    // 84 x 84
inline constexpr const char* kStatsAvatarRingPath = "Textures/Stats/AvatarRing";  // 300 x 300
inline constexpr const char* kAvatarShadePath = "Textures/Stats/AvatarShade";     // 300 x 300
inline constexpr const char* kBoardPath = "Textures/Settings/Board";              // the panels' board
inline constexpr float kBoardSize[2] = {940, 1420};
inline constexpr const char* kStripLightPath = "Textures/Settings/StripLight";  // + "/" + its size

// Registers the panels' pictures; a second call does nothing new.
void RegisterPanelArt(engine::Resources& resources);
// The panels' pictures the menu's load makes on its workers (with the
// design faces, DesignFacePaths): built hidden, the panels would otherwise
// draw them on the main thread as the menu is built.
std::vector<std::string> PanelArtPaths();

// A strip of `items` items `distance` apart in a view of `size` at `at`,
// clipped to it, with a soft light where the chosen item stands. Items go
// under `content`; the picker is added once they are all there (StartPicker).
struct FocusStrip {
  engine::GameObject* view = nullptr;
  engine::GameObject* content = nullptr;
};
FocusStrip MakeFocusStrip(engine::World& world, const std::string& name, engine::GameObject* parent,
                          engine::Vec2 at, engine::Vec2 size, int items, float distance);
// Puts the picker on a strip whose items are in place; it opens on `start`.
game::ui::HorizontalScrollSnap* StartPicker(const FocusStrip& strip,
                                            game::ui::HorizontalScrollSnap::ScrollTypeEnum type,
                                            float distance, int start);

}  // namespace content::menu
