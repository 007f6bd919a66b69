#include "content/menu/WheelFaces.h"

#include <cairo.h>

#include <cmath>
#include <utility>

#include "content/art/Turn.h"
#include "engine/TextRaster.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"

namespace content::menu {
namespace {

// Stands the face upright under its turning parent; returns the parent's
// turn, clockwise on screen, in degrees.
float StandUpright(engine::GameObject& face) {
  engine::GameObject* parent = face.parent();
  const float z = parent ? parent->localEulerAngles.z : 0.0f;
  face.localEulerAngles.z = -z;
  return -z;
}

void Show(engine::GameObject& face, const std::shared_ptr<engine::Image>& picture) {
  if (auto* image = face.GetComponent<engine::UiImage>()) {
    image->sprite = engine::MakeSprite(picture, {}, 1.0f);
    image->color.a = 1.0f;
  }
}

// The text's own picture, set as the screen sets it (see SceneRenderer), at
// `k` picture pixels per canvas pixel (the wheel's art may be drawn finer).
engine::Image LabelPicture(const engine::Text& t, int w, int h, double k) {
  engine::TextStyle st;
  st.text = t.text;
  st.font = t.font;
  st.size = float(t.fontSize * k);
  st.bold = t.bold;
  st.halign = int(t.alignment) % 3;
  st.valign = int(t.alignment) / 3;
  st.wrap = t.wrap;
  st.rich = t.richText;
  st.bestFit = t.bestFit;
  st.minSize = float(t.minSize * k);
  st.maxSize = float(t.maxSize * k);
  st.outline = t.outline;
  st.outlineColor = t.outlineColor;
  st.color = t.color.WithAlpha(1.0f);
  return engine::RasterizeText(st, w, h);
}

}  // namespace

void WheelFace::OnEnable() { StartCoroutine(Follow()); }

void WheelFace::OnDisable() {
  // Only while the wheel is up does it hold its pictures.
  labelled_.reset();
  half_.reset();
  labels_.clear();
  drawn_ = false;
}

engine::Routine WheelFace::Follow() {
  for (;;) {
    Draw();
    co_await engine::NextFrame{};
  }
}

void WheelFace::WriteLabels() {
  const engine::ImagePtr base = picture ? picture->image() : nullptr;
  if (!base || base->empty()) return;
  labelled_ = std::make_shared<engine::Image>(*base);
  game::Rotate* r = rotate.get();
  engine::GameObject* wheel = gameObject()->parent();
  auto* wheelRect = wheel ? wheel->GetComponent<engine::RectTransform>() : nullptr;
  if (!r || !wheelRect || wheelRect->size.x <= 0) return;
  const double k = base->width / double(wheelRect->size.x);  // picture pixels per canvas pixel
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      labelled_->bytes(), CAIRO_FORMAT_ARGB32, labelled_->width, labelled_->height, labelled_->stride());
  cairo_t* cr = cairo_create(surface);
  for (const engine::Ref<engine::Text>* label :
       {&r->text, &r->text2, &r->text3, &r->text4, &r->text5, &r->text6, &r->text7, &r->text8}) {
    const engine::Text* t = label->get();
    if (!t || t->text.empty()) continue;
    const engine::GameObject& o = *t->gameObject();
    auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const int w = int(std::ceil(rect->size.x * k)), h = int(std::ceil(rect->size.y * k));
    engine::Image text = LabelPicture(*t, w, h, k);
    if (text.empty()) continue;
    cairo_surface_t* ts = cairo_image_surface_create_for_data(text.bytes(), CAIRO_FORMAT_ARGB32, text.width,
                                                              text.height, text.stride());
    cairo_save(cr);
    // Canvas y is up, the picture's down; a label turned anticlockwise on the
    // canvas is turned clockwise in Cairo's terms by minus as much.
    cairo_translate(cr, base->width * 0.5 + o.localPosition.x * k,
                    base->height * 0.5 - o.localPosition.y * k);
    cairo_rotate(cr, -o.localEulerAngles.z * M_PI / 180.0);
    cairo_set_source_surface(cr, ts, -text.width * 0.5, -text.height * 0.5);
    cairo_paint_with_alpha(cr, t->color.a);
    cairo_restore(cr);
    cairo_surface_destroy(ts);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

void WheelFace::Draw() {
  const float angle = StandUpright(*gameObject());
  std::string labels;
  if (game::Rotate* r = rotate.get())
    for (const engine::Ref<engine::Text>* label :
         {&r->text, &r->text2, &r->text3, &r->text4, &r->text5, &r->text6, &r->text7, &r->text8})
      if (const engine::Text* t = label->get()) labels += t->text + '\x1f';
  bool fresh = false;
  if (!labelled_ || labels != labels_) {
    labels_ = std::move(labels);
    WriteLabels();
    fresh = true;
    if (labelled_) {
      // Where its turn is opaque and where it shows, the same at any angle.
      opaqueWithin_ = art::OpaqueRadius(*labelled_);
      solid_ = art::TurnedDiscSolid(labelled_->width, labelled_->height, opaqueWithin_);
      shown_ = art::TurnedDiscShown(labelled_->width, labelled_->height);
      half_.reset();
      if (engine::Image half = art::HalfDisc(*labelled_); !half.empty()) {
        half_ = std::make_shared<engine::Image>(std::move(half));
        halfSolid_ = art::TurnedHalfDiscSolid(labelled_->width, labelled_->height, *half_);
      }
    }
  }
  if (!labelled_) return;
  float step = std::fmod(std::fabs(angle - angle_), 360.0f);
  step = std::min(step, 360.0f - step);
  // Still and drawn smooth: nothing to do. Come to rest after a sharp frame:
  // drawn smooth once more.
  const bool still = drawn_ && step == 0.0f;
  if (still && smooth_ && !fresh) return;
  const bool smooth = step <= kSharpTurnAbove || !drawn_;
  // Turned as it is drawn, straight into the frame: no picture of the turn
  // is kept to be copied again.
  auto turned = std::make_shared<engine::Image>();
  turned->width = labelled_->width;
  turned->height = labelled_->height;
  turned->detail = labelled_->detail;
  // Spinning fast, it is turned at half size and doubled: a quarter of the
  // samples, from a picture a core's own cache holds; its finest detail
  // moves too fast to be seen.
  const bool halved = !smooth && half_;
  turned->solidBoxes = halved ? halfSolid_ : solid_;
  turned->shownBoxes = shown_;
  // The same picture turned further: all of it may change, but nothing
  // outside the disc (its box's corners are not drawn again).
  if (!lineage_) lineage_ = engine::NewPictureId();
  turned->lineage = lineage_;
  turned->version = ++version_;
  turned->changed = shown_;
  if (halved)
    turned->paint = [src = half_, w = turned->width, h = turned->height, angle](
                        int x0, int y0, int x1, int y1, std::uint32_t* out, std::size_t stride) {
      art::TurnHalfDiscBox(*src, w, h, angle, x0, y0, x1, y1, out, stride, true);
    };
  else
    turned->paint = [src = labelled_, angle, smooth](int x0, int y0, int x1, int y1, std::uint32_t* out,
                                                     std::size_t stride) {
      art::TurnDiscBox(*src, angle, smooth, x0, y0, x1, y1, out, stride, true);
    };
  Show(*gameObject(), turned);
  angle_ = angle;
  smooth_ = smooth;
  drawn_ = true;
}

void ShineFace::OnEnable() { StartCoroutine(Follow()); }

void ShineFace::OnDisable() {
  drawn_.reset();  // the ring's table is kept for the next spin: it takes long to make
}

engine::Routine ShineFace::Follow() {
  for (;;) {
    Draw();
    co_await engine::NextFrame{};
  }
}

void ShineFace::Draw() {
  const float angle = StandUpright(*gameObject());
  if (drawn_ && angle == angle_) return;
  if (!shine_) shine_ = std::make_shared<WheelShine>(size);
  std::optional<float> before;
  if (drawn_) {
    before = angle_;
  } else {
    drawn_ = std::make_shared<engine::Image>(size, size);
    drawn_->lineage = engine::NewPictureId();
  }
  // Drawn again only where its rays' edges passed, and the compositor told
  // where: a tenth of the ring is composited again, not all of it.
  shine_->Draw(angle, *drawn_, before, &drawn_->changed);
  ++drawn_->version;
  Show(*gameObject(), drawn_);
  angle_ = angle;
}

}  // namespace content::menu
