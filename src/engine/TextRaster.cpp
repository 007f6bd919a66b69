/*
 * Draws a styled text into a new picture, with small sprites set inline. The text's own tags are
 * first turned into Pango markup, where each sprite tag becomes a marker character. The markup is
 * then laid out, again and again at different sizes when best fit is on, and each layout pass
 * notes the markers' byte positions. Once the size is settled, outline, fill and sprites are
 * painted in that order, the sprites at the places the final layout gave their markers.
 */
#include "engine/TextRaster.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kObjectReplacement = "\xEF\xBF\xBC";  // U+FFFC marks an inline sprite

// Works byte by byte: the five escaped characters are ASCII, so the bytes of a multi-byte UTF-8
// character pass through unchanged.
void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '\'':
      out += "&apos;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
  }
}

bool ValidColor(std::string_view hex) {
  if (hex.size() != 7 && hex.size() != 9) return false;
  if (hex[0] != '#') return false;
  return std::all_of(hex.begin() + 1, hex.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// A tag that is unknown or malformed is not dropped: its '<' is escaped and the rest follows as
// plain text, so "<x>" shows as written. Spans still open at the end are closed, since Pango
// rejects unbalanced markup.
std::string RichTextToMarkup(const std::string& s, bool rich) {
  std::string out;
  std::vector<std::string> open;  // closing tags of open spans
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (rich && s[i] == '<') {
      std::size_t end = s.find('>', i);
      if (end != std::string::npos) {
        std::string tag = s.substr(i + 1, end - i - 1);
        bool handled = true;
        if (tag == "b" || tag == "i") {
          out += "<" + tag + ">";
          open.push_back("</" + tag + ">");
        } else if ((tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") && !open.empty()) {
          // Whatever its name, a closing tag ends the innermost open span, which keeps the markup
          // nested: in "<b><size=20>x</b>" the "</b>" closes the size.
          out += open.back();
          open.pop_back();
        } else if (tag.rfind("color=", 0) == 0 && ValidColor(tag.substr(6))) {
          std::string hex = tag.substr(6);
          out += "<span foreground=\"" + hex.substr(0, 7) + "\"";
          // The last two hex digits become a whole percentage: "80" is 128, and 128 * 100 / 255
          // gives 50%.
          if (hex.size() == 9)
            out += " alpha=\"" + std::to_string(std::stoi(hex.substr(7), nullptr, 16) * 100 / 255) + "%\"";
          out += ">";
          open.push_back("</span>");
        } else if (tag.rfind("size=", 0) == 0 && tag.size() > 5 &&
                   std::all_of(tag.begin() + 5, tag.end(),
                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
                   tag.size() < 10) {
          // Markup sizes count in 1024ths of a point. The length check above allows four digits at
          // most, so the product stays within an int.
          out += "<span font_size=\"" + std::to_string(std::stoi(tag.substr(5)) * 1024) + "\">";
          open.push_back("</span>");
        } else if (tag.rfind("sprite=", 0) == 0 && tag.size() > 7 && tag.size() < 12 &&
                   std::all_of(tag.begin() + 7, tag.end(),
                               [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
          out += kObjectReplacement;
        } else {
          handled = false;
        }
        if (handled) {
          i = end;
          continue;
        }
      }
    }
    AppendEscaped(out, s[i]);
  }
  while (!open.empty()) {
    out += open.back();
    open.pop_back();
  }
  return out;
}

namespace {

// Indices of the inline sprites, in order of their markers in the plain text.
std::vector<int> SpriteIndices(const std::string& rich) {
  std::vector<int> out;
  for (std::size_t i = 0; (i = rich.find("<sprite=", i)) != std::string::npos; ++i) {
    std::size_t end = rich.find('>', i);
    if (end == std::string::npos) break;
    try {
      out.push_back(std::stoi(rich.substr(i + 8, end - i - 8)));
    } catch (...) {
      out.push_back(-1);
    }
  }
  return out;
}

struct Layout {
  PangoLayout* layout = nullptr;
  std::vector<int> markerBytes;
};

// Sets up the whole layout for one size. It can be called repeatedly on the same layout, as the
// best-fit search does; the markers are collected afresh, and text whose markup fails to parse is
// shown raw.
void Configure(PangoLayout* layout, const TextStyle& st, float size, int w, const std::string& markup,
               std::vector<int>& markers) {
  PangoFontDescription* fd = pango_font_description_from_string(st.font.c_str());
  pango_font_description_set_absolute_size(fd, double(size) * PANGO_SCALE);
  pango_font_description_set_weight(fd, st.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  if (st.wrap) {
    pango_layout_set_width(layout, w * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  } else {
    // Without a width Pango aligns lines only against each other, so RasterizeText places the
    // block itself.
    pango_layout_set_width(layout, -1);
  }
  pango_layout_set_alignment(layout, st.halign == 0   ? PANGO_ALIGN_LEFT
                                     : st.halign == 1 ? PANGO_ALIGN_CENTER
                                                      : PANGO_ALIGN_RIGHT);

  PangoAttrList* attrs = nullptr;
  char* plain = nullptr;
  GError* err = nullptr;
  if (pango_parse_markup(markup.c_str(), -1, 0, &attrs, &plain, nullptr, &err)) {
    std::string text = plain;
    markers.clear();
    for (std::size_t i = 0; (i = text.find(kObjectReplacement, i)) != std::string::npos; i += 3) {
      markers.push_back(int(i));
      int px = int(size * PANGO_SCALE);
      // Reserves a box for the sprite in place of the marker's glyph, measured from the baseline.
      // At size 40 it is 42 wide and 40 high, with 34 above the baseline and 6 below.
      PangoRectangle rect{0, -int(px * 0.85), int(px * 1.05), px};
      PangoAttribute* a = pango_attr_shape_new(&rect, &rect);
      a->start_index = guint(i);
      a->end_index = guint(i + 3);
      pango_attr_list_insert(attrs, a);
    }
    pango_layout_set_text(layout, plain, -1);
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    g_free(plain);
  } else {
    if (err) g_error_free(err);
    pango_layout_set_text(layout, st.text.c_str(), -1);
  }
}

}  // namespace

Image RasterizeText(const TextStyle& st, int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  Image img(w, h);
  // Cairo draws straight into the pixels of img, which must therefore outlive the surface.
  cairo_surface_t* surf =
      cairo_image_surface_create_for_data(img.bytes(), CAIRO_FORMAT_ARGB32, w, h, img.stride());
  cairo_t* cr = cairo_create(surf);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  std::string markup = RichTextToMarkup(st.text, st.rich);
  std::vector<int> markers;

  float size = st.bestFit ? st.maxSize : st.size;
  Configure(layout, st, size, w, markup, markers);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  if (st.bestFit) {
    // Wrapped lines are already held to w by the layout, so their logical width is not tested; the
    // ink may overrun by one pixel.
    auto fits = [&] { return logical.height <= h && (st.wrap || logical.width <= w) && ink.width <= w + 1; };
    if (!fits()) {
      // The largest whole size that fits, by halving the interval.
      float lo = st.minSize, hi = size;
      // lo is either the minimum or a size that was seen to fit, and hi is one that did not. From
      // 10 to 40 the gap shrinks 30, 15, 7.5 and so on, and ends after six steps at about 0.47.
      // The minimum itself is not tested, so text too big even for it is clipped.
      for (int it = 0; it < 8 && hi - lo > 0.5f; ++it) {
        float mid = (lo + hi) * 0.5f;
        Configure(layout, st, mid, w, markup, markers);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        if (fits())
          lo = mid;
        else
          hi = mid;
      }
      size = lo;
      // The last size tried may have been too big, so the layout is set again for the chosen one.
      Configure(layout, st, size, w, markup, markers);
      pango_layout_get_pixel_extents(layout, &ink, &logical);
    }
  }

  // A wrapped layout spans the full width and aligns itself, so x stays 0. Otherwise a centred
  // text 120 wide in a picture of 200 starts at 40. Text larger than the picture gets a negative
  // offset when centred and is cut on both sides.
  double x = 0;
  if (!st.wrap) x = st.halign == 0 ? 0 : st.halign == 1 ? (w - logical.width) * 0.5 : w - logical.width;
  x -= st.wrap ? 0 : logical.x;
  double y = st.valign == 0 ? 0 : st.valign == 1 ? (h - logical.height) * 0.5 : h - logical.height;
  y -= logical.y;
  cairo_move_to(cr, x, y);
  if (st.outline) {
    pango_cairo_layout_path(cr, layout);
    cairo_set_source_rgba(cr, st.outlineColor.r, st.outlineColor.g, st.outlineColor.b, st.outlineColor.a);
    // The stroke straddles the glyph edges and the fill then covers its inner half: at size 40 it
    // is 4.8 wide, and about 2.4 shows outside.
    cairo_set_line_width(cr, std::max(2.0, size * 0.12));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Stroking clears the path and the current point, so the position is set again for the fill.
    cairo_move_to(cr, x, y);
  }
  cairo_set_source_rgba(cr, st.color.r, st.color.g, st.color.b, 1.0);
  pango_cairo_show_layout(cr, layout);

  // Inline sprites go where their markers were laid out.
  std::vector<int> indices = SpriteIndices(st.text);
  for (std::size_t m = 0; m < markers.size(); ++m) {
    // The first marker takes the first index, and so on; a sprite that is absent or empty leaves
    // its reserved gap blank.
    int index = m < indices.size() ? indices[m] : -1;
    if (index < 0 || index >= int(st.inlineSprites.size()) || !st.inlineSprites[std::size_t(index)] ||
        st.inlineSprites[std::size_t(index)]->empty())
      continue;
    // Held until the sprite is painted, because the cairo surface below reads these pixels without
    // copying them.
    const ImagePtr held = st.inlineSprites[std::size_t(index)]->image();
    const Image& si = *held;
    PangoRectangle pos;
    pango_layout_index_to_pos(layout, markers[m], &pos);
    double px = x + pos.x / double(PANGO_SCALE), py = y + pos.y / double(PANGO_SCALE);
    double ph = pos.height / double(PANGO_SCALE), pw = pos.width / double(PANGO_SCALE);
    double box = std::min(ph, pw) * 0.95;
    cairo_surface_t* ss = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(si.pixels.data())), CAIRO_FORMAT_ARGB32,
        si.width, si.height, si.width * 4);
    cairo_save(cr);
    // Fits the longer side to the box and keeps the proportions: with a box of 38, a 100 x 50
    // picture is drawn 38 x 19, centred in the reserved space.
    double scale = box / std::max(si.width, si.height);
    cairo_translate(cr, px + (pw - si.width * scale) * 0.5, py + (ph - si.height * scale) * 0.5);
    cairo_scale(cr, scale, scale);
    // The source is anchored in the coordinates in force now, so the translation and scaling must
    // come first.
    cairo_set_source_surface(cr, ss, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(ss);
  }

  g_object_unref(layout);
  cairo_destroy(cr);
  // Pending drawing must reach img before it is returned.
  cairo_surface_flush(surf);
  cairo_surface_destroy(surf);
  return img;
}

}  // namespace engine
