/*
 * Keeps the game's object tree and carries it from frame to frame. Creating, moving, starting and
 * destroying objects bump treeVersion_, and RunStarts and frameLists compare it with the version
 * they last saw to skip repeated work. While a scene or a copy is built, building_ is above zero
 * and new components gather in pendingAwake_; FlushAwake wakes them once the tree is whole, and
 * NoteAwake queues them for RunStarts. Destroy, LoadScene and LoadSceneAsync only record a
 * request, which EndOfFrame carries out after the frame's callbacks have run.
 */
#include "engine/World.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Application::OpenURL(const std::string& url) {
  // Only web addresses: anything else (files, custom schemes) could start
  // programs on the player's machine.
  bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || url.find_first_of(" \n\r\t\"'`") != std::string::npos) {
    LogError("OpenURL: refused \"" + url + "\"");
    return false;
  }
  // Without a handler the address is only logged, and false tells the caller that nothing was
  // opened.
  if (!openUrl) {
    LogInfo("OpenURL: " + url);
    return false;
  }
  return openUrl(url);
}

World::World()
    : audio_(std::make_unique<AudioDevice>()),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      events_(std::make_unique<EventSystem>(*this)) {}

// Shutdown runs here, before members are torn down, so OnDestroy handlers can still use physics,
// events and audio. After an explicit Shutdown it finds empty lists and does nothing more to the
// objects.
World::~World() { Shutdown(); }

// A null device is replaced by a plain AudioDevice, so audio() can dereference audio_ without a
// check.
void World::SetAudioDevice(std::unique_ptr<AudioDevice> device) {
  audio_ = device ? std::move(device) : std::make_unique<AudioDevice>();
}

// cameras_ is in order of registration, so the walk from the back finds the latest one that is
// still active.
Camera* World::mainCamera() const {
  for (auto it = cameras_.rbegin(); it != cameras_.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) return *it;
  return nullptr;
}

void World::RegisterCamera(Camera* cam, bool on) {
  // Erasing first prevents duplicates and moves a camera that registers again to the back, where
  // mainCamera looks first.
  std::erase(cameras_, cam);
  if (on) cameras_.push_back(cam);
}

// ---- objects ----

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(this, std::move(name));
  // The tree takes over the owning pointer below, so the raw one is fetched before the move.
  // Callers only borrow it.
  GameObject* raw = obj.get();
  TreeChanged();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
  } else {
    sceneRoots_.push_back(std::move(obj));
  }
  return raw;
}

void World::AttachRoot(std::shared_ptr<GameObject> object) {
  TreeChanged();
  // The flag outlives a spell under a parent, so a kept object that returns to the root is again
  // spared by ClearScene.
  if (object->persistent_)
    keptRoots_.push_back(std::move(object));
  else
    sceneRoots_.push_back(std::move(object));
}

// Dropping the list's pointer may free the object, so a caller that goes on using it must hold its
// own, as DestroyNow does.
void World::DetachRoot(GameObject* object) {
  TreeChanged();
  std::erase_if(sceneRoots_, [&](auto& r) { return r.get() == object; });
  std::erase_if(keptRoots_, [&](auto& r) { return r.get() == object; });
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  CloneMap map;
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  std::vector<std::pair<Behaviour*, GameObject*>> newComponents;

  // First copy the object tree, then the components, so that every handle
  // inside the copied tree can be pointed at its copy.
  std::function<std::shared_ptr<GameObject>(const GameObject&, GameObject*)> copyObj =
      [&](const GameObject& src, GameObject* copyParent) {
        auto copy = std::make_shared<GameObject>(this, src.name);
        copy->localPosition = src.localPosition;
        copy->localEulerAngles = src.localEulerAngles;
        copy->localScale = src.localScale;
        map.Add(&src, copy.get());
        copy->active_ = src.active_;
        copy->parent_ = copyParent;
        pairs.emplace_back(&src, copy.get());
        // Children already destroyed, or waiting to be at the end of the frame, are left out of
        // the copy.
        for (auto& ch : src.children_)
          if (!ch->destroyed() && !ch->destroyQueued_) copy->children_.push_back(copyObj(*ch, copy.get()));
        return copy;
      };
  // The whole tree is copied before it is linked under the parent, so an object can be copied
  // beneath itself without the walk meeting its own copy.
  auto root = copyObj(original, parent);
  GameObject* raw = root.get();

  // A counter rather than a flag, because builds nest: a copy made inside a scene's build raises
  // it from 1 to 2 and back to 1, so the FlushAwake below returns at once and the components wake
  // with the rest of the scene.
  ++building_;
  TreeChanged();
  if (parent) {
    root->parent_ = parent;
    parent->children_.push_back(std::move(root));
  } else {
    root->parent_ = nullptr;
    sceneRoots_.push_back(std::move(root));
  }
  std::vector<Behaviour*> attached;
  for (auto& [src, copy] : pairs) {
    for (auto& c : src->components_) {
      if (c->destroyed()) continue;
      auto cc = c->Clone();
      map.Add(c.get(), cc.get());
      cc->gameObject_ = copy;
      attached.push_back(cc.get());
      copy->components_.push_back(std::move(cc));
    }
  }
  // Runs only when the map holds each copied object and component, so the first component can find
  // the copy of the last. ComponentAttached then merely queues them, since building_ is still
  // raised.
  for (Behaviour* c : attached) c->OnCloned(map);
  for (Behaviour* c : attached) ComponentAttached(c);
  --building_;
  FlushAwake();
  return raw;
}

