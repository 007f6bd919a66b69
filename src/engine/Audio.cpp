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
      return;
    }
  }
  voice_ = clip ? dev.Play(clip, volume, loop) : -1;
}

void AudioSource::Update() {
  if (!waiting_) return;
  clip = world().resources.AudioIfMade(clipPath);
  if (!clip) return;
  waiting_ = false;
  if (!mute) voice_ = world().audio().Play(clip, volume, loop);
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
