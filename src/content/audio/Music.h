// The background music: a quiet lounge-jazz loop synthesized in code (soft
// electric piano comping a ii-V-I in C, a two-feel bass and brushes), made
// on first use. Every note is written around the loop, so the last sample
// runs on into the first one as any two neighbouring samples do.
#pragma once

#include "engine/Resources.h"

namespace content::audio {

inline constexpr const char* kMusicPath = "Audio/Music";

inline constexpr int kMusicSampleRate = 44100;
inline constexpr int kMusicChannels = 2;
// Eight bars of 4/4 at 90 beats a minute: one beat is a whole 29 400 frames.
inline constexpr int kMusicBeats = 32;
inline constexpr int kMusicFramesPerBeat = kMusicSampleRate * 2 / 3;
inline constexpr int kMusicFrames = kMusicBeats * kMusicFramesPerBeat;
// The loudest sample sits just under this, so the music stays behind the table's sounds.
inline constexpr double kMusicPeakDbfs = -6.0;

// The loop: 44.1 kHz, interleaved stereo, 16-bit.
engine::AudioClipData LoungeMusic();

// Registers the loop under kMusicPath.
void RegisterMusic(engine::Resources& resources);

}  // namespace content::audio