// Wakes and enables a component at once, or queues it during a build. On an inactive object
// neither happens; a later call, made while the object is active, does both.
void World::ComponentAttached(Behaviour* c) {
  if (building_ > 0) {
    pendingAwake_.push_back(c);
    return;
  }
  GameObject* o = c->gameObject_;
  if (!o->activeInHierarchy()) return;
  if (!c->awoken_) {
    // Set before the callback, so that a nested call made from Awake does not wake the component
    // twice. live_ guards OnEnable in the same way.
    c->awoken_ = true;
    c->Awake();
    NoteAwake(c);
  }
  // Awake may have disabled the component or switched its object off, so the conditions are read
  // afresh here.
  if (c->enabled_ && !c->live_ && !c->destroyed() && o->activeInHierarchy()) {
    c->live_ = true;
    c->OnEnable();
  }
}

void World::FlushAwake() {
  if (building_ > 0) return;
  // Taking the list away first lets Awake handlers build more objects: those go into a fresh list,
  // which their own build flushes.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (Behaviour* c : pending) {
    if (c->destroyed() || c->awoken_) continue;
    if (!c->gameObject_->activeInHierarchy()) continue;
    c->awoken_ = true;
    c->Awake();
    NoteAwake(c);
  }
  // A second pass, so that each Awake of the batch comes before the first OnEnable. For components
  // A and B the order is A.Awake, B.Awake, A.OnEnable, B.OnEnable.
  for (Behaviour* c : pending) {
    if (c->destroyed() || !c->awoken_ || c->live_ || !c->enabled_) continue;
    if (!c->gameObject_->activeInHierarchy()) continue;
    c->live_ = true;
    c->OnEnable();
  }
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyQueued_) return;
  // The flag makes repeated requests count once, and Instantiate reads it to skip the object. The
  // queue holds weak pointers, so an object that goes earlier with its parent is passed over.
  object->destroyQueued_ = true;
  destroyQueue_.push_back(std::static_pointer_cast<GameObject>(object->shared_from_this()));
}

void World::Destroy(Behaviour* component) {
  if (!component || component->destroyed()) return;
  // The same component can be queued twice; EndOfFrame checks it again, and the second entry does
  // nothing.
  destroyComponents_.push_back(std::static_pointer_cast<Behaviour>(component->shared_from_this()));
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // ClearScene destroys whole trees from sceneRoots_, so only a root can be kept.
  if (object->parent_) object->SetParent(nullptr, true);
  if (object->persistent_) return;
  auto it = std::find_if(sceneRoots_.begin(), sceneRoots_.end(), [&](auto& r) { return r.get() == object; });
  if (it == sceneRoots_.end()) return;
  object->persistent_ = true;
  TreeChanged();
  // Copied before the erase, so the object is never without an owner.
  keptRoots_.push_back(*it);
  sceneRoots_.erase(it);
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (auto& r : sceneRoots_) out.push_back(r.get());
  for (auto& r : keptRoots_) out.push_back(r.get());
  return out;
}

// The roots are walked from a copy, but children in place, so fn must not change the child list of
// an object above the one it is given.
void World::ForEach(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (o.destroyed()) return;
    fn(o);
    for (auto& ch : o.children_) walk(*ch);
  };
  for (GameObject* r : roots()) walk(*r);
}

