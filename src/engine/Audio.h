// Sound: an audio device behind a small interface (SDL_mixer in the window,
// silence when there is no device or in headless runs) and the AudioSource
// component that game code enables, disables and plays.
#pragma once

#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a clip; returns a voice number, or -1 when nothing plays.
  virtual int Play(const AudioClip& clip, float volume, bool loop) { return -1; }
  virtual void Stop(int voice) {}
  virtual bool IsPlaying(int voice) const { return false; }
  virtual bool available() const { return false; }
};

class AudioSource : public Component<AudioSource> {
 public:
  AudioClip clip;
  // Instead of `clip`: the path of a sound that is made only when it first
  // plays on a device that sounds, on a worker thread; it starts once made.
  std::string clipPath;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool mute = false;

  // Plays the clip from the start (does nothing while disabled or inactive).
  // A clip still being made starts when it is ready, unless stopped first.
  void Play();
  void Stop();
  bool isPlaying() const;
  // How many times Play actually started the clip (tests read it).
  int playCount() const { return playCount_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int voice_ = -1;
  bool waiting_ = false;  // played while its clip was being made
  Routine StartWhenMade();
  int playCount_ = 0;
};

}  // namespace engine
