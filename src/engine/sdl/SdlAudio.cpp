#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

class SdlAudio : public AudioDevice {
 public:
  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    for (auto& [id, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int Play(const AudioClip& clip, float volume, bool loop) override {
    if (!clip || clip->samples.empty()) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return -1;
    Mix_Volume(ch, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (std::size_t(ch) >= playing_.size()) playing_.resize(std::size_t(ch) + 1);
    playing_[std::size_t(ch)] = chunk;
    return ch;
  }
  void Stop(int voice) override {
    if (IsPlaying(voice)) Mix_HaltChannel(voice);
  }
  bool IsPlaying(int voice) const override {
    return voice >= 0 && std::size_t(voice) < playing_.size() && Mix_Playing(voice) &&
           Mix_GetChunk(voice) == playing_[std::size_t(voice)];
  }
  bool available() const override { return true; }

 private:
  struct Held {
    AudioClip clip;            // played as it is when it is in the device's format
    std::vector<Uint8> bytes;  // else its samples converted to that format
    Mix_Chunk* chunk;
  };
  // The mixer plays raw chunks in the format the device was opened with, so
  // a clip of another rate or channel count is converted first (a mono
  // sound would otherwise play at twice its speed); one already in it is
  // played from the clip's own samples, not a copy.
  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip->id);
    if (it != chunks_.end()) return it->second.chunk;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
    const auto* raw = reinterpret_cast<const Uint8*>(clip->samples.data());
    const std::size_t rawBytes = clip->samples.size() * sizeof(std::int16_t);
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(clip->channels), clip->sampleRate, format,
                                  Uint8(channels), rate);
    if (built < 0) {
      LogError(std::string("audio: cannot convert \"") + clip->path + "\": " + SDL_GetError());
      return nullptr;
    }
    Held held;
    held.clip = clip;
    Uint8* play = const_cast<Uint8*>(raw);
    std::size_t playBytes = rawBytes;
    if (built == 1) {
      held.bytes.assign(raw, raw + rawBytes);
      cvt.len = int(rawBytes);
      held.bytes.resize(rawBytes * std::size_t(std::max(1, cvt.len_mult)));
      cvt.buf = held.bytes.data();
      if (SDL_ConvertAudio(&cvt) != 0) {
        LogError(std::string("audio: cannot convert \"") + clip->path + "\": " + SDL_GetError());
        return nullptr;
      }
      held.bytes.resize(std::size_t(cvt.len_cvt));
      play = held.bytes.data();
      playBytes = held.bytes.size();
    }
    // The mixer only reads the samples it is given.
    held.chunk = Mix_QuickLoad_RAW(play, Uint32(playBytes));
    if (!held.chunk) return nullptr;
    Mix_Chunk* c = held.chunk;
    chunks_[clip->id] = std::move(held);
    return c;
  }
  std::unordered_map<std::uint64_t, Held> chunks_;
  std::vector<Mix_Chunk*> playing_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogInfo(std::string("audio: no audio device, the game runs silent (") + SDL_GetError() + ")");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogInfo(std::string("audio: no audio device, the game runs silent (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(16);
  return std::make_unique<SdlAudio>();
}

}  // namespace engine
