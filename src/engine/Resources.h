// Resources addressed by path: sprites ("Textures/..."), text resources
// ("Localization/..."), templates ("Prefabs/...") and sounds. Content
// registers how to make each one; the first load makes it (sprites are
// rasterized then) and later loads share it. A missing path is logged and
// yields an empty resource, never a crash.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace engine {

class World;
class GameObject;

struct SpriteData;
// What pictures sleep by: a count of PackIdle calls, and how many are awake.
struct SleepClock {
  std::atomic<std::uint32_t> epoch{1};
  std::atomic<int> awake{0};
};
std::shared_ptr<const SpriteData> MakeSprite(ImagePtr image, std::string path, float pixelsPerUnit,
                                             Vec2 pivot);

struct SpriteData {
  std::string path;
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};     // fraction of the size, from the lower-left corner
  std::uint64_t id = 0;       // unique per sprite, for texture caches
  int width = 0, height = 0;  // of the picture, in pixels, also while it sleeps

  // A picture still to be drawn (Resources::DrawLater) is not empty: it is
  // drawn when first asked for, if a worker has not drawn it by then.
  bool empty() const { return !pending() && (width <= 0 || height <= 0); }
  bool pending() const { return pending_.load(std::memory_order_acquire); }
  // Size in world units (canvas pixels when pixelsPerUnit is 1).
  Vec2 size() const { return empty() ? Vec2{} : Vec2{width / pixelsPerUnit, height / pixelsPerUnit}; }
  // The picture; null for the empty sprite. A picture of the resources that
  // was not asked for in a while sleeps packed (Resources::PackIdle) and is
  // unpacked here, the same to the last pixel.
  ImagePtr image() const;
  // Whether the picture is unpacked now (tests, benchmarks).
  bool awake() const;

 private:
  friend class Resources;
  friend std::shared_ptr<const SpriteData> MakeSprite(ImagePtr, std::string, float, Vec2);
  mutable std::mutex mutex_;
  mutable ImagePtr image_;
  mutable std::atomic<bool> awake_{false};    // image_ is set: read without the lock
  mutable std::vector<std::uint8_t> packed_;  // the pixels, deflated, once it has slept
  std::filesystem::path file_;                // or a file holding them (Resources::UsePictureFolder)
  std::function<Image()> redraw_;             // draws it again if that file fails
  float detail_ = 1.0f;                       // the picture's, kept while it sleeps
  mutable std::atomic<std::uint32_t> lastUse_{0};
  struct SleepClock* clock_ = nullptr;  // the owning resources'; null: never sleeps
  // A picture to be drawn later: how to draw it, and its pixels per unit at
  // detail 1. Set before it is shared; cleared once it is drawn.
  mutable std::atomic<bool> pending_{false};
  mutable std::function<Image()> drawPending_;
  float nominalPixelsPerUnit_ = 100.0f;
  // Takes in the picture drawn for a pending sprite (on the thread that draws).
  void TakePending(ImagePtr drawn) const;
};
using Sprite = std::shared_ptr<const SpriteData>;

// Makes a sprite from a picture (content uses this for art drawn in code).
Sprite MakeSprite(ImagePtr image, std::string path = {}, float pixelsPerUnit = 100.0f,
                  Vec2 pivot = {0.5f, 0.5f});
// An id no sprite has (nor will have): an Image's lineage.
std::uint64_t NewPictureId();
// The shared empty sprite.
const Sprite& EmptySprite();

struct AudioClipData {
  std::string path;
  int sampleRate = 44100;
  int channels = 2;
  std::vector<std::int16_t> samples;  // interleaved
  std::uint64_t id = 0;
  float length() const {
    return samples.empty() ? 0.0f : float(samples.size()) / float(channels * sampleRate);
  }
};
using AudioClip = std::shared_ptr<const AudioClipData>;

using PrefabFactory = std::function<GameObject*(World&, GameObject* parent)>;

class Resources {
 public:
  Resources();
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  void RegisterSprite(std::string path, std::function<Image()> draw, float pixelsPerUnit = 100.0f,
                      Vec2 pivot = {0.5f, 0.5f});
  void RegisterText(std::string path, std::function<std::string()> make);
  void RegisterPrefab(std::string path, PrefabFactory make);
  void RegisterAudio(std::string path, std::function<AudioClipData()> make);

  // The sprite at `path`, rasterized on first use; the empty sprite if none.
  Sprite LoadSprite(std::string_view path);
  // The text at `path`; false (and a log line) when there is none.
  bool LoadText(std::string_view path, std::string& out);
  // A new object made from the template at `path`; nullptr (logged) if none.
  GameObject* Instantiate(std::string_view path, World& world, GameObject* parent = nullptr);
  // The sound at `path`, made on first use (waits while a worker makes it).
  AudioClip LoadAudio(std::string_view path);
  // Starts making the sound at `path` on a worker thread, unless it is made
  // or being made; returns at once.
  void PrepareAudio(std::string_view path);
  // The sound at `path` once it is made, else null; never waits.
  AudioClip AudioIfMade(std::string_view path);
  bool HasSprite(std::string_view path) const;

