#include "engine/Audio.h"

#include "engine/World.h"

namespace engine {

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  AudioDevice& dev = world().audio();
  if (voice_ >= 0) dev.Stop(voice_);
  ++playCount_;
  voice_ = (clip && !mute) ? dev.Play(clip, volume, loop) : -1;
}

void AudioSource::Stop() {
  if (voice_ >= 0 && gameObject()) world().audio().Stop(voice_);
  voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && gameObject() && world().audio().IsPlaying(voice_); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
