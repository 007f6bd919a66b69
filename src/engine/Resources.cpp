#include "engine/Resources.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/DrawingDetail.h"
#include "engine/Log.h"
#include "engine/PictureFolder.h"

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
  if (image && !image->empty()) {
    s->width = image->width;
    s->height = image->height;
    s->image_ = std::move(image);
    s->awake_ = true;
  }
  s->pixelsPerUnit = pixelsPerUnit;
  s->pivot = pivot;
  s->id = nextResourceId++;
  return s;
}

std::uint64_t NewPictureId() { return nextResourceId++; }

namespace {

// Work that can wait yields to the frames: the calling thread runs at a lower priority.
void RunBehind() { setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10); }

// Pictures are mostly flat colour and soft edges: the fastest deflate packs
// card faces ten times and more, a felt about three times.
std::vector<std::uint8_t> Pack(const Image& img) {
  const auto* bytes = reinterpret_cast<const Bytef*>(img.pixels.data());
  const uLong size = uLong(img.pixels.size() * 4);
  std::vector<std::uint8_t> out(compressBound(size));
  uLongf used = uLongf(out.size());
  if (compress2(out.data(), &used, bytes, size, Z_BEST_SPEED) != Z_OK) return {};
  out.resize(used);
  out.shrink_to_fit();
  return out;
}

bool Unpack(const std::vector<std::uint8_t>& packed, Image& img) {
  uLongf size = uLongf(img.pixels.size() * 4);
  return uncompress(reinterpret_cast<Bytef*>(img.pixels.data()), &size, packed.data(),
                    uLong(packed.size())) == Z_OK &&
         size == img.pixels.size() * 4;
}

}  // namespace

void SpriteData::TakePending(ImagePtr drawn) const {
  // Fields a pending sprite is shared without: set on the thread that draws,
  // the only one that reads them.
  auto* self = const_cast<SpriteData*>(this);
  std::lock_guard lock(mutex_);
  if (!pending_) return;
  self->width = drawn->width;
  self->height = drawn->height;
  self->pixelsPerUnit = nominalPixelsPerUnit_ * drawn->detail;
  self->detail_ = drawn->detail;
  image_ = std::move(drawn);
  awake_ = true;
  if (clock_) ++clock_->awake;
  drawPending_ = nullptr;
  pending_.store(false, std::memory_order_release);
}

ImagePtr SpriteData::image() const {
  if (pending()) {
    // Asked for before its worker drew it: drawn now.
    std::function<Image()> draw;
    {
      std::lock_guard lock(mutex_);
      draw = drawPending_;
    }
    if (draw) TakePending(std::make_shared<Image>(draw()));
  }
  if (empty()) return nullptr;
  if (clock_) lastUse_.store(clock_->epoch.load(std::memory_order_relaxed), std::memory_order_relaxed);
  std::lock_guard lock(mutex_);
  if (!image_ && (!packed_.empty() || !file_.empty())) {
    auto img = std::make_shared<Image>(width, height);
    const bool whole = packed_.empty()
                           ? ReadPicture(file_, *img) && img->width == width && img->height == height
                           : Unpack(packed_, *img);
    if (!whole) {
      // A kept file gone or damaged meanwhile (another build of the game
      // cleared the folder) is drawn again; pixels packed here cannot fail.
      LogError("Resources: the picture \"" + path + "\" did not unpack");
      Image again = redraw_ ? redraw_() : Image();
      if (again.width == width && again.height == height)
        *img = std::move(again);
      else
        *img = Image(width, height);
    }
    img->detail = detail_;
    image_ = std::move(img);
    awake_ = true;
    if (clock_) ++clock_->awake;
  }
  return image_;
}

bool SpriteData::awake() const {
  std::lock_guard lock(mutex_);
  return image_ != nullptr;
}

const Sprite& EmptySprite() {
  static const Sprite empty = std::make_shared<SpriteData>();
  return empty;
}

