/*
 * Fills animation clips with keyframe tracks, each driving one property of one child path. The
 * small builders add tracks to a clip the caller owns, and the larger ones combine such tracks
 * into a banner flash, an entrance, an exit and the popup states. Nothing plays here: a finished
 * clip is moved into a controller for an animator to run.
 */
#include "content/kit/Clips.h"

#include <utility>

namespace content::kit {

using engine::AnimationClip;
using engine::AnimProperty;
using engine::Ease;

AnimationClip Clip(std::string name) {
  AnimationClip c;
  c.name = std::move(name);
  return c;
}

void ShowAt(AnimationClip& c, const std::string& path, bool on, float at) {
  if (at <= 0.0f)
    c.Track(AnimProperty::Active, {{0.0f, on ? 1.0f : 0.0f}}, path);
  else
    c.Track(AnimProperty::Active, {{0.0f, on ? 0.0f : 1.0f}, {at, on ? 1.0f : 0.0f, Ease::Step}}, path);
}

void Pop(AnimationClip& c, const std::string& path, float from, float to, float seconds) {
  c.Track(AnimProperty::ScaleX, {{0.0f, from}, {seconds, to, Ease::OutBack}}, path);
  c.Track(AnimProperty::ScaleY, {{0.0f, from}, {seconds, to, Ease::OutBack}}, path);
}

void Fade(AnimationClip& c, const std::string& path, std::vector<engine::Keyframe> keys) {
  c.Track(AnimProperty::Alpha, std::move(keys), path);
}

std::vector<engine::Keyframe> FlashAlpha(float seconds) {
  return {{0.0f, 0.0f}, {0.15f, 1.0f}, {seconds - 0.3f, 1.0f}, {seconds, 0.0f}};
}

void Flash(AnimationClip& c, const std::string& path, float seconds, float scale,
           const std::vector<std::string>& parts) {
  // Hiding lands on the same moment as the last alpha key, so the banner has already faded out
  // when it goes inactive.
  c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {seconds, 0.0f, Ease::Step}}, path);
  Pop(c, path, 0.4f * scale, scale, 0.3f);
  const auto alpha = FlashAlpha(seconds);
  Fade(c, path, alpha);
  for (const auto& part : parts) Fade(c, path + "/" + part, alpha);
}

AnimationClip AppearClip(const std::string& name, const std::vector<std::string>& parts, float from) {
  auto c = Clip(name);
  Pop(c, {}, from, 1.0f, 0.35f);
  for (const auto& p : parts) Fade(c, p, {{0.0f, 0.0f}, {0.25f, 1.0f}});
  return c;
}

AnimationClip VanishClip(const std::string& name, const std::vector<std::string>& parts, float to) {
  auto c = Clip(name);
  // The trailing true goes with starting from wherever the element stands. No Active track is
  // added, so the object is still active once it has shrunk.
  c.Track(AnimProperty::ScaleX, {{0.0f, 1.0f}, {0.25f, to, Ease::InQuad}}, {}, true);
  c.Track(AnimProperty::ScaleY, {{0.0f, 1.0f}, {0.25f, to, Ease::InQuad}}, {}, true);
  for (const auto& p : parts) c.Track(AnimProperty::Alpha, {{0.0f, 1.0f}, {0.25f, 0.0f}}, p, true);
  return c;
}

void PopupComes(AnimationClip& c, const std::string& root, float dim) {
  ShowAt(c, root, true);
  Fade(c, root + "/Dim", {{0.0f, 0.0f}, {0.25f, dim}});
  Pop(c, root + "/Panel", 0.5f, 1.0f, 0.4f);
}

std::shared_ptr<engine::AnimatorController> MakePopUpController(float dim) {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = Clip("New State");
    // The track hides the child and not the animated object itself, which stays active to play the
    // next state.
    ShowAt(c, "Root", false);
    ctl->Add(std::move(c));
  }
  {
    auto c = Clip("Come");
    PopupComes(c, "Root", dim);
    ctl->Add(std::move(c));
  }
  return ctl;
}

}  // namespace content::kit
