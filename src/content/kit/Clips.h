// Building blocks of the interface's animation states, and the states that
// every popup shares. Times are seconds from the start of the state; paths
// are child paths from the animated object ("" is the object itself).
//
//   auto c = kit::Clip("Busted");
//   kit::Flash(c, "BustBanner", 1.6f, 1.0f, {"bustText"});
//   controller->Add(std::move(c));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.h"

namespace content::kit {

// An empty state called `name`.
engine::AnimationClip Clip(std::string name);

// Shows (on) or hides the child: from the start when `at` is 0, else it
// keeps the opposite until `at`.
void ShowAt(engine::AnimationClip& c, const std::string& path, bool on, float at = 0.0f);
// Scales from `from` to `to` over `seconds`, overshooting a little on the way: a pop.
void Pop(engine::AnimationClip& c, const std::string& path, float from, float to, float seconds);
// The child's alpha over the keys.
void Fade(engine::AnimationClip& c, const std::string& path, std::vector<engine::Keyframe> keys);

// A one-shot flash (an outcome banner): shown for `seconds`, it pops from
// 0.4 x `scale` to `scale` in 0.3 s, fades in over 0.15 s and out over the
// last 0.3 s, and is hidden at the end. `parts` (its texts, paths from the
// flashed child) fade along with it.
void Flash(engine::AnimationClip& c, const std::string& path, float seconds, float scale,
           const std::vector<std::string>& parts);
// Flash's alpha keys, for parts that need their own fade.
std::vector<engine::Keyframe> FlashAlpha(float seconds);

// A one-shot entrance: pops from `from` to full size in 0.35 s while `parts` fade in over 0.25 s.
engine::AnimationClip AppearClip(const std::string& name, const std::vector<std::string>& parts, float from);
// A one-shot exit from wherever the element stands: in 0.25 s it shrinks to
// `to` and `parts` fade out.
engine::AnimationClip VanishClip(const std::string& name, const std::vector<std::string>& parts, float to);

// The popup at `root` (see Popup.h) comes: it is shown, its "Dim" fades in
// over 0.25 s to `dim` (a lighter dim keeps the table in sight) and its
// "Panel" pops in 0.4 s.
void PopupComes(engine::AnimationClip& c, const std::string& root, float dim = 1.0f);
// For a popup object whose child "Root" is the popup: "New State" hides it,
// "Come" brings it in.
std::shared_ptr<engine::AnimatorController> MakePopUpController(float dim = 1.0f);

}  // namespace content::kit
