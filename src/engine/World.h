// The world: every live object, the scenes, the clock, input, resources and
// the frame loop. One World per running game (tests make their own).
//
// A frame (Step) runs, in order: input and UI events, Start of new
// components, Update, physics, timed sequences, delayed calls, animation
// states, then the end of the frame: destruction and scene activation.
// What updates and what draws is kept in lists in hierarchy order
// (FrameLists.h), made again only when the tree has changed.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/FrameLists.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace engine {

class AudioDevice;
class Camera;
class Animator;
class PhysicsWorld;
class EventSystem;

// A scene is made by content: `assets` lists the sprites worth rasterizing
// before it shows (on worker threads, in the background); `build` creates its
// objects on the main thread.
struct SceneDefinition {
  std::string name;
  std::function<std::vector<std::string>()> assets;
  std::function<void(World&)> build;
};

// A background scene load. Progress rises to 0.9 while the scene's assets
// are made, then holds at exactly 0.9 until `allowSceneActivation` is set;
// the scene is then swapped in at the next frame boundary and `isDone` reads true.
class AsyncOperation {
 public:
  float progress() const { return progress_.load(); }
  bool isDone() const { return done_.load(); }
  bool allowSceneActivation = true;
  int sceneIndex() const { return scene_; }

 private:
  friend class World;
  int scene_ = -1;
  std::atomic<float> progress_{0.0f};
  std::atomic<bool> prepared_{false};
  std::atomic<bool> done_{false};
  std::thread worker_;
};

// Services of the application around the game.
struct Application {
  std::string persistentDataPath;  // the per-user data folder
  std::string cachePath;           // the per-user cache folder (what can be made again); empty: none
  std::string languageOverride;    // "tr" or "en" from the command line; empty: the system's
  bool quitRequested = false;
  // Whether reminders can be shown through the desktop's notification
  // service; the app sets it (on in the window, off in headless runs).
  bool desktopNotifications = false;
  // Whether buttons show the key that presses them; the app sets it from the
  // player's desktop settings.
  bool keyHints = true;
  // Opens an http(s) address in the desktop's browser; set by the backend.
  std::function<bool(const std::string&)> openUrl;
  bool OpenURL(const std::string& url);
  void Quit() { quitRequested = true; }
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Clock time;
  Input input;
  Random random;
  Resources resources;
  Application app;
  // Background loads finish their preparation by the end of the frame that
  // started them, so that a headless run plays the same every time.
  bool deterministicLoads = true;

  AudioDevice& audio() { return *audio_; }
  void SetAudioDevice(std::unique_ptr<AudioDevice> device);
  PhysicsWorld& physics() { return *physics_; }
  EventSystem& events() { return *events_; }

  // The camera that world-space sprites are drawn with (the last enabled one).
  Camera* mainCamera() const;

  // Objects. New objects belong to the current scene.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of `original` with all its children and components, placed
  // under `parent` (nullptr: at the scene root) with the same local transform.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Destroyed at the end of the frame; handles read empty from then on.
  void Destroy(GameObject* object);
  void Destroy(Behaviour* component);
  // Keeps a root object (moving it to the root if needed) across scene loads.
  void DontDestroyOnLoad(GameObject* object);
  // Roots of the current scene, then the kept ones.
  std::vector<GameObject*> roots() const;
  GameObject* FindObject(std::string_view name) const;  // active objects only
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    ForEachActive([&](GameObject& o) {
      if (!found)
        if (auto* t = o.GetComponent<T>()) found = t;
    });
    return found;
  }
  void ForEachActive(const std::function<void(GameObject&)>& fn) const;
  void ForEach(const std::function<void(GameObject&)>& fn) const;

  // Scenes, by index in the order added.
  void AddScene(SceneDefinition scene);
  int sceneCount() const { return int(scenes_.size()); }
  int activeScene() const { return activeScene_; }
  // Replaces the current scene at the end of this frame.
  void LoadScene(int index);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  // Builds a scene at once (start-up, tests), its pictures made first on
  // worker threads.
  void LoadSceneNow(int index);
  // Makes a scene's pictures now, on worker threads; blocks until they are
  // made. Safe to call from another thread while the world is not stepped.
  void PrepareScene(int index);

  // One frame of `realSeconds` of wall time.
  void Step(float realSeconds);
  // The app was paused (true) or resumed (false): tells every component.
  void SetPaused(bool paused);
  // Ends the run as a normal exit does: every object is destroyed (OnDestroy).
  void Shutdown();

 private:
  // The engine's own parts keep the world's books; game code cannot.
  friend class Behaviour;
  friend class GameObject;
  friend class Camera;
  friend class Animator;
  friend class SceneRenderer;
  friend class EventSystem;
  friend class Selectable;

  void StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutines(Behaviour* owner);
  void AddInvoke(Behaviour* owner, std::string name, double delay, double interval);
  void CancelInvokes(Behaviour* owner, std::string_view name, bool all);
  bool IsInvoking(const Behaviour* owner, std::string_view name) const;
  void ComponentAttached(Behaviour* c);
  void RegisterCamera(Camera* cam, bool on);
  void RegisterAnimator(Animator* animator, bool on);
  // A component has woken and waits for its first frame.
  void NoteAwake(Behaviour* c);
  void AttachRoot(std::shared_ptr<GameObject> object);
  void DetachRoot(GameObject* object);
  // A scene or a copy is being built: components wake once it is whole.
  bool sceneBuilding() const { return building_ > 0; }
  // Something the frame lists follow has changed (see FrameLists.h).
  void TreeChanged() { ++treeVersion_; }
  // The frame lists, made again first if the tree changed since.
  const FrameLists& frameLists();

  struct RoutineEntry {
    Behaviour* owner;
    Routine::Handle handle;
    bool dead = false;
  };
  struct InvokeEntry {
    Behaviour* owner;
    std::string name;
    double due;
    double interval;  // < 0: once
    bool dead = false;
  };

  void BuildScene(int index);
  void ClearScene();
  void FlushAwake();
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  void RunInvokes();
  void EndOfFrame();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Behaviour* c);
  void DetachAndNotify(GameObject* object);
  bool ResumeReady(RoutineEntry& entry);

  std::vector<SceneDefinition> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  std::vector<std::shared_ptr<AsyncOperation>> loads_;
  std::vector<std::shared_ptr<GameObject>> sceneRoots_;
  std::vector<std::shared_ptr<GameObject>> keptRoots_;
  std::vector<std::weak_ptr<GameObject>> destroyQueue_;
  std::vector<std::weak_ptr<Behaviour>> destroyComponents_;
  std::vector<Behaviour*> pendingAwake_;
  std::list<RoutineEntry> routines_;
  RoutineEntry* running_ = nullptr;
  std::list<InvokeEntry> invokes_;
  std::vector<Camera*> cameras_;
  // Kept as lists so a frame does not search every component for them.
  std::vector<std::weak_ptr<Behaviour>> unstarted_;
  std::vector<Ref<Animator>> animators_;
  // The waiting components were all looked at, at this tree version.
  bool startsChecked_ = false;
  std::uint64_t startsCheckedAt_ = 0;
  int building_ = 0;
  std::uint64_t treeVersion_ = 0;
  FrameLists lists_;
  std::vector<Behaviour*> updating_;  // this frame's update list, as it was when the updates began
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<EventSystem> events_;
};

}  // namespace engine
