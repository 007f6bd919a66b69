#include "content/table/CardClips.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "content/table/TableLayout.h"

namespace content::table {
namespace {

using engine::AnimationClip;
using engine::AnimProperty;
using engine::Ease;

struct Prefix {
  std::string_view name;
  HandRow row;
};
// Longest first, so that "LSplitPlayer" is not read as "Player"'s cousin.
constexpr Prefix kPrefixes[] = {{"LSplitPlayer", kLeftSplitRow},
                                {"RSplitPlayer", kRightSplitRow},
                                {"Player", kPlayerRow},
                                {"Comp", kDealerRow}};

void Hold(AnimationClip& c, AnimProperty p, float v, std::string path = {}) {
  c.Track(p, {{0.0f, v}}, std::move(path));
}

// The n-th card leaves the shoe face down and lands face up in its slot.
AnimationClip DealClip(std::string name, engine::Vec2 slot) {
  const float t = kDealSeconds;
  AnimationClip c;
  c.name = std::move(name);
  c.Track(AnimProperty::PosX, {{0.0f, kDealFrom.x}, {t, slot.x, Ease::OutCubic}});
  c.Track(AnimProperty::PosY, {{0.0f, kDealFrom.y}, {t, slot.y, Ease::OutCubic}});
  // Cards are copied in far off the table (z 10); they lie on the cloth, so
  // that moves towards points of the table travel in its plane.
  Hold(c, AnimProperty::PosZ, 0.0f);
  c.Track(AnimProperty::ScaleX, {{0.0f, 0.26f}, {t, kCardScale, Ease::OutCubic}});
  c.Track(AnimProperty::ScaleY, {{0.0f, 0.26f}, {t, kCardScale, Ease::OutCubic}});
  // No spin on the way: rotated copies are the software renderer's dearest blit.
  Hold(c, AnimProperty::RotZ, 0.0f);
  c.Track(AnimProperty::RotX, {{0.0f, 0.0f}, {t, 0.0f}});
  c.Track(AnimProperty::RotY, {{0.0f, 0.0f}, {t, 0.0f}});
  // The turn: the cover narrows to nothing, then the face widens from nothing.
  const float mid = 0.72f * t;
  c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {mid, 0.0f, Ease::Step}}, kCardCover);
  c.Track(AnimProperty::ScaleX, {{0.0f, 1.0f}, {0.5f * t, 1.0f}, {mid, 0.0f, Ease::InQuad}}, kCardCover);
  for (const char* part : {kCardFace, kCardEdge})
    c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {mid, 0.0f}, {t, 1.0f, Ease::OutQuad}}, part);
  return c;
}

// An earlier card makes room: it slides from wherever it is.
AnimationClip SlideClip(std::string name, engine::Vec2 slot) {
  const float t = kSlideSeconds;
  AnimationClip c;
  c.name = std::move(name);
  c.Track(AnimProperty::PosX, {{0.0f, 0.0f}, {t, slot.x, Ease::InOutQuad}}, {}, true);
  c.Track(AnimProperty::PosY, {{0.0f, 0.0f}, {t, slot.y, Ease::InOutQuad}}, {}, true);
  c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {t, kCardScale}}, {}, true);
  c.Track(AnimProperty::ScaleY, {{0.0f, 0.0f}, {t, kCardScale}}, {}, true);
  c.Track(AnimProperty::RotZ, {{0.0f, 0.0f}, {t, 0.0f}}, {}, true);
  return c;
}

// The right split hand's turn: its cards rise a little in their slots, as
// the left hand steps aside.
AnimationClip FocusClip(std::string name, engine::Vec2 slot) {
  const float t = kSlideSeconds;
  AnimationClip c = SlideClip(std::move(name), slot);
  c.tracks.erase(std::remove_if(c.tracks.begin(), c.tracks.end(),
                                [](const engine::AnimTrack& tr) {
                                  return tr.property == AnimProperty::ScaleX || tr.property == AnimProperty::ScaleY;
                                }),
                 c.tracks.end());
  const float up = 1.06f * kCardScale;
  for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY})
    c.Track(p, {{0.0f, 0.0f}, {0.45f * t, up, Ease::OutQuad}, {t, kCardScale, Ease::InOutQuad}}, {}, true);
  return c;
}