void World::ForEachActive(const std::function<void(GameObject&)>& fn) const {
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    // Stopping at an inactive object skips its whole branch, which is why the object's own flag is
    // enough here.
    if (o.destroyed() || !o.active_) return;
    fn(o);
    for (auto& ch : o.children_) walk(*ch);
  };
  for (GameObject* r : roots()) walk(*r);
}

GameObject* World::FindObject(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachActive([&](GameObject& o) {
    // The walk has no early exit, so the test on found keeps the first match: parents before
    // children, scene roots before kept ones.
    if (!found && o.name == name) found = &o;
  });
  return found;
}

// ---- scenes ----

void World::AddScene(SceneDefinition scene) { scenes_.push_back(std::move(scene)); }

void World::LoadScene(int index) {
  if (index < 0 || index >= int(scenes_.size())) {
    LogError("LoadScene: no scene " + std::to_string(index));
    return;
  }
  // The last valid request in a frame wins: after LoadScene(1) and LoadScene(2), only scene 2 is
  // built.
  pendingScene_ = index;
}

// Destroys the current scene on the spot, so it must not be called from a component's callback
// during Step; LoadScene is the one to use there.
void World::LoadSceneNow(int index) {
  if (index < 0 || index >= int(scenes_.size())) {
    LogError("LoadScene: no scene " + std::to_string(index));
    return;
  }
  PrepareScene(index);
  BuildScene(index);
}

void World::PrepareScene(int index) {
  if (index < 0 || index >= int(scenes_.size()) || !scenes_[std::size_t(index)].assets) return;
  resources.Warm(scenes_[std::size_t(index)].assets(), nullptr);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = index;
  if (index < 0 || index >= int(scenes_.size())) {
    LogError("LoadSceneAsync: no scene " + std::to_string(index));
    return op;  // never progresses
  }
  std::vector<std::string> assets;
  if (scenes_[std::size_t(index)].assets) assets = scenes_[std::size_t(index)].assets();
  // The worker gets a raw pointer, because a shared one could make the thread the last owner of
  // the operation that holds it. loads_ keeps the operation alive, and the world joins the worker
  // before letting go.
  AsyncOperation* raw = op.get();
  // The heavy part of a scene (its art) is made on a worker; the objects
  // themselves are built on the main thread when the scene is activated.
  op->worker_ = std::thread([this, raw, assets = std::move(assets)] {
    // Made asleep: they wake as the scene, once activated, draws them.
    resources.Warm(
        assets, [raw](float p) { raw->progress_ = std::min(0.9f * p, 0.9f); }, 0, true);
    // Written outright, so the value is exactly 0.9 whatever the last report was; halfway, p = 0.5
    // gives 0.45. prepared_ is set afterwards, so whoever sees it true also finds the final
    // progress.
    raw->progress_ = 0.9f;
    raw->prepared_ = true;
  });
  loads_.push_back(op);
  return op;
}

void World::ClearScene() {
  TreeChanged();
  // Walks a copy, since DestroyNow removes each root from sceneRoots_ through DetachRoot.
  auto roots = sceneRoots_;
  for (auto& r : roots) DestroyNow(r.get());
  sceneRoots_.clear();
  // Requests for kept objects stay in the queue; only those settled by this clearing are dropped.
  std::erase_if(destroyQueue_, [](auto& w) {
    auto o = w.lock();
    return !o || o->destroyed();
  });
  TreeChanged();
}

// Expects a valid index; the load functions check it. activeScene_ changes before the build, so
// code run by it already reads the new index.
void World::BuildScene(int index) {
  ClearScene();
  activeScene_ = index;
  LogInfo("scene " + std::to_string(index) + " \"" + scenes_[std::size_t(index)].name + "\" loaded");
  ++building_;
  scenes_[std::size_t(index)].build(*this);
  --building_;
  FlushAwake();
}

// ---- routines and delayed calls ----

void World::StartRoutine(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  h.promise().world = this;
  // A std::list keeps entries at fixed addresses, so running_ and entry stay valid when the
  // routine starts others.
  routines_.push_back({owner, h});
  RoutineEntry* entry = &routines_.back();
  // A routine may start another one, so the outer entry is put back once the inner one suspends.
  RoutineEntry* outer = running_;
  running_ = entry;
  h.resume();
  running_ = outer;
  // A routine that finishes at once is only marked here; its frame is freed later, as RunRoutines
  // may be walking the list.
  if (h.done() && !entry->dead) entry->dead = true;
}

