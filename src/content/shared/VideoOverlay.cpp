#include "content/shared/VideoOverlay.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Canvas.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/Texts.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/rules/RewardTexts.h"

namespace content {
namespace {

// Above every scene's canvases, under the save notice (which must stay readable).
constexpr int kOverlayCanvasOrder = 900;
constexpr const char* kClosePath = "Textures/UI/VideoClose";  // 120 x 120
constexpr engine::Vec2 kFanCentre{0, 60};
// Odd, so that one card stands in the middle of the fan.
constexpr int kCards = 5;
constexpr int kChips = 6;
// The royal flush of hearts the clip deals, and the chips that circle it.
constexpr int kCardRanks[kCards] = {10, 11, 12, 13, 1};
constexpr int kChipValues[kChips] = {5, 50, 100, 500, 2000, 10000};

engine::Image CloseButton() {
  art::Canvas canvas(120, 120);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 60, 60, 54, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.06, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 9);
  cairo_move_to(cr, 40, 40);
  cairo_line_to(cr, 80, 80);
  cairo_move_to(cr, 80, 40);
  cairo_line_to(cr, 40, 80);
  cairo_stroke(cr);
  return canvas.Finish();
}

// Clamps before narrowing to float, for use as an easing input or a fill amount.
float Clamp01(double v) { return float(std::clamp(v, 0.0, 1.0)); }

}  // namespace

// Does nothing when the sprite is already there, so each overlay built can call it.
void RegisterVideoOverlayArt(engine::Resources& resources) {
  if (resources.HasSprite(kClosePath)) return;
  resources.RegisterSprite(kClosePath, CloseButton, 1.0f);
}

// Refuses, without touching a running clip, when one is playing or the overlay has no root.
// Otherwise it resets all the state a previous clip left behind.
bool VideoOverlay::Play(double seconds, platform::ads::VideoScreen::Events events) {
  if (playing_ || !root) return false;
  events_ = std::move(events);
  length_ = seconds;
  t_ = 0;
  closeAt_ = 0;
  // No countdown shows -1, so the first ShowCountdown writes the text and resets the colour.
  shownSeconds_ = -1;
  earned_ = false;
  playing_ = true;
  root->SetActive(true);
  root->SetAsLastSibling();
  ShowCountdown();
  // Poses the first frame at once, so the end of the previous clip does not show until the next
  // Update.
  Animate();
  return true;
}

// Reached from the button, the Escape key and the end of the clip; a second call does nothing.
void VideoOverlay::Close() {
  if (!playing_) return;
  playing_ = false;
  if (root) root->SetActive(false);
  // Taken out first: whatever the handler does, it is told once.
  auto closed = std::move(events_.closed);
  // Emptied before the handler runs, so a handler that starts another clip does not lose the new
  // clip's events.
  events_ = {};
  if (closed) closed();
}

void VideoOverlay::ShowCountdown() {
  if (!countdown) return;
  if (earned_) {
    countdown->text = kit::Say("rewardEarned");
    countdown->color = kit::kGold;
    return;
  }
  // Rounds up, so a 30 second clip shows 30 at the start, still 30 at 0.5 and 29 at 1. The tiny
  // subtraction keeps a rounding error in the summed time from showing a second too many, and the
  // floor of 1 keeps 0 from appearing.
  const int left = std::max(1, int(std::ceil(length_ - t_ - 1e-9)));
  // The text is rebuilt only when the whole second changes.
  if (left == shownSeconds_) return;
  shownSeconds_ = left;
  countdown->text = game::ReplaceEllipsis(kit::Say("rewardIn"), std::to_string(left));
  countdown->color = kit::kWhite;
}

// Works out every pose from the clip's time alone, so it keeps no state between frames. Card i
// sets off at 0.18 i seconds and takes half a second: the last, i = 4, leaves at 0.72 and arrives
// at 1.22.
void VideoOverlay::Animate() {
  const double t = t_;
  for (int i = 0; i < int(cards.size()); ++i) {
    engine::GameObject* card = cards[std::size_t(i)].get();
    if (!card) continue;
    // Dealt in from below one after another, then swaying in a fan.
    const float in = engine::ApplyEase(engine::Ease::OutCubic, Clamp01((t - 0.18 * i) / 0.5));
    // Runs from -2 to 2. The first card therefore ends at x = -236, y = 16, turned by 18 degrees,
    // give or take the sway.
    const float off = float(i - kCards / 2);
    const engine::Vec3 fan{kFanCentre.x + off * 118.0f, kFanCentre.y - std::fabs(off) * 22.0f, 0};
    // Below the canvas, whose bottom edge is at -960: a card 319 high has its top at about -1140
    // here.
    const engine::Vec3 from{0, -1300, 0};
    card->localPosition = engine::Lerp(from, fan, in);
    card->localEulerAngles.z = -off * 9.0f * in + 3.0f * float(std::sin(1.7 * t + 0.6 * i));
  }
  for (int j = 0; j < int(chips.size()); ++j) {
    engine::GameObject* chip = chips[std::size_t(j)].get();
    if (!chip) continue;
    // The chips are spaced 60 degrees apart and circle together at 1.1 radians a second, one round
    // in about 5.7 seconds.
    const double a = 1.1 * t + j * (2 * M_PI / kChips);
    chip->localPosition = {float(430 * std::cos(a)), kFanCentre.y + float(170 * std::sin(a)), 0};
    chip->localEulerAngles.z = float(std::fmod(110.0 * t + 40.0 * j, 360.0));
    // The scale runs from 0.6 at the top of the ellipse to 1 at the bottom.
    const float depth = 0.8f + 0.2f * float(-std::sin(a));  // nearer (lower) chips look larger
    chip->localScale = {depth, depth, 1};
  }
  // A clip of no length shows a full bar instead of dividing by zero.
  if (progress) progress->fillAmount = length_ > 0 ? Clamp01(t / length_) : 1.0f;
}

