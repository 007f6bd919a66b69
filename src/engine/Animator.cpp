/*
 * Plays clips by writing sampled track values into objects. Play looks the state up in the
 * controller, binds each track to its target and notes the starting values. Advance then moves the
 * time, has Apply write the pose and FireEvents call the handlers passed on the way. A handler may
 * itself call Play, so the clip is held by a shared pointer while its events run.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Colored.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// A positive length wins. Otherwise the latest last key or event decides, so keys must be in time
// order: keys ending at 0.22 and an event at 0.3 give 0.3, and an empty clip gives 0.
float AnimationClip::Duration() const {
  if (length > 0.0f) return length;
  float end = 0.0f;
  for (auto& t : tracks)
    if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
  for (auto& e : events) end = std::max(end, e.time);
  return end;
}

// The returned reference points into the tracks vector, so another Track call can invalidate it.
AnimTrack& AnimationClip::Track(AnimProperty p, std::vector<Keyframe> keys, std::string path, bool fromCurrent) {
  tracks.push_back({std::move(path), p, std::move(keys), fromCurrent});
  return tracks.back();
}

AnimationClip& AnimationClip::Event(float t, std::string handler) {
  events.push_back({t, std::move(handler)});
  return *this;
}

void AnimatorController::Add(AnimationClip clip) {
  // The name is copied first because the clip is moved from below. A state of the same name is
  // replaced; an animator playing the old clip keeps it alive.
  std::string name = clip.name;
  states[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimatorController::Find(const std::string& state) const {
  auto it = states.find(state);
  if (it != states.end()) return it->second;
  // Generated clips are not stored here, so asking again, even through HasState, calls generate
  // again.
  if (generate) return generate(state);
  return nullptr;
}

float GetAnimProperty(GameObject& o, AnimProperty p) {
  switch (p) {
    case AnimProperty::PosX: return o.localPosition.x;
    case AnimProperty::PosY: return o.localPosition.y;
    case AnimProperty::PosZ: return o.localPosition.z;
    case AnimProperty::RotX: return o.localEulerAngles.x;
    case AnimProperty::RotY: return o.localEulerAngles.y;
    case AnimProperty::RotZ: return o.localEulerAngles.z;
    case AnimProperty::ScaleX: return o.localScale.x;
    case AnimProperty::ScaleY: return o.localScale.y;
    case AnimProperty::Active: return o.activeSelf() ? 1.0f : 0.0f;
    default: break;
  }
  // The first live coloured component answers for the object; with none, colour and alpha read as
  // 1.
  Colored* c = nullptr;
  for (auto& comp : o.components())
    if (!comp->destroyed() && (c = comp->AsColored())) break;
  if (!c) return 1.0f;
  switch (p) {
    case AnimProperty::ColorR: return c->color.r;
    case AnimProperty::ColorG: return c->color.g;
    case AnimProperty::ColorB: return c->color.b;
    default: return c->color.a;
  }
}

void SetAnimProperty(GameObject& o, AnimProperty p, float v) {
  switch (p) {
    case AnimProperty::PosX: o.localPosition.x = v; return;
    case AnimProperty::PosY: o.localPosition.y = v; return;
    case AnimProperty::PosZ: o.localPosition.z = v; return;
    case AnimProperty::RotX: o.localEulerAngles.x = v; return;
    case AnimProperty::RotY: o.localEulerAngles.y = v; return;
    case AnimProperty::RotZ: o.localEulerAngles.z = v; return;
    case AnimProperty::ScaleX: o.localScale.x = v; return;
    case AnimProperty::ScaleY: o.localScale.y = v; return;
    case AnimProperty::Active: o.SetActive(v > 0.5f); return;
    default: break;
  }
  // Every coloured component of the object follows, as a sprite with a label would.
  for (auto& comp : o.components()) {
    Colored* c = comp->AsColored();
    if (!c) continue;
    switch (p) {
      case AnimProperty::ColorR: c->color.r = v; break;
      case AnimProperty::ColorG: c->color.g = v; break;
      case AnimProperty::ColorB: c->color.b = v; break;
      default: c->color.a = v; break;
    }
  }
}

bool Animator::HasState(const std::string& state) const { return controller && controller->Find(state) != nullptr; }

void Animator::Play(const std::string& state) {
  auto clip = controller ? controller->Find(state) : nullptr;
  if (!clip) {
    if (warned_.insert(state).second)
      LogError("Animator on \"" + (gameObject() ? gameObject()->name : std::string("?")) +
               "\": no state named \"" + state + "\"");
    return;
  }
  state_ = state;
  clip_ = std::move(clip);
  duration_ = clip_->Duration();
  t_ = 0.0f;
  firstFrame_ = true;
  bound_.clear();
  // The bindings point into clip_'s tracks, so they are rebuilt with it. All start values are read
  // before the first pose is written, and a path that finds no object is left out.
  for (auto& tr : clip_->tracks) {
    GameObject* target = tr.path.empty() ? gameObject() : gameObject()->Find(tr.path);
    if (!target) continue;
    bound_.push_back({&tr, Ref<GameObject>(target), GetAnimProperty(*target, tr.property)});
  }
  // The first pose shows at once, as the state starts.
  if (isActiveAndEnabled()) Apply();
}

float Animator::Sample(const Bound& b, float t) const {
  const auto& keys = b.track->keys;
  if (keys.empty()) return b.start;
  auto valueAt = [&](std::size_t i) { return (i == 0 && b.track->fromCurrent) ? b.start : keys[i].value; };
  if (t <= keys.front().time) return valueAt(0);
  // Eases towards the first key at or after t. With fromCurrent, a start of 0.4 and linear keys at
  // 0 and 0.2, the last worth 1, t = 0.1 gives u = 0.5 and a value of 0.7.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return Lerp(valueAt(i - 1), valueAt(i), ApplyEase(keys[i].ease, u));
    }
  }
  return valueAt(keys.size() - 1);
}

void Animator::Apply() {
  for (auto& b : bound_) {
    GameObject* target = b.target.get();
    if (!target) continue;
    float v = Sample(b, t_);
    if (b.track->property == AnimProperty::Active) {
      if ((v > 0.5f) != target->activeSelf()) target->SetActive(v > 0.5f);
    } else {
      SetAnimProperty(*target, b.track->property, v);
    }
  }
}

void Animator::FireEvents(float from, float to) {
  auto clip = clip_;  // a handler may play another state
  for (auto& e : clip->events) {
    // The range leaves out its start, so an event on a frame boundary fires once. The first step
    // includes it, or an event at time 0 would be missed.
    bool hit = firstFrame_ ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
    if (!hit) continue;
    if (!gameObject()->SendMessage(e.handler))
      LogError("AnimationEvent '" + e.handler + "' on \"" + gameObject()->name + "\" has no receiver");
    if (clip_ != clip || !isActiveAndEnabled()) return;
  }
}

void Animator::Advance(float dt) {
  if (!clip_) return;
  float dur = duration_;
  float from = t_;
  float to = t_ + dt * speed;
  if (clip_->loop && dur > 0.0f) {
    // The lap ends within this step: with dur 1, going from 0.9 to 1.2 fires events in (0.9, 1],
    // then in [0, 0.2].
    if (to >= dur) {
      FireEvents(from, dur);
      if (!clip_) return;
      firstFrame_ = true;
      from = 0.0f;
      to = std::fmod(to, dur);
    }
    t_ = to;
    Apply();
    FireEvents(from, to);
    firstFrame_ = false;
    return;
  }
  // firstFrame_ lets a zero-length clip through once, for its pose, its events and its next state.
  bool wasRunning = from < dur || firstFrame_;
  if (!wasRunning) return;  // holding the last pose
  t_ = std::min(to, dur);
  Apply();
  auto clip = clip_;
  FireEvents(from, t_);
  firstFrame_ = false;
  // A handler that switched to another clip takes precedence over next.
  if (clip_ == clip && t_ >= dur && !clip_->next.empty()) Play(clip_->next);
}

void Animator::OnEnable() {
  world().RegisterAnimator(this, true);
  // Enabling again resumes the clip already there; the default starts only when nothing has been
  // played.
  if (controller && !controller->defaultState.empty() && !clip_) Play(controller->defaultState);
}

void Animator::OnDisable() { world().RegisterAnimator(this, false); }

}  // namespace engine