void World::StopRoutines(Behaviour* owner) {
  // Entries are marked first and freed in a second walk, which passes over the one being run.
  for (auto& e : routines_) {
    if (e.owner != owner || e.dead) continue;
    e.dead = true;
  }
  // A routine that stops its own owner is still on the stack: its frame is
  // freed after it suspends, in RunRoutines.
  for (auto it = routines_.begin(); it != routines_.end();) {
    bool onStack = false;
    if (it->dead && it->owner == owner) {
      // Is this entry (or one it awaits) currently executing?
      onStack = running_ == &*it;
    }
    if (it->dead && it->owner == owner && !onStack) {
      it->handle.destroy();
      it = routines_.erase(it);
    } else {
      ++it;
    }
  }
}

bool World::ResumeReady(RoutineEntry& e) {
  Routine::Handle h = e.handle;
  while (h.promise().child) h = h.promise().child;
  // The innermost awaited routine is the one that waits, so its conditions count and it is the one
  // resumed.
  auto& p = h.promise();
  if (p.wakeTime >= 0.0) {
    // Real-time waits follow the unscaled clock and so run on while timeScale is 0.
    double now = p.realtime ? time.unscaledTime : time.time;
    if (now < p.wakeTime) return false;
  }
  if (p.wakeFrame > time.frameCount) return false;
  if (p.until && !p.until()) return false;
  // Cleared before resuming, because the routine sets its next wait while it runs; clearing
  // afterwards would wipe that out.
  p.wakeTime = -1.0;
  p.wakeFrame = 0;
  p.until = nullptr;
  running_ = &e;
  h.resume();
  running_ = nullptr;
  return true;
}

void World::RunRoutines() {
  // Only the routines that existed when the pass began run in it.
  std::size_t n = routines_.size();
  auto it = routines_.begin();
  for (std::size_t i = 0; i < n && it != routines_.end(); ++i, ++it) {
    if (it->dead) continue;
    ResumeReady(*it);
    if (it->handle.done()) it->dead = true;
  }
  for (auto i2 = routines_.begin(); i2 != routines_.end();) {
    if (i2->dead) {
      i2->handle.destroy();
      i2 = routines_.erase(i2);
    } else {
      ++i2;
    }
  }
}

void World::AddInvoke(Behaviour* owner, std::string name, double delay, double interval) {
  if (!owner->HasMethod(name)) {
    LogError("Trying to Invoke method: " + owner->name() + "." + name + " couldn't be called.");
    return;
  }
  // A negative delay counts as 0. The due time is on the scaled clock: at time 10 a delay of 2
  // gives 12. A call added with no delay during Update runs later in the same frame.
  invokes_.push_back({owner, std::move(name), time.time + std::max(0.0, delay), interval});
}

// Entries are only marked, since a method called by RunInvokes may cancel while that loop walks
// the list.
void World::CancelInvokes(Behaviour* owner, std::string_view name, bool all) {
  for (auto& e : invokes_)
    if (e.owner == owner && (all || e.name == name)) e.dead = true;
}

bool World::IsInvoking(const Behaviour* owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](auto& e) {
    return !e.dead && e.owner == owner && (name.empty() || e.name == name);
  });
}

void World::RunInvokes() {
  // The count is fixed up front, so calls added by the methods themselves wait for the next frame.
  std::size_t n = invokes_.size();
  auto it = invokes_.begin();
  for (std::size_t i = 0; i < n && it != invokes_.end(); ++i, ++it) {
    if (it->dead || time.time < it->due) continue;
    if (it->owner->destroyed()) {
      it->dead = true;
      continue;
    }
    // Settled before the call, so a one-time method may invoke itself again. Repeats count from
    // the due time, not from now: due at 2 with interval 0.5 and run at 2.1, the next is at 2.5.
    // After a long frame a repeat runs once per frame until it has caught up.
    if (it->interval < 0)
      it->dead = true;
    else
      it->due += it->interval;
    std::string name = it->name;
    it->owner->CallMethod(name);
  }
  std::erase_if(invokes_, [](auto& e) { return e.dead; });
}

// ---- the frame ----

void World::NoteAwake(Behaviour* c) {
  if (c->destroyed()) return;
  unstarted_.push_back(std::static_pointer_cast<Behaviour>(c->shared_from_this()));
  // Forces the next RunStarts to look at the list even if the tree version has not moved.
  startsChecked_ = false;
}

