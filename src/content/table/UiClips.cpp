#include "content/table/UiClips.h"

#include <string>
#include <vector>

namespace content::table {
namespace {

using engine::AnimationClip;
using engine::AnimProperty;
using engine::Ease;

AnimationClip Named(std::string name) {
  AnimationClip c;
  c.name = std::move(name);
  return c;
}

void Show(AnimationClip& c, const std::string& path, bool on, float at = 0.0f) {
  if (at <= 0.0f)
    c.Track(AnimProperty::Active, {{0.0f, on ? 1.0f : 0.0f}}, path);
  else
    c.Track(AnimProperty::Active, {{0.0f, on ? 0.0f : 1.0f}, {at, on ? 1.0f : 0.0f, Ease::Step}}, path);
}

void Pop(AnimationClip& c, const std::string& path, float from, float to, float t) {
  c.Track(AnimProperty::ScaleX, {{0.0f, from}, {t, to, Ease::OutBack}}, path);
  c.Track(AnimProperty::ScaleY, {{0.0f, from}, {t, to, Ease::OutBack}}, path);
}

void Fade(AnimationClip& c, const std::string& path, std::vector<engine::Keyframe> keys) {
  c.Track(AnimProperty::Alpha, std::move(keys), path);
}

const char* const kBanners[] = {kBannerBlackJack, kBannerWin, kBannerLose, kBannerPush};

// Every other state of the root closes the question: an outcome or a popup
// never shows under a forgotten panel.
void CloseQuestion(AnimationClip& c) { Show(c, kInsurancePanel, false); }

// An outcome banner: pops up, holds, fades, and is gone after kBannerSeconds.
// Split hands and the side bet show the same banners smaller, over their spot.
AnimationClip Banner(const std::string& name, const char* banner, engine::Vec2 at, float scale,
                     bool sideBet = false) {
  auto c = Named(name);
  CloseQuestion(c);
  for (const char* other : kBanners)
    if (other != banner) Show(c, other, false);
  const float end = kBannerSeconds;
  c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {end, 0.0f, Ease::Step}}, banner);
  c.Track(AnimProperty::PosX, {{0.0f, at.x}}, banner);
  c.Track(AnimProperty::PosY, {{0.0f, at.y}}, banner);
  Pop(c, banner, 0.4f * scale, scale, 0.3f);
  std::vector<engine::Keyframe> alpha = {{0.0f, 0.0f}, {0.15f, 1.0f}, {end - 0.3f, 1.0f}, {end, 0.0f}};
  Fade(c, banner, alpha);
  const std::string b(banner);
  for (const char* part : {"Title", "Amount", kBannerSideTitle}) Fade(c, b + "/" + part, alpha);
  // Only the win banner has the side bet's title; the tracks skip the others.
  Show(c, b + "/Title", !sideBet);
  Show(c, b + "/" + kBannerSideTitle, sideBet);
  return c;
}

AnimationClip AppearUi(const std::string& name, const std::vector<std::string>& parts, float from) {
  auto c = Named(name);
  Pop(c, {}, from, 1.0f, 0.35f);
  for (const auto& p : parts) Fade(c, p, {{0.0f, 0.0f}, {0.25f, 1.0f}});
  return c;
}

