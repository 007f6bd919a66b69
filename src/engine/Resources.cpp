#include "engine/Resources.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/Log.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> nextResourceId{1};

// The cores this process may run on (a pinned run has fewer than the machine).
int UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  return int(std::max(1u, std::thread::hardware_concurrency()));
}
}  // namespace

Sprite MakeSprite(ImagePtr image, std::string path, float pixelsPerUnit, Vec2 pivot) {
  auto s = std::make_shared<SpriteData>();
  s->path = std::move(path);
  s->image = std::move(image);
  s->pixelsPerUnit = pixelsPerUnit;
  s->pivot = pivot;
  s->id = nextResourceId++;
  return s;
}

const Sprite& EmptySprite() {
  static const Sprite empty = std::make_shared<SpriteData>();
  return empty;
}

Resources::Resources() = default;
Resources::~Resources() {
  for (auto& [path, e] : audio_)
    if (e->worker.joinable()) e->worker.join();
}

void Resources::RegisterSprite(std::string path, std::function<Image()> draw, float ppu, Vec2 pivot) {
  auto e = std::make_unique<SpriteEntry>();
  e->draw = std::move(draw);
  e->pixelsPerUnit = ppu;
  e->pivot = pivot;
  std::unique_lock lock(mutex_);
  sprites_[std::move(path)] = std::move(e);
}

void Resources::RegisterText(std::string path, std::function<std::string()> make) {
  std::unique_lock lock(mutex_);
  texts_[std::move(path)] = std::move(make);
}

void Resources::RegisterPrefab(std::string path, PrefabFactory make) {
  std::unique_lock lock(mutex_);
  prefabs_[std::move(path)] = std::move(make);
}

void Resources::RegisterAudio(std::string path, std::function<AudioClipData()> make) {
  auto e = std::make_unique<AudioEntry>();
  e->make = std::move(make);
  std::unique_lock lock(mutex_);
  audio_[std::move(path)] = std::move(e);
}

Resources::SpriteEntry* Resources::FindSprite(std::string_view path) const {
  std::shared_lock lock(mutex_);
  auto it = sprites_.find(std::string(path));
  return it == sprites_.end() ? nullptr : it->second.get();
}

bool Resources::HasSprite(std::string_view path) const { return FindSprite(path) != nullptr; }

Sprite Resources::LoadSprite(std::string_view path) {
  SpriteEntry* e = FindSprite(path);
  if (!e) {
    LogError("Resources: no sprite at \"" + std::string(path) + "\"");
    return EmptySprite();
  }
  std::call_once(e->once, [&] {
    auto image = std::make_shared<Image>(e->draw());
    e->sprite = MakeSprite(std::move(image), std::string(path), e->pixelsPerUnit, e->pivot);
  });
  return e->sprite;
}

bool Resources::LoadText(std::string_view path, std::string& out) {
  std::function<std::string()> make;
  {
    std::shared_lock lock(mutex_);
    auto it = texts_.find(std::string(path));
    if (it != texts_.end()) make = it->second;
  }
  if (!make) {
    LogError("Resources: no text at \"" + std::string(path) + "\"");
    return false;
  }
  out = make();
  return true;
}

GameObject* Resources::Instantiate(std::string_view path, World& world, GameObject* parent) {
  PrefabFactory make;
  {
    std::shared_lock lock(mutex_);
    auto it = prefabs_.find(std::string(path));
    if (it != prefabs_.end()) make = it->second;
  }
  if (!make) {
    LogError("Resources: no template at \"" + std::string(path) + "\"");
    return nullptr;
  }
  return make(world, parent);
}

Resources::AudioEntry* Resources::FindAudio(std::string_view path) const {
  std::shared_lock lock(mutex_);
  auto it = audio_.find(std::string(path));
  return it == audio_.end() ? nullptr : it->second.get();
}

void Resources::MakeAudio(AudioEntry& e, std::string_view path) {
  std::call_once(e.once, [&] {
    auto clip = std::make_shared<AudioClipData>(e.make());
    clip->path = std::string(path);
    clip->id = nextResourceId++;
    e.clip = std::move(clip);
    e.made = true;
  });
}

AudioClip Resources::LoadAudio(std::string_view path) {
  AudioEntry* e = FindAudio(path);
  if (!e) {
    LogError("Resources: no sound at \"" + std::string(path) + "\"");
    return std::make_shared<AudioClipData>();
  }
  MakeAudio(*e, path);
  return e->clip;
}

void Resources::PrepareAudio(std::string_view path) {
  AudioEntry* e = FindAudio(path);
  if (!e) {
    LogError("Resources: no sound at \"" + std::string(path) + "\"");
    return;
  }
  if (e->made || e->started.exchange(true)) return;
  e->worker = std::thread([this, e, p = std::string(path)] { MakeAudio(*e, p); });
}

AudioClip Resources::AudioIfMade(std::string_view path) {
  AudioEntry* e = FindAudio(path);
  return e && e->made ? e->clip : nullptr;
}

std::vector<std::string> Resources::SpritePaths() const {
  std::shared_lock lock(mutex_);
  std::vector<std::string> out;
  for (auto& [path, e] : sprites_) out.push_back(path);
  std::sort(out.begin(), out.end());
  return out;
}

void Resources::Warm(const std::vector<std::string>& paths, const std::function<void(float)>& progress,
                     int threads) {
  if (threads <= 0) threads = UsableCores();
  threads = std::min<int>(threads, int(std::max<std::size_t>(1, paths.size())));
  std::atomic<std::size_t> next{0}, done{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < paths.size();) {
      LoadSprite(paths[i]);
      std::size_t d = ++done;
      if (progress) progress(float(d) / float(paths.size()));
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  if (paths.empty() && progress) progress(1.0f);
}

}  // namespace engine