void World::RegisterAnimator(Animator* animator, bool on) {
  if (on) {
    animators_.push_back(Ref<Animator>(animator));
    return;
  }
  // Only emptied here: Step may be walking the list; it drops empty slots after.
  for (auto& a : animators_)
    if (a.get() == animator) a.reset();
}

void World::RunStarts() {
  // Those left waiting (on inactive objects, or disabled) can only start
  // once the tree has changed: until then the list is not walked again.
  if (startsChecked_ && startsCheckedAt_ == treeVersion_) return;
  startsChecked_ = true;
  // Noted before the walk: each Start bumps the version and so brings another walk next frame,
  // while a walk that starts nothing leaves it equal and later calls return early.
  startsCheckedAt_ = treeVersion_;
  // Components woken during these Starts begin next frame, as before.
  std::vector<std::weak_ptr<Behaviour>> waiting = std::move(unstarted_);
  unstarted_.clear();
  std::vector<std::weak_ptr<Behaviour>> later;
  for (auto& weak : waiting) {
    auto c = weak.lock();
    if (!c || c->destroyed() || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      later.push_back(weak);  // on an inactive object or disabled: starts when it is back
      continue;
    }
    c->started_ = true;
    // Starting counts as a change, so the frame lists are made again before RunUpdates reads them.
    TreeChanged();
    c->Start();
  }
  // Those still waiting go ahead of any woken during these Starts, which keeps the order of
  // waking.
  unstarted_.insert(unstarted_.begin(), later.begin(), later.end());
}

const FrameLists& World::frameLists() {
  if (lists_.version != treeVersion_) lists_.Rebuild(*this, treeVersion_);
  return lists_;
}

void World::RunUpdates() {
  // Those on the list when the updates begin, in hierarchy order. One may
  // switch off another meanwhile: once the tree has changed, each is asked
  // again before its turn.
  const FrameLists& lists = frameLists();
  // Copied by value, because lists refers to lists_, which may be made again while updates run.
  const std::uint64_t listed = lists.version;
  updating_.assign(lists.updates.begin(), lists.updates.end());
  for (Behaviour* c : updating_)
    if (treeVersion_ == listed || c->isActiveAndEnabled()) c->Update();
  updating_.clear();
}

void World::Step(float realSeconds) {
  // Negative time counts as none, so the clocks never run backwards.
  realSeconds = std::max(0.0f, realSeconds);
  time.unscaledDeltaTime = realSeconds;
  time.unscaledTime += realSeconds;
  // With timeScale 0.5, a frame of 0.02 s moves the game clock by 0.01; at 0 only the unscaled
  // clock advances.
  time.deltaTime = realSeconds * std::max(0.0f, time.timeScale);
  time.time += time.deltaTime;

  // Pictures drawn on workers since the last frame (drawn later, or drawn again) are taken in.
  resources.AdoptRedrawn();
  input.BeginFrame();
  physics_->ForgetTouchHits();
  events_->Process();
  RunStarts();
  RunUpdates();
  physics_->Step(*this, time.deltaTime);
  RunRoutines();
  RunInvokes();
  // By index over those playing when the walk began: events may enable or
  // disable animators meanwhile.
  const std::size_t playing = animators_.size();
  for (std::size_t i = 0; i < playing; ++i) {
    Animator* a = animators_[i].get();
    if (a && a->isActiveAndEnabled()) a->Advance(time.deltaTime);
  }
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a.get(); });
  EndOfFrame();
  // Counted after EndOfFrame, so a scene built there still belongs to the frame that is ending.
  ++time.frameCount;
  // Pictures not shown for a second or two of frames are packed away.
  if (time.frameCount % 60 == 0) resources.PackIdle(2);
}

void World::DetachAndNotify(GameObject* o) {
  TreeChanged();
  // Children first, as their parent goes with them.
  auto kids = o->children_;
  // The copied list keeps the children alive and the loop steady if a callback changes the tree.
  for (auto& ch : kids) DetachAndNotify(ch.get());
  for (auto& c : o->components_) {
    if (c->destroyed()) continue;
    if (c->live_) {
      c->live_ = false;
      StopRoutines(c.get());
      c->OnDisable();
    }
    // Repeated because OnDisable may have started new routines. OnDestroy is called only on
    // components that had their Awake.
    StopRoutines(c.get());
    CancelInvokes(c.get(), {}, true);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
  }
  o->destroyed_ = true;
}

