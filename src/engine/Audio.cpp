#include "engine/Audio.h"

#include "engine/World.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  AudioDevice& dev = world().audio();
  if (voice_ >= 0) dev.Stop(voice_);
  voice_ = -1;
  waiting_ = false;
  ++playCount_;
  if (mute) return;
  if (!clip && !clipPath.empty()) {
    // Silence needs no samples: a sound is made only for a device that plays it.
    if (!dev.available()) return;
    clip = world().resources.AudioIfMade(clipPath);
    if (!clip) {
      world().resources.PrepareAudio(clipPath);
      waiting_ = true;
      StartCoroutine(StartWhenMade());
      return;
    }
  }
  voice_ = clip ? dev.Play(clip, volume, loop) : -1;
}

// Looks once a frame, only while a clip is being made: sources that play
// what they have cost no frame anything.
Routine AudioSource::StartWhenMade() {
  while (waiting_) {
    if ((clip = world().resources.AudioIfMade(clipPath))) {
      waiting_ = false;
      if (!mute) voice_ = world().audio().Play(clip, volume, loop);
      co_return;
    }
    co_await NextFrame{};
  }
}

void AudioSource::Stop() {
  if (voice_ >= 0 && gameObject()) world().audio().Stop(voice_);
  voice_ = -1;
  waiting_ = false;
}

bool AudioSource::isPlaying() const {
  return voice_ >= 0 && gameObject() && world().audio().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