Resources::Resources() = default;
Resources::~Resources() {
  ++detailGeneration_;
  stopping_ = true;
  for (LaterWorker& w : laterWorkers_)
    if (w.thread.joinable()) w.thread.join();
  if (redrawer_.joinable()) redrawer_.join();
  if (packer_.joinable()) packer_.join();
  {
    // Pictures still to be kept are written first (each whole or not at
    // all), for half a second at most.
    std::lock_guard lock(keepMutex_);
    keepStop_ = true;
  }
  keepWake_.notify_one();
  if (keeper_.joinable()) keeper_.join();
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

Sprite Resources::LoadSprite(std::string_view path) { return Load(path, nullptr); }

std::shared_ptr<Image> Resources::DrawOrRead(const std::function<Image()>& draw, std::string_view path,
                                             float detail, std::filesystem::path* kept, bool keepBehind) {
  DrawingDetailScope scope(detail);
  auto image = std::make_shared<Image>();
  if (pictureFolder_.empty()) {
    *image = draw();
    return image;
  }
  std::filesystem::path file = PictureFile(pictureFolder_, path, detail);
  if (ReadPicture(file, *image)) {
    if (kept) *kept = std::move(file);
    return image;
  }
  *image = draw();
  if (keepBehind) {
    // Drawn for a screen about to show: packing and writing it waits, on a
    // thread of its own at a lower priority (this run keeps its pixels).
    {
      std::lock_guard lock(keepMutex_);
      toKeep_.push_back({std::move(file), image});
      if (!keeper_.joinable()) keeper_ = std::thread([this] { KeepPictures(); });
    }
    keepWake_.notify_one();
  } else if (WritePicture(file, *image)) {
    if (kept) *kept = std::move(file);
  } else {
    NoteUnkept(file);
  }
  return image;
}

void Resources::NoteUnkept(const std::filesystem::path& file) const {
  // Once a run: a full disk or a folder that cannot be written fails every picture alike.
  if (!unkeptLogged_.exchange(true))
    LogError("Resources: pictures cannot be written to \"" + file.parent_path().string() +
             "\"; they are drawn again at the next start");
}

void Resources::KeepPictures() {
  RunBehind();
  std::unique_lock lock(keepMutex_);
  std::optional<std::chrono::steady_clock::time_point> stopAsked;
  for (;;) {
    keepWake_.wait(lock, [&] { return !toKeep_.empty() || keepStop_; });
    if (toKeep_.empty()) return;  // and told to stop: all written
    // At the end of a run what is left is written for half a second at
    // most (the next run draws the rest): quitting never waits longer.
    if (keepStop_ && !stopAsked) stopAsked = std::chrono::steady_clock::now();
    if (stopAsked && std::chrono::steady_clock::now() - *stopAsked > std::chrono::milliseconds(500)) return;
    auto [file, image] = std::move(toKeep_.front());
    toKeep_.pop_front();
    lock.unlock();
    if (!WritePicture(file, *image)) NoteUnkept(file);
    lock.lock();
  }
}

Sprite Resources::Load(std::string_view path, bool* made) {
  SpriteEntry* e = FindSprite(path);
  if (!e) {
    LogError("Resources: no sprite at \"" + std::string(path) + "\"");
    return EmptySprite();
  }
  std::call_once(e->once, [&] {
    std::filesystem::path file;
    const float detail = detail_.load();
    auto image = DrawOrRead(e->draw, path, detail, &file, true);
    // A picture drawn finer has as many more pixels per unit: the same size in the world.
    const float ppu = e->pixelsPerUnit * image->detail;
    // Made here, not const yet: it learns the clock it sleeps by.
    const float drawnAt = image->detail;
    auto sprite =
        std::const_pointer_cast<SpriteData>(MakeSprite(std::move(image), std::string(path), ppu, e->pivot));
    sprite->detail_ = drawnAt;
    sprite->clock_ = &clock_;
    if (!file.empty()) {
      sprite->redraw_ = [draw = e->draw, detail] {
        DrawingDetailScope scope(detail);
        return draw();
      };
    }
    sprite->file_ = std::move(file);
    sprite->lastUse_ = clock_.epoch.load();
    if (sprite->awake_) ++clock_.awake;
    e->sprite = std::move(sprite);
    if (made) *made = true;
  });
  return e->sprite;
}

void Resources::SetDetail(float detail) {
  detail = detail > 0.0f ? detail : 1.0f;
  if (detail == detail_.load()) return;
  detail_ = detail;
  // A redraw for the former detail stops at its next picture.
  const std::uint32_t generation = ++detailGeneration_;
  if (redrawer_.joinable()) redrawer_.join();
  redrawer_ = std::thread([this, detail, generation] { Redraw(detail, generation); });
}

void Resources::Redraw(float detail, std::uint32_t generation) {
  std::vector<std::pair<SpriteEntry*, Sprite>> made;
  {
    std::shared_lock lock(mutex_);
    for (auto& [path, e] : sprites_)
      if (e->sprite && !e->sprite->empty() && !e->sprite->pending()) made.emplace_back(e.get(), e->sprite);
  }
  // What is in use first: it is what shows.
  std::stable_partition(made.begin(), made.end(),
                        [](const auto& m) { return m.second->awake_.load(std::memory_order_relaxed); });
  for (auto& [e, sprite] : made) {
    if (detailGeneration_.load() != generation) return;
    Image drawn = std::move(*DrawOrRead(e->draw, sprite->path, detail));
    if (drawn.empty()) continue;
    Redrawn r{sprite, e->pixelsPerUnit * drawn.detail, nullptr, {}, drawn.width, drawn.height, drawn.detail};
    if (sprite->awake_.load(std::memory_order_relaxed))
      r.image = std::make_shared<Image>(std::move(drawn));
    else
      r.packed = Pack(drawn);
    std::lock_guard lock(redrawnMutex_);
    redrawn_.push_back(std::move(r));
  }
}

std::size_t Resources::AdoptRedrawn() {
  std::vector<Redrawn> done;
  {
    std::lock_guard lock(redrawnMutex_);
    if (redrawn_.empty()) return 0;
    done.swap(redrawn_);
  }
  for (Redrawn& r : done) {
    if (r.first) {
      // Drawn here meanwhile, it is left as it is.
      if (r.sprite->pending()) r.sprite->TakePending(std::move(r.image));
      continue;
    }
    auto s = std::const_pointer_cast<SpriteData>(r.sprite);
    std::lock_guard lock(s->mutex_);
    s->width = r.width;
    s->height = r.height;
    s->pixelsPerUnit = r.pixelsPerUnit;
    s->detail_ = r.detail;
    s->id = nextResourceId++;  // a new texture to every cache of the old one
    s->file_.clear();          // a kept file holds the old picture
    s->redraw_ = nullptr;
    if (r.image) {
      s->image_ = std::move(r.image);
      s->packed_.clear();
      if (!s->awake_.exchange(true) && s->clock_) ++s->clock_->awake;
    } else if (!r.packed.empty()) {
      s->packed_ = std::move(r.packed);
      if (s->image_) {
        s->image_.reset();
        if (s->awake_.exchange(false) && s->clock_) --s->clock_->awake;
      }
    }
  }
  return done.size();
}

void Resources::FinishRedrawing() {
  if (redrawer_.joinable()) redrawer_.join();
}

void Resources::FinishDrawingLater() {
  for (LaterWorker& w : laterWorkers_)
    if (w.thread.joinable()) w.thread.join();
  laterWorkers_.clear();
}

void Resources::FinishPacking() {
  if (packer_.joinable()) packer_.join();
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

void Resources::UsePictureFolder(std::filesystem::path folder) { pictureFolder_ = std::move(folder); }

std::vector<std::string> Resources::SpritePaths() const {
  std::shared_lock lock(mutex_);
  std::vector<std::string> out;
  for (auto& [path, e] : sprites_) out.push_back(path);
  std::sort(out.begin(), out.end());
  return out;
}

void Resources::PackIdle(std::uint32_t idleCalls) {
  const std::uint32_t now = ++clock_.epoch;
  // Nothing awake (a run that draws nothing): nothing to look at.
  if (clock_.awake.load(std::memory_order_relaxed) == 0) return;
  // One packing pass at a time; a pass still running skips this call.
  if (packer_.joinable()) {
    if (packing_) return;
    packer_.join();
  }
  std::vector<Sprite> idle;
  {
    std::shared_lock lock(mutex_);
    for (auto& [path, e] : sprites_) {
      const Sprite& s = e->sprite;  // set once made, under the entry's once flag
      // Most are asleep or in use: told apart without a lock, as this runs during play.
      if (!s || !s->awake_.load(std::memory_order_relaxed) ||
          now - s->lastUse_.load(std::memory_order_relaxed) < idleCalls)
        continue;
      idle.push_back(s);
    }
  }
  if (idle.empty()) return;
  packing_ = true;
  packer_ = std::thread([this, idle = std::move(idle)] {
    for (const Sprite& s : idle) {
      ImagePtr img;
      bool packed;
      {
        std::lock_guard lock(s->mutex_);
        img = s->image_;
        packed = !s->packed_.empty() || !s->file_.empty();
      }
      if (!img) continue;
      std::vector<std::uint8_t> bytes = packed ? std::vector<std::uint8_t>{} : Pack(*img);
      std::lock_guard lock(s->mutex_);
      // Asked for meanwhile it stays awake; put to sleep meanwhile, it is done.
      if (clock_.epoch.load() - s->lastUse_.load() < 1 || !s->image_) continue;
      if (!packed) {
        if (bytes.empty()) continue;
        s->packed_ = std::move(bytes);
      }
      s->image_.reset();
      s->awake_ = false;
      --clock_.awake;
    }
    // What was let go goes back to the system, also from the workers' heaps.
    malloc_trim(0);
    packing_ = false;
  });
}

void Resources::Sleep(const Sprite& s) {
  ImagePtr img;
  {
    std::lock_guard lock(s->mutex_);
    if (!s->image_ || !s->packed_.empty()) return;
    if (!s->file_.empty()) {
      // The file holds the pixels.
      s->image_.reset();
      s->awake_ = false;
      if (s->clock_) --s->clock_->awake;
      return;
    }
    img = s->image_;
  }
  std::vector<std::uint8_t> bytes = Pack(*img);
  if (bytes.empty()) return;
  std::lock_guard lock(s->mutex_);
  if (!s->image_) return;
  if (s->packed_.empty()) s->packed_ = std::move(bytes);
  s->image_.reset();
  s->awake_ = false;
  if (s->clock_) --s->clock_->awake;
}

namespace {

// Runs job(i) for every i below `count` on up to `threads` threads, this one among them.
void ForEachOnThreads(std::size_t count, int threads, const std::function<void(std::size_t)>& job) {
  threads = std::min<int>(threads, int(std::max<std::size_t>(1, count)));
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < count;) job(i);
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

}  // namespace

void Resources::Warm(const std::vector<std::string>& paths, const std::function<void(float)>& progress,
                     int threads, bool asleep) {
  if (threads <= 0) threads = UsableCores();
  std::atomic<std::size_t> done{0};
  ForEachOnThreads(paths.size(), threads, [&](std::size_t i) {
    // Only what this load makes goes to sleep: a picture made before may be on screen.
    bool made = false;
    Sprite sprite = Load(paths[i], &made);
    if (asleep && made) Sleep(sprite);
    std::size_t d = ++done;
    if (progress) progress(float(d) / float(paths.size()));
  });
  if (paths.empty() && progress) progress(1.0f);
}

void Resources::DrawLater(const std::vector<std::string>& paths) {
  struct Later {
    Sprite sprite;
    std::function<Image()> draw;
  };
  std::vector<Later> later;
  const float detail = detail_.load();
  for (const std::string& path : paths) {
    SpriteEntry* e = FindSprite(path);
    if (!e) {
      LogError("Resources: no sprite at \"" + path + "\"");
      continue;
    }
    std::call_once(e->once, [&] {
      auto sprite =
          std::const_pointer_cast<SpriteData>(MakeSprite(nullptr, path, e->pixelsPerUnit, e->pivot));
      sprite->clock_ = &clock_;
      sprite->lastUse_ = clock_.epoch.load();
      sprite->nominalPixelsPerUnit_ = e->pixelsPerUnit;
      sprite->drawPending_ = [this, draw = e->draw, path, detail] {
        return std::move(*DrawOrRead(draw, path, detail));
      };
      sprite->pending_ = true;
      later.push_back({sprite, sprite->drawPending_});
      e->sprite = std::move(sprite);
    });
  }
  if (later.empty()) return;
  // Finished workers of earlier calls are let go.
  std::erase_if(laterWorkers_, [](LaterWorker& w) {
    if (!w.done->load()) return false;
    w.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  laterWorkers_.push_back({{}, done});
  laterWorkers_.back().thread = std::thread([this, done, later = std::move(later)] {
    RunBehind();
    ForEachOnThreads(later.size(), std::clamp(UsableCores() - 1, 1, 3), [&](std::size_t i) {
      RunBehind();
      if (stopping_ || !later[i].sprite->pending()) return;
      Image drawn = later[i].draw();
      const int w = drawn.width, h = drawn.height;
      const float d = drawn.detail;
      Redrawn r{later[i].sprite, 0, std::make_shared<Image>(std::move(drawn)), {}, w, h, d, true};
      std::lock_guard lock(redrawnMutex_);
      redrawn_.push_back(std::move(r));
    });
    *done = true;
  });
}

}  // namespace engine
