// Named animation states. Content defines clips (tracks of position, scale,
// rotation, colour/alpha and the active flag over time, with easing, plus
// events that call a handler by name on the object's components) and gathers
// them in a controller; the Animator plays one state at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Object.h"

namespace engine {

enum class AnimProperty {
  PosX, PosY, PosZ,
  RotX, RotY, RotZ,
  ScaleX, ScaleY,
  ColorR, ColorG, ColorB, Alpha,  // of the target's sprite, image or text
  Active,                         // > 0.5 shows the target
};

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  Ease ease = Ease::Linear;  // easing from the previous key to this one
};

struct AnimTrack {
  std::string path;  // child path from the animated object; empty: the object itself
  AnimProperty property = AnimProperty::PosX;
  std::vector<Keyframe> keys;  // by time
  // The first key takes the value the target has when the state is played.
  bool fromCurrent = false;
};

struct AnimEvent {
  float time = 0.0f;
  std::string handler;  // method name, called on every component of the object
};

struct AnimationClip {
  std::string name;
  float length = 0.0f;  // seconds; 0: the last key's time
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
  std::string next;  // state to play when a non-looping clip ends; empty: hold

  float Duration() const;
  // Convenience builders for content.
  AnimTrack& Track(AnimProperty p, std::vector<Keyframe> keys, std::string path = {}, bool fromCurrent = false);
  AnimationClip& Event(float t, std::string handler);
};

struct AnimatorController {
  std::string defaultState;  // played when the animator is enabled; empty: none
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> states;
  // Families of states made by code ask for them on demand.
  std::function<std::shared_ptr<const AnimationClip>(const std::string&)> generate;

  void Add(AnimationClip clip);
  std::shared_ptr<const AnimationClip> Find(const std::string& state) const;
};

class Animator : public Component<Animator> {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;

  // Plays a state from its start. An unknown state logs one line and does nothing.
  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return t_; }
  // True while a non-looping state has not reached its end.
  bool isPlaying() const { return clip_ && (clip_->loop || t_ < duration_); }
  bool HasState(const std::string& state) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class World;
  // Advances the current state by `dt` seconds and applies it; the world
  // calls it once a frame.
  void Advance(float dt);
  struct Bound {
    const AnimTrack* track;
    Ref<GameObject> target;
    float start;  // value at Play time, for fromCurrent tracks
  };
  void Apply();
  void FireEvents(float from, float to);
  float Sample(const Bound& b, float t) const;

  std::string state_;
  std::shared_ptr<const AnimationClip> clip_;
  float duration_ = 0.0f;  // clip_'s, worked out once when it is played
  std::vector<Bound> bound_;
  float t_ = 0.0f;
  bool firstFrame_ = false;
  std::unordered_set<std::string> warned_;
};

// Reads and writes an animatable property of an object.
float GetAnimProperty(GameObject& o, AnimProperty p);
void SetAnimProperty(GameObject& o, AnimProperty p, float v);

}  // namespace engine