void World::DestroyNow(GameObject* o) {
  if (o->destroyed()) return;
  // Unlinking below may drop the last owner, so this pointer holds the object to the end. The
  // routine sweep needs that too, as it reads through e.owner.
  std::shared_ptr<GameObject> keep = std::static_pointer_cast<GameObject>(o->shared_from_this());
  // Callbacks run before the object is unlinked, so they still see it in its place in the tree.
  DetachAndNotify(o);
  if (o->parent_)
    std::erase_if(o->parent_->children_, [&](auto& c) { return c.get() == o; });
  else
    DetachRoot(o);
  std::erase_if(routines_, [&](RoutineEntry& e) {
    if (!e.owner->destroyed()) return false;
    if (running_ != &e) e.handle.destroy();
    return running_ != &e;
  });
}

void World::DestroyComponentNow(Behaviour* c) {
  if (c->destroyed()) return;
  GameObject* o = c->gameObject_;
  if (c->live_) {
    c->live_ = false;
    StopRoutines(c);
    c->OnDisable();
  }
  StopRoutines(c);
  CancelInvokes(c, {}, true);
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  TreeChanged();
  // Comes last, since it may free the component.
  std::erase_if(o->components_, [&](auto& p) { return p.get() == c; });
}

void World::EndOfFrame() {
  // Repeats until both queues stay empty, because OnDisable and OnDestroy handlers may ask for
  // more destruction.
  while (!destroyQueue_.empty() || !destroyComponents_.empty()) {
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& w : objs)
      if (auto o = w.lock(); o && !o->destroyed()) DestroyNow(o.get());
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& w : comps)
      if (auto c = w.lock(); c && !c->destroyed()) DestroyComponentNow(c.get());
  }
  if (deterministicLoads)
    for (auto& op : loads_)
      if (op->worker_.joinable()) op->worker_.join();
  // Background loads that are ready and released are swapped in here.
  for (auto it = loads_.begin(); it != loads_.end();) {
    AsyncOperation& op = **it;
    // A plain LoadScene request takes precedence over a background load that is ready.
    if (op.prepared_ && op.allowSceneActivation && pendingScene_ < 0) {
      // prepared_ is set just before the worker ends, so the thread still has to be joined.
      if (op.worker_.joinable()) op.worker_.join();
      // Other loads started by the old scene belong to it; the new scene may
      // start its own while it is built, and those are kept.
      auto old = std::move(loads_);
      loads_.clear();
      BuildScene(op.scene_);
      op.progress_ = 1.0f;
      op.done_ = true;
      for (auto& other : old)
        if (other.get() != &op && other->worker_.joinable()) other->worker_.join();
      // At most one scene is swapped in per frame. A LoadScene made during the build waits for the
      // next one, and the iterator is no longer usable since loads_ was moved away.
      return;
    }
    ++it;
  }
  if (pendingScene_ >= 0) {
    int index = pendingScene_;
    // Reset before the build, so that a LoadScene call made by the new scene is kept for the next
    // frame.
    pendingScene_ = -1;
    for (auto& op : loads_)
      if (op->worker_.joinable()) op->worker_.join();
    loads_.clear();
    BuildScene(index);
  }
}

void World::SetPaused(bool paused) {
  // Gathered first, because handlers may change the tree. Inactive objects are told as well,
  // provided the component has had its Awake.
  std::vector<Behaviour*> all;
  ForEach([&](GameObject& o) {
    for (auto& c : o.components_)
      if (c->awoken_ && !c->destroyed()) all.push_back(c.get());
  });
  for (Behaviour* c : all)
    if (!c->destroyed()) c->OnApplicationPause(paused);
}

void World::Shutdown() {
  TreeChanged();
  // Workers use resources and their operation, so they are joined before anything is dropped.
  for (auto& op : loads_)
    if (op->worker_.joinable()) op->worker_.join();
  loads_.clear();
  auto roots = sceneRoots_;
  for (auto& r : roots) DestroyNow(r.get());
  auto kept = keptRoots_;
  for (auto& r : kept) DestroyNow(r.get());
  sceneRoots_.clear();
  keptRoots_.clear();
  TreeChanged();
  // The lists are emptied only after the objects are gone, as their last callbacks may still have
  // added entries.
  for (auto& e : routines_) e.handle.destroy();
  routines_.clear();
  invokes_.clear();
  unstarted_.clear();
  animators_.clear();
  destroyQueue_.clear();
  destroyComponents_.clear();
}

}  // namespace engine
