#include "content/table/UiClips.h"

#include <string>
#include <vector>

#include "content/kit/Clips.h"

namespace content::table {
namespace {

using engine::AnimationClip;
using engine::AnimProperty;
using engine::Ease;
using kit::Clip;
using kit::Fade;
using kit::Pop;
using kit::ShowAt;

const char* const kBanners[] = {kBannerBlackJack, kBannerWin, kBannerLose, kBannerPush};

// Every other state of the root closes the question: an outcome or a popup
// never shows under a forgotten panel.
void CloseQuestion(AnimationClip& c) { ShowAt(c, kInsurancePanel, false); }

// An outcome banner: pops up, holds, fades, and is gone after kBannerSeconds.
// Split hands and the side bet show the same banners smaller, over their spot.
AnimationClip Banner(const std::string& name, const char* banner, engine::Vec2 at, float scale,
                     bool sideBet = false) {
  auto c = Clip(name);
  CloseQuestion(c);
  for (const char* other : kBanners)
    if (other != banner) ShowAt(c, other, false);
  kit::Flash(c, banner, kBannerSeconds, scale, {"Title", "Amount", kBannerSideTitle});
  c.Track(AnimProperty::PosX, {{0.0f, at.x}}, banner);
  c.Track(AnimProperty::PosY, {{0.0f, at.y}}, banner);
  // Only the win banner has the side bet's title; the tracks skip the others.
  const std::string b(banner);
  ShowAt(c, b + "/Title", !sideBet);
  ShowAt(c, b + "/" + kBannerSideTitle, sideBet);
  return c;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeCanvasController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = Clip("New State");
    for (const char* b : kBanners) ShowAt(c, b, false);
    CloseQuestion(c);
    ctl->Add(std::move(c));
  }
  {
    auto c = Clip("InsuranceCome");
    ShowAt(c, kInsurancePanel, true);
    Pop(c, kInsurancePanel, 0.6f, 1.0f, 0.35f);
    Fade(c, kInsurancePanel, {{0.0f, 0.0f}, {0.2f, 1.0f}});
    ctl->Add(std::move(c));
  }
  {
    auto c = Clip(kInsuranceGo);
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
    auto c = Clip("LevelUpCome");
    CloseQuestion(c);
    kit::PopupComes(c, kLevelUpPopUp);
    ctl->Add(std::move(c));
  }
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeDealButtonController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  const std::vector<std::string> parts = {"", "Label_deal"};
  ctl->Add(kit::AppearClip("Deal", parts, 0.8f));
  ctl->Add(kit::AppearClip("ReachDeal", parts, 0.8f));
  ctl->Add(kit::VanishClip("FadeAwayDeal", parts, 0.85f));
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeBetPlateController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  // The bet stays in sight through the hand: the deal only moves its plate
  // aside, clear of the outcome banners, and the next bet brings it back.
  auto slide = [&](const char* name, engine::Vec2 to, float scale) {
    auto c = Clip(name);
    const float t = 0.35f;
    c.Track(AnimProperty::PosX, {{0.0f, 0.0f}, {t, to.x, Ease::InOutQuad}}, {}, true);
    c.Track(AnimProperty::PosY, {{0.0f, 0.0f}, {t, to.y, Ease::InOutQuad}}, {}, true);
    c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {t, scale, Ease::InOutQuad}}, {}, true);
    c.Track(AnimProperty::ScaleY, {{0.0f, 0.0f}, {t, scale, Ease::InOutQuad}}, {}, true);
    ctl->Add(std::move(c));
  };
  slide("Go", kBetPlateInHand, kBetPlateInHandScale);
  slide("Come", kBetPlateAt, 1.0f);
  ctl->Add(Clip("New State"));
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeShuffleController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = Clip("New State");
    ShowAt(c, "Banner", false);
    ctl->Add(std::move(c));
  }
  {
    auto c = Clip("Shuffle");
    c.length = 3.0f;
    ShowAt(c, "Banner", true);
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
    auto c = Clip("New State");
    ShowAt(c, "BustBanner", false);
    ctl->Add(std::move(c));
  }
  {
    auto c = Clip("Busted");
    kit::Flash(c, "BustBanner", kBannerSeconds, 1.0f, {"bustText"});
    ctl->Add(std::move(c));
  }
  return ctl;
}

}  // namespace content::table