// The hole card's back narrows to nothing, as a card seen edge-on.
AnimationClip TurnAway() {
  AnimationClip c;
  c.name = "CompTurnCard";
  c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {kTurnSeconds, 0.0f, Ease::InQuad}}, {}, true);
  return c;
}

// The hole card's face widens from nothing in the dealer's second slot.
AnimationClip TurnUp() {
  AnimationClip c;
  c.name = "CompTurnCard2";
  engine::Vec2 slot = HandSlot(kDealerRow, 2, 2);
  Hold(c, AnimProperty::PosX, slot.x);
  Hold(c, AnimProperty::PosY, slot.y);
  Hold(c, AnimProperty::PosZ, 0.0f);
  Hold(c, AnimProperty::RotX, 0.0f);
  Hold(c, AnimProperty::RotZ, 0.0f);
  Hold(c, AnimProperty::ScaleY, kCardScale);
  c.Track(AnimProperty::ScaleX, {{0.0f, 0.0f}, {kTurnSeconds, kCardScale, Ease::OutQuad}});
  Hold(c, AnimProperty::Active, 0.0f, kCardCover);
  Hold(c, AnimProperty::ScaleX, 1.0f, kCardFace);
  Hold(c, AnimProperty::ScaleX, 1.0f, kCardEdge);
  return c;
}

bool ReadCount(std::string_view s, int& out) {
  if (s.size() != 1 || s[0] < '1' || s[0] > '0' + kMaxHandCards) return false;
  out = s[0] - '0';
  return true;
}

// "<prefix><n>" deals, "<prefix><n>'<k>" slides card k, "<prefix><n>'" is card 1.
std::shared_ptr<const AnimationClip> MakeDealState(const std::string& state) {
  for (const Prefix& p : kPrefixes) {
    std::string_view s(state);
    if (!s.starts_with(p.name)) continue;
    s.remove_prefix(p.name.size());
    auto quote = s.find('\'');
    int n = 0;
    if (!ReadCount(s.substr(0, quote), n)) return nullptr;
    if (quote == std::string_view::npos)
      return std::make_shared<AnimationClip>(DealClip(state, HandSlot(p.row, n, n)));
    std::string_view rest = s.substr(quote + 1);
    int k = 1;
    if (!rest.empty() && !ReadCount(rest, k)) return nullptr;
    if (k >= n) return nullptr;
    return std::make_shared<AnimationClip>(SlideClip(state, HandSlot(p.row, n, k)));
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeCardController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  ctl->Add(TurnAway());
  ctl->Add(TurnUp());
  // The split: the pair parts into two hands, each gets its second card.
  ctl->Add(SlideClip("LSplit", HandSlot(kLeftSplitRow, 2, 1)));
  ctl->Add(SlideClip("RSplit", HandSlot(kRightSplitRow, 2, 1)));
  ctl->Add(DealClip("LSplit2", HandSlot(kLeftSplitRow, 2, 2)));
  ctl->Add(DealClip("RSplit2", HandSlot(kRightSplitRow, 2, 2)));
  ctl->Add(FocusClip("RSplitFade1", HandSlot(kRightSplitRow, 2, 1)));
  ctl->Add(FocusClip("RSplitFade2", HandSlot(kRightSplitRow, 2, 2)));
  {
    AnimationClip none;
    none.name = "New State";
    ctl->Add(std::move(none));
  }
  // The deal family is made on first use and kept: every card of the shoe shares it.
  auto made = std::make_shared<std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>>();
  ctl->generate = [made](const std::string& state) -> std::shared_ptr<const AnimationClip> {
    if (auto it = made->find(state); it != made->end()) return it->second;
    auto clip = MakeDealState(state);
    if (clip) made->emplace(state, clip);
    return clip;
  };
  return ctl;
}

}  // namespace content::table
