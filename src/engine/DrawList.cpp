#include "engine/DrawList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRaster.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiOrder.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextTextId{1ull << 62};
constexpr int kDetailRemakesPerFrame = 6;

// Maps a space (world or canvas) to screen pixels with the origin top-left.
struct ToScreen {
  float scale;  // pixels per unit
  Vec2 origin;  // screen position (y up) of the space's origin
  Vec2 Point(Vec2 p) const {
    return {origin.x + p.x * scale, float(kScreenHeight) - (origin.y + p.y * scale)};
  }
};

// A quad of w x h local units around `pivot`, under matrix m.
void PlaceQuad(DrawItem& it, const Affine& m, const ToScreen& ts, float w, float h, Vec2 pivot) {
  Vec2 localCenter{(0.5f - pivot.x) * w, (0.5f - pivot.y) * h};
  it.center = ts.Point(m.Apply(localCenter));
  float sx = m.ScaleX(), sy = m.ScaleY();
  float det = m.a * m.d - m.b * m.c;
  it.width = std::fabs(w * sx * ts.scale);
  it.height = std::fabs(h * sy * ts.scale);
  float angle = std::atan2(m.c, m.a) / kDegToRad;
  if (det < 0) {
    it.flipX = !it.flipX;
    angle = std::atan2(-m.c, -m.a) / kDegToRad;
  }
  it.angleDeg = -angle;  // y is down on screen
}

void Mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }
void MixF(std::uint64_t& h, float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  Mix(h, u);
}

void ApplyClip(DrawItem& it, const UiNode& n) {
  if (!n.clipped) return;
  ToScreen ts{1.0f, {kScreenWidth * 0.5f, kScreenHeight * 0.5f}};
  Vec2 tl = ts.Point({n.clip.x, n.clip.y + n.clip.h});
  it.clipped = true;
  it.clipX = int(std::floor(tl.x));
  it.clipY = int(std::floor(tl.y));
  it.clipW = int(std::ceil(n.clip.w));
  it.clipH = int(std::ceil(n.clip.h));
}

}  // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

ImagePtr SceneRenderer::TextImage(const Text& t, float pixelScale, int w, int h, std::uint64_t& id) {
  // What the text says and how, apart from its size on screen.
  std::string key = t.text;
  key += '\x1f' + t.font + '\x1f' + std::to_string(t.fontSize) + '\x1f' + std::to_string(t.bold) +
         std::to_string(int(t.alignment)) + std::to_string(t.wrap) + std::to_string(t.richText) +
         std::to_string(t.bestFit) + std::to_string(t.minSize) + std::to_string(t.maxSize) +
         std::to_string(t.outline);
  key +=
      '\x1f' + std::to_string(t.color.r) + ',' + std::to_string(t.color.g) + ',' + std::to_string(t.color.b);
  key += '\x1f' + std::to_string(t.outlineColor.r) + ',' + std::to_string(t.outlineColor.g) + ',' +
         std::to_string(t.outlineColor.b) + ',' + std::to_string(t.outlineColor.a);
  for (auto& s : t.inlineSprites) key += '\x1f' + std::to_string(s ? s->id : 0);

  // One picture per text on screen. While its size moves (a pop, a pulse),
  // the picture it has is stretched to it; the text is set again at a size
  // once it stays there, or at once when the picture would be blown up, so
  // that no frame sets it at every size it passes (each size is a font of
  // its own to Pango and Cairo, kept in their caches).
  const TextRaster want{pixelScale, w, h};
  CachedText& c = texts_[&t];
  // A text made where a gone one lived starts afresh: it is not that text.
  std::weak_ptr<const Object> owner = t.weak_from_this();
  if (c.owner.owner_before(owner) || owner.owner_before(c.owner)) c = CachedText{};
  c.owner = std::move(owner);
  c.lastFrame = frame_;
  const bool same = c.image && c.key == key;
  bool make = !same;
  if (same && !(c.raster == want)) {
    if (c.pending == want) {
      ++c.settled;
    } else {
      c.pending = want;
      c.settled = 0;
    }
    const bool blownUp = w > c.raster.w * 3 / 2 + 1 || h > c.raster.h * 3 / 2 + 1;
    make = c.settled >= 2 || blownUp;
    // A new detail sets every text again: a few a frame, so the window never stalls.
    if (make && c.detail != detail_) make = detailRemakes_++ < kDetailRemakesPerFrame;
  }
  if (make) {
    TextStyle st;
    st.text = t.text;
    st.font = t.font;
    st.size = t.fontSize * pixelScale;
    st.bold = t.bold;
    const int a = int(t.alignment);
    st.halign = a % 3;
    st.valign = a / 3;
    st.wrap = t.wrap;
    st.rich = t.richText;
    st.bestFit = t.bestFit;
    st.minSize = t.minSize * pixelScale;
    st.maxSize = t.maxSize * pixelScale;
    st.outline = t.outline;
    st.outlineColor = t.outlineColor;
    st.color = t.color.WithAlpha(1.0f);
    st.inlineSprites = t.inlineSprites;
    c.image = std::make_shared<Image>(RasterizeText(st, w, h));
    c.id = nextTextId++;
    c.key = std::move(key);
    c.raster = c.pending = want;
    c.settled = 0;
    c.detail = detail_;
  }
  id = c.id;
  return c.image;
}

