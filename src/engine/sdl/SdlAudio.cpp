#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
    AudioClip clip;  // owns the samples the chunk plays
    Mix_Chunk* chunk;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip->id);
    if (it != chunks_.end()) return it->second.chunk;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data()));
    Mix_Chunk* c = Mix_QuickLoad_RAW(bytes, Uint32(clip->samples.size() * sizeof(std::int16_t)));
    if (!c) return nullptr;
    chunks_[clip->id] = {clip, c};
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
