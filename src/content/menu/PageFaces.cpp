#include "content/menu/PageFaces.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "content/art/Canvas.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuLayout.h"
#include "engine/DrawingDetail.h"

namespace content::menu {

std::vector<Layer> PageLayers(int page) {
  const engine::Vec2 size = kPageSize;
  std::vector<Layer> layers = {
      {"Shadow", {0, -4}, {size.x * 700 / 640, size.y * 970 / 910}, kCardShadowPath},
      {"Card", {0, 0}, size, PageCardPath(page)},
  };
  switch (page) {
    case 0:
      layers.push_back({"ChipFan", {0, 22}, {164, 134}, kChipFanPath});
      break;
    case 1:
      layers.push_back({"CardFan", {0, 24}, {164, 146}, kCardFanPath});
      layers.push_back({"Bolt", {60, -42}, {52, 52}, kBoltPath});
      break;
    default:
      layers.push_back({"FeltLeft", {-44, 22}, {84, 118}, PageFeltPath(0), 14});
      layers.push_back({"FeltRight", {44, 22}, {84, 118}, PageFeltPath(2), -14});
      layers.push_back({"FeltMiddle", {0, 30}, {92, 129}, PageFeltPath(1)});
      break;
  }
  layers.push_back({"Sparkles", {0, 0}, {size.x * 600 / 640, size.y * 860 / 910}, kSparklesPath});
  return layers;
}

std::vector<Layer> TableLayers(int item) {
  const engine::Vec2 size = kTableSize;
  return {{"Shadow", {0, -4}, {size.x * 700 / 660, size.y * 1030 / 990}, kCardShadowPath},
          {"Card", {0, 0}, size, TableCardPath(item)},
          {"Shine", {0, 0}, size, kTableShinePath}};
}

FacePlace PlaceFace(const std::vector<Layer>& layers, engine::Vec2 itemSize, engine::Vec2 cardPixels) {
  const double px = cardPixels.x / itemSize.x, py = cardPixels.y / itemSize.y;
  // The layers' reach, pixels from the item's top-left corner, widened to
  // whole pixels so that the card keeps its own pixel grid.
  double x0 = 0, y0 = 0, x1 = cardPixels.x, y1 = cardPixels.y;
  for (const Layer& l : layers) {
    const double a = std::abs(l.angle) * M_PI / 180.0;
    const double hw = (l.size.x * std::cos(a) + l.size.y * std::sin(a)) * 0.5,
                 hh = (l.size.x * std::sin(a) + l.size.y * std::cos(a)) * 0.5;
    const double cx = (l.at.x + itemSize.x * 0.5) * px, cy = (itemSize.y * 0.5 - l.at.y) * py;
    x0 = std::min(x0, cx - hw * px), x1 = std::max(x1, cx + hw * px);
    y0 = std::min(y0, cy - hh * py), y1 = std::max(y1, cy + hh * py);
  }
  const int left = int(std::floor(x0)), top = int(std::floor(y0));
  FacePlace f;
  f.left = left, f.top = top;
  f.width = int(std::ceil(x1)) - left;
  f.height = int(std::ceil(y1)) - top;
  f.size = {float(f.width / px), float(f.height / py)};
  f.at = {float((left + f.width * 0.5) / px - itemSize.x * 0.5),
          float(itemSize.y * 0.5 - (top + f.height * 0.5) / py)};
  return f;
}

std::string PageFacePath(int page) { return "Textures/Menu/PageFace" + std::to_string(page); }
std::string TableFacePath(int item) { return "Textures/Menu/TableFace" + std::to_string(item); }

namespace {

// Paints the layers as the compositor lays them over one another, each
// stretched over its rectangle with the same bilinear filter.
engine::Image DrawFace(const std::vector<Layer>& layers, engine::Vec2 itemSize,
                       const std::function<engine::Image(const std::string&)>& draw) {
  // The layers are drawn side by side: a face is ready when its slowest
  // layer is, not after the sum of them. The card, which sets the face's
  // pixel grid, is drawn here meanwhile.
  std::vector<std::future<engine::Image>> others(layers.size());
  const float detail = engine::DrawingDetail();  // the thread's own: each helper is told
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (i != 1)
      others[i] = std::async(std::launch::async, [&draw, &layers, i, detail] {
        engine::DrawingDetailScope scope(detail);
        return draw(layers[i].sprite);
      });
  const engine::Image card = draw(layers[1].sprite);
  const engine::Vec2 cardPixels{float(art::NominalWidth(card)), float(art::NominalHeight(card))};
  const FacePlace f = PlaceFace(layers, itemSize, cardPixels);
  const double px = cardPixels.x / itemSize.x, py = cardPixels.y / itemSize.y;
  // The item's top-left corner on the face.
  const double ox = -f.left, oy = -f.top;
  art::Canvas canvas(f.width, f.height);
  cairo_t* cr = canvas.cr();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const Layer& l = layers[i];
    const engine::Image image = i == 1 ? card : others[i].get();
    if (image.empty()) continue;
    cairo_surface_t* s = art::WrapImage(image);
    cairo_save(cr);
    cairo_translate(cr, ox + (l.at.x + itemSize.x * 0.5) * px, oy + (itemSize.y * 0.5 - l.at.y) * py);
    cairo_rotate(cr, -l.angle * M_PI / 180.0);
    const double iw = art::NominalWidth(image), ih = art::NominalHeight(image);
    cairo_scale(cr, l.size.x * px / iw, l.size.y * py / ih);
    cairo_set_source_surface(cr, s, -iw * 0.5, -ih * 0.5);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    if (l.angle == 0) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, -iw * 0.5, -ih * 0.5, iw, ih);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
  return canvas.Finish();
}

}  // namespace

