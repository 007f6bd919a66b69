// Pictures of the table's options panel, drawn with Cairo at the pixel size
// they show (the switches show at kSwitchScale, so their art is drawn at
// that scale): the panel plate, the switch track and knob, the shade and the
// frame of the background thumbnails, and the icons of the settings rows.
#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"

namespace content::table {

inline constexpr const char* kPausePlatePath = "Textures/UI/Pause/Plate";         // kPausePlateSize
inline constexpr const char* kSwitchTrackPath = "Textures/UI/Pause/SwitchTrack";  // 140 x 60 local
inline constexpr const char* kSwitchKnobPath = "Textures/UI/Pause/SwitchKnob";    // 48 x 48 local
inline constexpr const char* kThumbShadePath = "Textures/UI/Pause/ThumbShade";    // white, rounded
inline constexpr const char* kThumbFramePath = "Textures/UI/Pause/ThumbFrame";    // gold ring
enum class SettingIcon { Sound, Music, Vibration, FastMode, Coach };
std::string SettingIconPath(SettingIcon icon);

inline constexpr float kSwitchScale = 1.4f;  // the switch is laid out small and shown larger
inline constexpr int kPausePlateWidth = 940, kPausePlateHeight = 1380;
inline constexpr int kThumbWidth = 120, kThumbHeight = 213;  // a table background's thumbnail
inline constexpr int kIconSize = 64;

void RegisterPauseArt(engine::Resources& resources);
std::vector<std::string> PauseArtPaths();

}  // namespace content::table
