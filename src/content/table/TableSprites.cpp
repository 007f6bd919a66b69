/*
 * Draws the table's small pictures with cairo and computes its short sounds sample by sample.
 * RegisterTableResources ties the makers to their paths, and the rest of the table asks for them
 * by path alone. The pictures build their soft edges from overlapping translucent shapes, while
 * the sounds pass through Mono, which turns a function of time into 16-bit samples.
 */
#include "content/table/TableSprites.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include "content/art/CardArt.h"
#include "content/art/Canvas.h"

namespace content::table {
namespace {

// Card-sized pictures share the card art's size so that they line up at any scale.
constexpr int kCardW = art::kCardWidth, kCardH = art::kCardHeight;
// Room for the blur on all four sides, so the picture is 48 px wider and higher than a card.
constexpr int kShadowMargin = 24;

engine::Image CardShadow() {
  art::Canvas canvas(kCardW + 2 * kShadowMargin, kCardH + 2 * kShadowMargin);
  cairo_t* cr = canvas.cr();
  // A soft edge from stacked, ever smaller translucent outlines.
  for (int i = 0; i < 12; ++i) {
    // The inset falls from 24 to 2, so the first outline is exactly card-sized and later ones
    // reach further out. Where all twelve overlap, the 0.035 alphas build up to about 0.35; the
    // outermost rim keeps a single layer.
    double inset = kShadowMargin - 2.0 * i;
    art::RoundedRect(cr, inset, inset, kCardW + 2 * kShadowMargin - 2 * inset, kCardH + 2 * kShadowMargin - 2 * inset, 16 + 2.0 * i);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.035);
    cairo_fill(cr);
  }
  return canvas.Finish();
}

// Two pixels larger than a card on every side, so a thin dark rim shows when a card lies centred
// on it.
engine::Image CardEdge() {
  art::Canvas canvas(kCardW + 4, kCardH + 4);
  art::RoundedRect(canvas.cr(), 0, 0, kCardW + 4, kCardH + 4, 16);
  cairo_set_source_rgba(canvas.cr(), 0.05, 0.05, 0.05, 0.55);
  cairo_fill(canvas.cr());
  return canvas.Finish();
}

engine::Image Ring(int size, double width, double r, double g, double b, double glow) {
  art::Canvas canvas(size, size);
  cairo_t* cr = canvas.cr();
  // Leaves room for the widest glow stroke: with size 200 and width 6 the radius is 88, and the 18
  // px stroke ends at 97 of 100.
  double c = size / 2.0, radius = size / 2.0 - width - 6;
  // Widest and faintest first: a glow of 0.12 gives alpha 0.02 at i = 6 and 0.12 at i = 1, so the
  // light gathers near the line.
  for (int i = 6; i >= 1; --i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c, radius, 0, 2 * M_PI);
    cairo_set_line_width(cr, width + 2.0 * i);
    cairo_set_source_rgba(cr, r, g, b, glow / i);
    cairo_stroke(cr);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, c, c, radius, 0, 2 * M_PI);
  cairo_set_line_width(cr, width);
  cairo_set_source_rgba(cr, r, g, b, 0.95);
  cairo_stroke(cr);
  return canvas.Finish();
}

// A soft gold frame, bright at its inner edge and fading outwards: shown
// around a hand, with the cards covering its middle.
engine::Image HandMark() {
  const int w = int(kHandMarkWidth * 100), h = int(kHandMarkHeight * 100);
  art::Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  constexpr int kSoft = 16;
  // Sixteen fills, each 2 px further in and stronger, from 0.04 to 0.34. They add up to a nearly
  // opaque middle, which is why the cards must cover it.
  for (int i = 0; i < kSoft; ++i) {
    const double inset = 2.0 * i;
    art::RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 34 - i);
    cairo_set_source_rgba(cr, 1.0, 0.84, 0.4, 0.04 + 0.02 * i);
    cairo_fill(cr);
  }
  art::RoundedRect(cr, 2.0 * kSoft, 2.0 * kSoft, w - 4.0 * kSoft, h - 4.0 * kSoft, 16);
  cairo_set_source_rgba(cr, 1.0, 0.88, 0.5, 0.95);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  return canvas.Finish();
}

// --- sounds ---------------------------------------------------------------

constexpr int kRate = 44100;

// A small deterministic noise source, so every run sounds (and tests hash) the same.
struct Noise {
  // Any seed but zero works: the shifts and xors would keep a zero state at zero for good.
  std::uint32_t s = 0x9E3779B9u;
  float Next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return float(s & 0xFFFF) / 32768.0f - 1.0f;
  }
};

// Calls sample once per frame in rising time order; callers rely on this, as their noise and
// filter state moves on with every call.
engine::AudioClipData Mono(float seconds, auto&& sample) {
  engine::AudioClipData clip;
  clip.sampleRate = kRate;
  clip.channels = 1;
  int n = int(seconds * kRate);
  clip.samples.resize(std::size_t(n));
  for (int i = 0; i < n; ++i) {
    // The clamp keeps the cast within 16 bits: full scale becomes 30000, below the limit of 32767.
    float v = std::clamp(sample(float(i) / kRate), -1.0f, 1.0f);
    clip.samples[std::size_t(i)] = std::int16_t(v * 30000.0f);
  }
  return clip;
}

// A card sliding off the shoe: band-limited noise that swells and fades.
engine::AudioClipData DealSound() {
  Noise noise;
  float low = 0.0f;
  return Mono(0.16f, [&](float t) {
    // A one-pole low-pass: low moves 35% of the way to each new noise value, which dulls the hiss.
    low += 0.35f * (noise.Next() - low);
    // Half a sine over the clip's 0.16 s, so it starts and ends near silence; this length must
    // match the one given to Mono.
    float env = std::sin(std::min(t / 0.16f, 1.0f) * 3.14159f);
    return 0.5f * low * env * env;
  });
}

// Clay chips touching: two short decaying knocks.
engine::AudioClipData ChipSound(float pitch) {
  Noise noise;
  return Mono(0.12f, [&](float t) {
    float v = 0.0f;
    for (float start : {0.0f, 0.045f}) {
      // The second knock starts at 45 ms, when the first has decayed to about 2% (exp(-4.05)).
      float u = t - start;
      if (u < 0) continue;
      float env = std::exp(-u * 90.0f);
      v += env * (0.6f * std::sin(2 * 3.14159f * pitch * u) + 0.25f * noise.Next());
    }
    return 0.6f * v;
  });
}

}  // namespace

void RegisterTableResources(engine::Resources& resources) {
  // The shadow's path stands for the whole set, so everything below must be registered together
  // with it.
  if (resources.HasSprite(kCardShadowPath)) return;
  resources.RegisterSprite(kCardShadowPath, CardShadow);
  resources.RegisterSprite(kCardEdgePath, CardEdge);
  resources.RegisterSprite(kChipRingPath, [] { return Ring(200, 6, 1.0, 0.93, 0.7, 0.12); });
  resources.RegisterSprite(kBetRingPath, [] { return Ring(280, 5, 0.98, 0.85, 0.45, 0.16); });
  resources.RegisterSprite(kHandMarkPath, HandMark);
  resources.RegisterAudio(kDealSoundPath, DealSound);
  resources.RegisterAudio(kChipDropSoundPath, [] { return ChipSound(1900.0f); });
  resources.RegisterAudio(kChipLiftSoundPath, [] { return ChipSound(1500.0f); });
}

}  // namespace content::table
