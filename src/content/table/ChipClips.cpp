#include "content/table/ChipClips.h"

#include <string>

#include "content/table/TableLayout.h"

namespace content::table {
namespace {

using engine::AnimationClip;
using engine::AnimProperty;
using engine::Ease;

// The grey of the hand not in play; the controller tints that hand's cards the same.
constexpr float kSplitDim = 0.68f;
// A glow is gone by the time the table hides it, 0.3 s after the deal.
constexpr float kGlowFade = 0.25f;

AnimationClip Named(std::string name) {
  AnimationClip c;
  c.name = std::move(name);
  return c;
}

// Scale from wherever it is to `to`.
void ScaleTo(AnimationClip& c, float to, float t, Ease ease = Ease::OutQuad) {
  c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {t, to, ease}}, {}, true);
  c.Track(AnimProperty::ScaleY, {{0.0f, 0.0f}, {t, to, ease}}, {}, true);
}
void AlphaTo(AnimationClip& c, float to, float t, std::string path = {}) {
  c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {t, to}}, std::move(path), true);
}
void Tint(AnimationClip& c, float grey, float t, std::string path = {}) {
  for (auto p : {AnimProperty::ColorR, AnimProperty::ColorG, AnimProperty::ColorB})
    c.Track(p, {{0.0f, 0.0f}, {t, grey}}, path, true);
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeChipController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->Add(Named("New State"));
  {
    auto c = Named("ScaleBet+");  // onto the main bet
    ScaleTo(c, kBetChipScale, 0.2f);
    AlphaTo(c, 1.0f, 0.2f);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Scale+");  // from the side bet onto the main bet
    ScaleTo(c, kBetChipScale, 0.2f);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Scale-");  // onto the side bet
    ScaleTo(c, kSideChipScale, 0.2f);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("FadeAway");  // the rack (and a surrendered stake) fades for the hand
    AlphaTo(c, 0.0f, 0.3f);
    AlphaTo(c, 0.0f, 0.3f, kChipRing);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Reach");  // the rack comes back; done well before the animator is switched off
    c.Track(AnimProperty::ScaleX, {{0.0f, 0.6f * kRackChipScale}, {0.35f, kRackChipScale, Ease::OutBack}});
    c.Track(AnimProperty::ScaleY, {{0.0f, 0.6f * kRackChipScale}, {0.35f, kRackChipScale, Ease::OutBack}});
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.25f, 1.0f}});
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.35f, 1.0f}}, kChipRing);
    c.Track(AnimProperty::RotZ, {{0.0f, -40.0f}, {0.35f, 0.0f, Ease::OutQuad}});
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("ReachBetChip");  // the repeated bet pops back onto the spot
    c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {0.3f, kBetChipScale, Ease::OutBack}});
    c.Track(AnimProperty::ScaleY, {{0.0f, 0.0f}, {0.3f, kBetChipScale, Ease::OutBack}});
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}});
    ctl->Add(std::move(c));
  }
  for (const char* name : {"Disappear", "DisappearSide"}) {
    auto c = Named(name);  // paid out or taken: fades while it flies off
    c.Track(AnimProperty::Alpha, {{0.0f, 1.0f}, {0.35f, 1.0f}, {0.9f, 0.0f, Ease::InQuad}});
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Fade2");  // the stake of the hand not in play, as its cards
    Tint(c, kSplitDim, 0.25f);
    Tint(c, kSplitDim, 0.25f, kChipRing);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("FadeReverse2");
    Tint(c, 1.0f, 0.25f);
    Tint(c, 1.0f, 0.25f, kChipRing);
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeBetSpotController(float shownAlpha, float scale) {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->Add(Named("New State"));
  {
    auto c = Named("FadeAway");
    AlphaTo(c, 0.0f, 0.3f);
    ctl->Add(std::move(c));
  }
  {
    // Back at the spot's own size: a ring drawn larger would cut through the felt's print.
    auto c = Named("ReachBet");
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.4f, shownAlpha}});
    c.Track(AnimProperty::ScaleX, {{0.0f, 0.8f * scale}, {0.4f, scale, Ease::OutBack}});
    c.Track(AnimProperty::ScaleY, {{0.0f, 0.8f * scale}, {0.4f, scale, Ease::OutBack}});
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeGlowController(const std::string& glow, float shownAlpha) {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->Add(Named("New State"));
  {
    // Done before the table hides the glow for the hand.
    auto c = Named("FadeAway");
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {kGlowFade, 0.0f, Ease::InOutQuad}}, glow, true);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Reach");
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.5f, shownAlpha, Ease::InOutQuad}}, glow);
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeSideSpotController(const std::vector<SpotPart>& payTable) {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->Add(Named("New State"));
  {
    // Faint under a side stake while the cards are dealt, then gone for the
    // rest of the hand before the player's first decision (2.5 s after this
    // state begins), so that no stake of a split hand seems to lie on it. The
    // pays go at once: they are for betting.
    auto c = Named("FadeAway");
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {0.3f, 0.45f}, {1.9f, 0.45f}, {2.4f, 0.0f, Ease::InOutQuad}},
            {}, true);
    for (const SpotPart& part : payTable) AlphaTo(c, 0.0f, 0.3f, part.path);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Reach");
    AlphaTo(c, 1.0f, 0.3f);
    for (const SpotPart& part : payTable) AlphaTo(c, part.alpha, 0.3f, part.path);
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakePileController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  // From wherever the pile is to (x, y) at `scale`; a pile's chips lie around
  // its origin, so scaling it keeps them in their place.
  auto move = [&](const char* name, engine::Vec2 to, float scale = 1.0f, float t = 0.3f) {
    auto c = Named(name);
    c.Track(AnimProperty::PosX, {{0.0f, 0.0f}, {t, to.x, Ease::OutCubic}}, {}, true);
    c.Track(AnimProperty::PosY, {{0.0f, 0.0f}, {t, to.y, Ease::OutCubic}}, {}, true);
    ScaleTo(c, scale, t, Ease::OutCubic);
    ctl->Add(std::move(c));
  };
  {
    // Back at the table's origin, unscaled: the chip logic places stakes against it.
    auto c = Named("New State");
    for (auto p : {AnimProperty::PosX, AnimProperty::PosY, AnimProperty::RotZ}) c.Track(p, {{0.0f, 0.0f}});
    for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY}) c.Track(p, {{0.0f, 1.0f}});
    ctl->Add(std::move(c));
  }
  // A double: the first stake moves left, its copy slides in beside it.
  move("Double", {-0.32f, 0.0f});
  {
    auto c = Named("Double1");
    c.Track(AnimProperty::PosX, {{0.0f, 0.0f}, {0.35f, 0.32f, Ease::OutCubic}});
    c.Track(AnimProperty::PosY, {{0.0f, -0.6f}, {0.35f, 0.0f, Ease::OutCubic}});
    ctl->Add(std::move(c));
  }
  // A split: each stake follows its hand, the main one under the left hand,
  // its copy under the right. While the right hand plays the left stake
  // shrinks and moves out with its cards; the dealer's turn puts it back.
  move("SplitLeft", {kSplitLeftPileX, kSplitPileY}, kSplitPileScale);
  move("SplitRight", {kSplitRightPileX, kSplitPileY}, kSplitPileScale);
  // Aside with its hand, but at its own height: the hand's total stays clear above it.
  const engine::Vec2 aside{SplitLeftAside({kSplitLeftPileX, kSplitPileY}).x, kSplitPileY};
  move("SplitLeft2", aside, kSplitPileScale * kSplitAsideScale);
  move("SplitRight2", {kSplitRightPileX, kSplitPileY}, kSplitPileScale);
  move("SplitLeft3", {kSplitLeftPileX, kSplitPileY}, kSplitPileScale);
  move("SplitRight3", {kSplitRightPileX, kSplitPileY}, kSplitPileScale);
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeSplitHolderController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  // A holder at the origin scales its cards around the table's origin: its
  // position moves with the scale so that the hand shrinks around its own centre.
  auto pose = [&](const char* name, engine::Vec2 at, float scale, float t) {
    auto c = Named(name);
    c.Track(AnimProperty::PosX, {{0.0f, 0.0f}, {t, at.x, Ease::InOutQuad}}, {}, true);
    c.Track(AnimProperty::PosY, {{0.0f, 0.0f}, {t, at.y, Ease::InOutQuad}}, {}, true);
    ScaleTo(c, scale, t, Ease::InOutQuad);
    ctl->Add(std::move(c));
  };
  {
    auto c = Named("New State");
    for (auto p : {AnimProperty::PosX, AnimProperty::PosY}) c.Track(p, {{0.0f, 0.0f}});
    for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY}) c.Track(p, {{0.0f, 1.0f}});
    ctl->Add(std::move(c));
  }
  pose("FadeLeft", SplitLeftAside({0, 0}), kSplitAsideScale, 0.35f);
  pose("FadeLeft2", {0, 0}, 1.0f, 0.35f);
  // The right hand stays where it is played; the dealer's turn only settles it.
  pose("FadeRight", {0, 0}, 1.0f, 0.25f);
  return ctl;
}

}  // namespace content::table