void SceneRenderer::SetDetail(float detail) { detail_ = detail > 0.0f ? detail : 1.0f; }

void SceneRenderer::Build(World& world, DrawList& out) {
  ++frame_;
  detailRemakes_ = 0;
  out.items.clear();
  const FrameLists& lists = world.frameLists();
  Camera* cam = world.mainCamera();
  out.background = cam ? cam->backgroundColor : Color{0, 0, 0, 1};

  // World space: sprites and world texts, by sorting order, then depth.
  if (cam) {
    Vec3 cp = cam->gameObject()->position();
    float ppu = cam->PixelsPerUnit();
    ToScreen ts{ppu, {kScreenWidth * 0.5f - cp.x * ppu, kScreenHeight * 0.5f - cp.y * ppu}};
    struct Pending {
      int order;
      float z;
      std::size_t seq;
      DrawItem item;
    };
    std::vector<Pending> pending;
    std::size_t seq = 0;
    for (const FrameLists::WorldDraw& d : lists.worldDraws) {
      GameObject& o = *d.object;
      if (SpriteRenderer* sr = d.sprite) {
        if (!sr->sprite || sr->sprite->empty() || sr->color.a <= 0.0f) continue;
        DrawItem it;
        it.image = sr->sprite->image();
        it.textureId = sr->sprite->id;
        it.color = sr->color;
        it.flipX = sr->flipX;
        Vec2 size = (sr->size.x > 0 && sr->size.y > 0) ? sr->size : sr->sprite->size();
        PlaceQuad(it, o.WorldMatrix(), ts, size.x, size.y, sr->sprite->pivot);
        pending.push_back({sr->sortingOrder, o.position().z, seq++, std::move(it)});
      } else if (Text* tx = d.text) {
        RectTransform* rt = d.rect;
        Vec2 size = rt ? rt->size : Vec2{4, 1};
        Affine m = o.WorldMatrix();
        int w = int(std::ceil(size.x * ppu * m.ScaleX() * detail_)),
            h = int(std::ceil(size.y * ppu * m.ScaleY() * detail_));
        if (tx->text.empty() || tx->color.a <= 0 || w <= 0 || h <= 0) continue;
        DrawItem it;
        it.image = TextImage(*tx, ppu * m.ScaleY() * detail_, w, h, it.textureId);
        it.color = Color{1, 1, 1, tx->color.a} * tx->stateTint;
        PlaceQuad(it, m, ts, size.x, size.y, rt ? rt->pivot : Vec2{0.5f, 0.5f});
        pending.push_back({tx->sortingOrder, o.position().z, seq++, std::move(it)});
      }
    }
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      return a.seq < b.seq;
    });
    for (auto& p : pending) out.items.push_back(std::move(p.item));
  }

  // Screen space: every canvas over the world.
  nodes_.clear();
  CollectUi(lists, nodes_);
  ToScreen cs{1.0f, {kScreenWidth * 0.5f, kScreenHeight * 0.5f}};
  for (const UiNode& n : nodes_) {
    GameObject& o = *n.object;
    RectTransform* rt = n.entry->rect;
    if (!rt || n.entry->graphicsBegin == n.entry->graphicsEnd) continue;
    Affine m = o.WorldMatrix();
    for (std::size_t g = n.entry->graphicsBegin; g < n.entry->graphicsEnd; ++g) {
      const FrameLists::UiGraphic& graphic = lists.graphics[g];
      if (UiImage* img = graphic.image) {
        Color col = img->color * img->stateTint;
        if (col.a <= 0.0f) continue;
        DrawItem it;
        it.color = col;
        float w = rt->size.x, h = rt->size.y;
        Vec2 pivot = rt->pivot;
        if (img->sprite && !img->sprite->empty()) {
          it.image = img->sprite->image();
          it.textureId = img->sprite->id;
          if (img->preserveAspect) {
            float sa = float(it.image->width) / float(it.image->height);
            if (w / h > sa)
              w = h * sa;
            else
              h = w / sa;
          }
        }
        float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
        if (fill <= 0.0f) continue;
        if (fill < 1.0f) {
          if (it.image) it.srcW = std::max(1, int(std::round(it.image->width * fill)));
          // Keep the left edge where it was.
          float fullLeft = -pivot.x * w;
          w *= fill;
          pivot.x = -fullLeft / w;
        }
        PlaceQuad(it, m, cs, w, h, pivot);
        ApplyClip(it, n);
        out.items.push_back(std::move(it));
      } else if (Text* tx = graphic.text) {
        if (tx->text.empty() || tx->color.a <= 0) continue;
        int w = int(std::ceil(rt->size.x * m.ScaleX() * detail_)),
            h = int(std::ceil(rt->size.y * m.ScaleY() * detail_));
        if (w <= 0 || h <= 0) continue;
        DrawItem it;
        it.image = TextImage(*tx, m.ScaleY() * detail_, w, h, it.textureId);
        it.color = Color{1, 1, 1, tx->color.a} * tx->stateTint;
        PlaceQuad(it, m, cs, rt->size.x, rt->size.y, rt->pivot);
        ApplyClip(it, n);
        out.items.push_back(std::move(it));
      }
    }
  }

  // Texts not shown for a while are dropped.
  if (frame_ % 120 == 0) std::erase_if(texts_, [&](auto& kv) { return frame_ - kv.second.lastFrame > 120; });

  std::uint64_t h = 0xcbf29ce484222325ull;
  MixF(h, out.background.r), MixF(h, out.background.g), MixF(h, out.background.b);
  for (auto& it : out.items) {
    Mix(h, it.textureId);
    Mix(h, std::uint64_t(it.srcW));
    MixF(h, it.center.x), MixF(h, it.center.y), MixF(h, it.width), MixF(h, it.height), MixF(h, it.angleDeg);
    MixF(h, it.color.r), MixF(h, it.color.g), MixF(h, it.color.b), MixF(h, it.color.a);
    Mix(h, std::uint64_t(it.flipX) | std::uint64_t(it.flipY) << 1 | std::uint64_t(it.clipped) << 2);
    Mix(h, std::uint64_t(std::uint32_t(it.clipX)) << 32 | std::uint32_t(it.clipY));
    Mix(h, std::uint64_t(std::uint32_t(it.clipW)) << 32 | std::uint32_t(it.clipH));
  }
  out.hash = h;
}

}  // namespace engine