namespace {

// Layer pictures shared by several faces (the shadow is under nine) are
// drawn once, kept until the last face that holds them is made, whichever
// thread makes it.
class SharedLayers {
 public:
  explicit SharedLayers(std::function<engine::Image(const std::string&)> draw) : draw_(std::move(draw)) {}
  void Expect(const std::string& path) { ++made_[path].uses; }
  engine::Image Take(const std::string& path) {
    std::unique_lock<std::mutex> hold(lock_);
    auto found = made_.find(path);
    if (found == made_.end() || found->second.uses <= 1) {
      if (found != made_.end() && found->second.drawn) {
        engine::Image last = std::move(found->second.image);
        made_.erase(found);
        return last;
      }
      if (found != made_.end()) made_.erase(found);
      hold.unlock();
      return draw_(path);
    }
    Made& m = found->second;
    if (!m.drawn) {
      // Drawn under the lock: another face waiting for it would draw it again.
      m.image = draw_(path);
      m.drawn = true;
    }
    --m.uses;
    return m.image;
  }

 private:
  struct Made {
    int uses = 0;
    bool drawn = false;
    engine::Image image;
  };
  std::function<engine::Image(const std::string&)> draw_;
  std::mutex lock_;
  std::unordered_map<std::string, Made> made_;
};

}  // namespace

void RegisterFaces(engine::Resources& resources,
                   const std::function<engine::Image(const std::string& path)>& draw) {
  auto shared = std::make_shared<SharedLayers>(draw);
  auto take = [shared](const std::string& path) { return shared->Take(path); };
  for (int p = 0; p < 3; ++p) {
    for (const Layer& l : PageLayers(p)) shared->Expect(l.sprite);
    resources.RegisterSprite(
        PageFacePath(p), [p, take] { return DrawFace(PageLayers(p), kPageSize, take); }, 1.0f);
  }
  for (int t = 0; t < 6; ++t) {
    for (const Layer& l : TableLayers(t)) shared->Expect(l.sprite);
    resources.RegisterSprite(
        TableFacePath(t), [t, take] { return DrawFace(TableLayers(t), kTableSize, take); }, 1.0f);
  }
}

}  // namespace content::menu