void VideoOverlay::Update() {
  if (!playing_) return;
  // Unscaled time keeps the clip running when the game's own time is slowed or stopped.
  t_ += world().time.unscaledDeltaTime;
  // Comes before the close check below, so a clip closed in the very frame it completes still
  // reports earned first, then closed.
  if (!earned_ && t_ >= length_) {
    earned_ = true;
    closeAt_ = t_ + kVideoLingerSeconds;
    ShowCountdown();
    if (auto earned = std::move(events_.earned)) earned();
  }
  if (!earned_) ShowCountdown();
  Animate();
  // Escape closes at any moment; otherwise a completed clip stays up for kVideoLingerSeconds.
  if (world().input.GetKeyDown(engine::Key::Escape) || (earned_ && t_ >= closeAt_)) Close();
}

// Points the copy at its own objects and drops the events, so that it never reports to the
// original's caller.
void VideoOverlay::OnCloned(const engine::CloneMap& map) {
  map.Remap(root);
  map.Remap(countdown);
  map.Remap(progress);
  map.Remap(closeButton);
  for (auto& c : cards) map.Remap(c);
  for (auto& c : chips) map.Remap(c);
  events_ = {};
  playing_ = false;
}

// Lists twelve paths: the background, six chips and five card faces. They come from the same
// constants and arguments as in BuildVideoOverlay, and the two must stay in step.
std::vector<std::string> VideoOverlayPictures() {
  std::vector<std::string> paths = {game::BackgroundSpritePath(1)};
  for (int value : kChipValues) paths.push_back(game::ChipSpritePath(value));
  for (int rank : kCardRanks) paths.push_back(game::CardFaceSpritePath(1, rank, 2));
  return paths;
}

// The component goes on the canvas, not on the clip it hides, so hiding the clip leaves it active.
// The art is registered first because the close button uses its path.
VideoOverlay* BuildVideoOverlay(engine::World& world, engine::GameObject* parent) {
  kit::RegisterUiArt(world.resources);
  RegisterVideoOverlayArt(world.resources);
  auto* canvas = world.CreateObject("RewardedVideo", parent);
  canvas->AddComponent<engine::Canvas>()->sortingOrder = kOverlayCanvasOrder;
  canvas->AddComponent<engine::RectTransform>(engine::Vec2{1080, 1920});
  auto* overlay = canvas->AddComponent<VideoOverlay>();

  auto* root = kit::UiObject(world, "Clip", canvas, {0, 0}, {1080, 1920});
  // The felt takes every touch: nothing of the game reacts under a video.
  kit::UiPicture(world, "Backdrop", root, {0, 0}, {1080, 1920},
                 world.resources.LoadSprite(game::BackgroundSpritePath(1)),
                 engine::Color{0.7f, 0.7f, 0.7f, 1});
  auto* title = kit::UiLabel(world, "Title", root, {0, 640}, {1000, 170}, "BLACKJACK", 130, kit::kGold, true);
  title->font = kit::kTitleFont;
  title->outline = true;

  for (int j = 0; j < kChips; ++j) {
    auto* chip = kit::Picture(world, "Chip" + std::to_string(j + 1), root, {0, 0}, {130, 130},
                              game::ChipSpritePath(kChipValues[j]));
    // Kept in creation order, since Animate takes a chip's place on the ellipse from its index.
    overlay->chips.emplace_back(chip->gameObject());
  }
  for (int i = 0; i < kCards; ++i) {
    auto* card = kit::Picture(world, "Card" + std::to_string(i + 1), root, {0, -1300}, {220, 319},
                              game::CardFaceSpritePath(1, kCardRanks[i], 2));
    overlay->cards.emplace_back(card->gameObject());
  }

  auto* bar = kit::Picture(world, "ProgressBar", root, {0, -640}, {820, 44}, kit::kPillPath)->gameObject();
  // Smaller than the bar, leaving 12 pixels at each end and 11 above and below.
  auto* fill = kit::UiPicture(world, "Progress", bar, {0, 0}, {796, 22}, engine::Sprite{}, kit::kGold);
  fill->raycastTarget = false;
  fill->fillAmount = 0;
  overlay->progress = fill;
  auto* line = kit::ValueText(world, "Countdown", root, {0, -560}, {900, 90}, 58, "", kit::kWhite);
  line->bestFit = true;
  line->maxSize = 58;
  line->minSize = 28;
  overlay->countdown = line;

  auto* close = kit::PlateButton(world, "CloseButton", root, {450, 850}, {110, 110}, kClosePath);
  close->AddListener(kit::Calls(*overlay, &VideoOverlay::Close));
  overlay->closeButton = close;

  overlay->root = root;
  // Stays hidden until Play.
  root->SetActive(false);
  return overlay;
}

}  // namespace content