AnimationClip VanishUi(const std::string& name, const std::vector<std::string>& parts, float to) {
  auto c = Named(name);
  c.Track(AnimProperty::ScaleX, {{0.0f, 1.0f}, {0.25f, to, Ease::InQuad}}, {}, true);
  c.Track(AnimProperty::ScaleY, {{0.0f, 1.0f}, {0.25f, to, Ease::InQuad}}, {}, true);
  for (const auto& p : parts) c.Track(AnimProperty::Alpha, {{0.0f, 1.0f}, {0.25f, 0.0f}}, p, true);
  return c;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeCanvasController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = Named("New State");
    for (const char* b : kBanners) Show(c, b, false);
    CloseQuestion(c);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("InsuranceCome");
    Show(c, kInsurancePanel, true);
    Pop(c, kInsurancePanel, 0.6f, 1.0f, 0.35f);
    Fade(c, kInsurancePanel, {{0.0f, 0.0f}, {0.2f, 1.0f}});
    ctl->Add(std::move(c));
  }
  {
    auto c = Named(kInsuranceGo);
    const float t = 0.22f;
    c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {t, 0.85f, Ease::InQuad}}, kInsurancePanel, true);
    c.Track(AnimProperty::ScaleY, {{0.0f, 0.0f}, {t, 0.85f, Ease::InQuad}}, kInsurancePanel, true);
    c.Track(AnimProperty::Alpha, {{0.0f, 0.0f}, {t, 0.0f}}, kInsurancePanel, true);
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {t, 0.0f, Ease::Step}}, kInsurancePanel);
    ctl->Add(std::move(c));
  }
  struct Outcome {
    const char* name;
    const char* banner;
  };
  const Outcome outcomes[] = {
      {"BlackJack", kBannerBlackJack}, {"Win", kBannerWin}, {"Lose", kBannerLose}, {"Push", kBannerPush}};
  for (const Outcome& o : outcomes) {
    ctl->Add(Banner(o.name, o.banner, kBannerAt, 1.0f));
    // Over the left and right split hands.
    ctl->Add(Banner(std::string(o.name) + "Left", o.banner, {-265, 240}, 0.58f));
    ctl->Add(Banner(std::string(o.name) + "Right", o.banner, {265, 240}, 0.58f));
  }
  // Over the side-bet spot, clear of its chips.
  ctl->Add(Banner("WinSide", kBannerWin, {300, 150}, 0.5f, true));
  {
    auto c = Named("LevelUpCome");
    CloseQuestion(c);
    Show(c, kLevelUpPopUp, true);
    Fade(c, std::string(kLevelUpPopUp) + "/Dim", {{0.0f, 0.0f}, {0.25f, 1.0f}});
    Pop(c, std::string(kLevelUpPopUp) + "/Panel", 0.5f, 1.0f, 0.4f);
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeDealButtonController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  const std::vector<std::string> parts = {"", "Label_deal"};
  ctl->Add(AppearUi("Deal", parts, 0.8f));
  ctl->Add(AppearUi("ReachDeal", parts, 0.8f));
  ctl->Add(VanishUi("FadeAwayDeal", parts, 0.85f));
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeBetPlateController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  const std::vector<std::string> parts = {"", "Label_bet", "chipCountValue"};
  ctl->Add(AppearUi("Come", parts, 0.8f));
  ctl->Add(VanishUi("Go", parts, 0.8f));
  ctl->Add(Named("New State"));
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeShuffleController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = Named("New State");
    Show(c, "Banner", false);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Shuffle");
    c.length = 3.0f;
    Show(c, "Banner", true);
    Pop(c, "Banner", 0.5f, 1.0f, 0.35f);
    // The three backs riffle: the outer two swing in and out.
    std::vector<engine::Keyframe> left = {{0.0f, 14.0f}}, right = {{0.0f, -14.0f}};
    for (int i = 0; i < 6; ++i) {
      float t = 0.3f + 0.45f * float(i);
      left.push_back({t + 0.22f, 2.0f, Ease::InOutQuad});
      left.push_back({t + 0.45f, 14.0f, Ease::InOutQuad});
      right.push_back({t + 0.22f, -2.0f, Ease::InOutQuad});
      right.push_back({t + 0.45f, -14.0f, Ease::InOutQuad});
    }
    c.Track(AnimProperty::RotZ, left, "Banner/Cards/Back1");
    c.Track(AnimProperty::RotZ, right, "Banner/Cards/Back3");
    c.Event(0.05f, "Dots");
    c.Event(0.05f, "Sound");
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeBustController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = Named("New State");
    Show(c, "BustBanner", false);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Busted");
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {kBannerSeconds, 0.0f, Ease::Step}}, "BustBanner");
    Pop(c, "BustBanner", 0.4f, 1.0f, 0.3f);
    std::vector<engine::Keyframe> alpha = {
        {0.0f, 0.0f}, {0.15f, 1.0f}, {kBannerSeconds - 0.3f, 1.0f}, {kBannerSeconds, 0.0f}};
    Fade(c, "BustBanner", alpha);
    Fade(c, "BustBanner/bustText", alpha);
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakePopUpController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = Named("New State");
    Show(c, "Root", false);
    ctl->Add(std::move(c));
  }
  {
    auto c = Named("Come");
    Show(c, "Root", true);
    Fade(c, "Root/Dim", {{0.0f, 0.0f}, {0.25f, 1.0f}});
    Pop(c, "Root/Panel", 0.5f, 1.0f, 0.4f);
    ctl->Add(std::move(c));
  }
  return ctl;
}

}  // namespace content::table