  // Makes the given sprites ahead of use on worker threads; `progress`
  // (0..1) is called from those threads. Blocks until all are made.
  // With `asleep`, each picture made is packed at once (a scene loaded in the
  // background: nothing of it shows before it is activated).
  void Warm(const std::vector<std::string>& paths, const std::function<void(float)>& progress,
            int threads = 0, bool asleep = false);
  // Every registered sprite path.
  std::vector<std::string> SpritePaths() const;

  // Pictures a scene holds but does not show at first (a strip or a panel
  // that opens later): loads of these not made yet give sprites that are
  // drawn on workers, at low priority, and taken in between frames by
  // AdoptRedrawn. One shown before its worker got to it is drawn there and
  // then, so nothing ever shows blank. Call before the scene loads them.
  void DrawLater(const std::vector<std::string>& paths);

  // Pictures are kept as files in `folder`: one found there is read instead
  // of drawn, one drawn is written there, and one put to sleep drops its
  // pixels without packing them. For runs that draw the same art again (the
  // game's next start, a test suite's next world); the folder must belong to
  // one build of the art. Call before any picture is made.
  void UsePictureFolder(std::filesystem::path folder);

  // Called now and then (the world does, every couple of seconds of frames):
  // pictures not asked for over the last `idleCalls` calls are packed on a
  // worker and their pixels let go, so that art made ahead (every card design,
  // every table) costs little memory until it shows.
  void PackIdle(std::uint32_t idleCalls = 5);

  // Pictures are drawn at `detail` pixels per nominal pixel (see
  // DrawingDetail.h), their size in the world the same. Those made already
  // are drawn again on a worker, the ones in use first; until AdoptRedrawn
  // takes them in, the old pictures show, scaled.
  void SetDetail(float detail);
  float detail() const { return detail_.load(); }
  // Puts the pictures drawn again for a new detail into their sprites (each
  // becomes a new texture), and those drawn later (DrawLater) into theirs;
  // call between frames, on the thread that draws. Returns how many were
  // taken in.
  std::size_t AdoptRedrawn();
  // Waits until every picture made is drawn again at the current detail (tests).
  void FinishRedrawing();
  // Waits until every picture asked to be drawn later is drawn, and until a
  // packing pass under way is done (tests, and benches that time frames, not
  // the work behind them).
  void FinishDrawingLater();
  void FinishPacking();

 private:
  struct SpriteEntry {
    std::function<Image()> draw;
    float pixelsPerUnit;
    Vec2 pivot;
    std::once_flag once;
    Sprite sprite;
  };
  struct AudioEntry {
    std::function<AudioClipData()> make;
    std::once_flag once;
    AudioClip clip;
    std::atomic<bool> made{false};
    std::atomic<bool> started{false};
    std::thread worker;
  };
  SpriteEntry* FindSprite(std::string_view path) const;
  // The picture of `path` at `detail`: read from the picture folder if it
  // is kept there, else drawn and kept there, at once or (`keepBehind`, a
  // picture wanted now) later by KeepPictures. `kept` tells which file
  // holds it, if one does already.
  std::shared_ptr<Image> DrawOrRead(const std::function<Image()>& draw, std::string_view path, float detail,
                                    std::filesystem::path* kept = nullptr, bool keepBehind = false);
  void KeepPictures();
  // Logs, once, that pictures cannot be written to the folder.
  void NoteUnkept(const std::filesystem::path& file) const;
  mutable std::atomic<bool> unkeptLogged_{false};
  // LoadSprite, telling whether this call made the picture.
  Sprite Load(std::string_view path, bool* made);
  // Packs a picture not asked for since it was made, and lets its pixels go.
  static void Sleep(const Sprite& sprite);
  AudioEntry* FindAudio(std::string_view path) const;
  void MakeAudio(AudioEntry& e, std::string_view path);

  SleepClock clock_;
  std::filesystem::path pictureFolder_;
  std::atomic<float> detail_{1.0f};
  struct Redrawn {
    Sprite sprite;
    float pixelsPerUnit;
    ImagePtr image;                    // for a picture awake when drawn again
    std::vector<std::uint8_t> packed;  // for one asleep: packed at once
    int width, height;
    float detail;
    bool first = false;  // drawn later: the sprite waits for its first picture
  };
  void Redraw(float detail, std::uint32_t generation);
  std::thread redrawer_;
  std::atomic<std::uint32_t> detailGeneration_{0};
  std::mutex redrawnMutex_;
  std::vector<Redrawn> redrawn_;
  struct LaterWorker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<LaterWorker> laterWorkers_;
  std::atomic<bool> stopping_{false};
  std::thread packer_;
  std::atomic<bool> packing_{false};
  // Pictures drawn for the screen, to be written to the picture folder.
  std::mutex keepMutex_;
  std::condition_variable keepWake_;
  std::deque<std::pair<std::filesystem::path, ImagePtr>> toKeep_;
  bool keepStop_ = false;
  std::thread keeper_;
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, std::unique_ptr<SpriteEntry>> sprites_;
  std::unordered_map<std::string, std::function<std::string()>> texts_;
  std::unordered_map<std::string, PrefabFactory> prefabs_;
  std::unordered_map<std::string, std::unique_ptr<AudioEntry>> audio_;
};

}  // namespace engine
