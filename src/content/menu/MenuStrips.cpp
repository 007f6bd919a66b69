// The menu's two paged strips: the three pages and the six themed tables.
#include <string>

#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/Widgets.h"
#include "content/menu/MenuArt.h"
#include "content/menu/MenuLayout.h"
#include "content/menu/MenuParts.h"
#include "content/menu/PageFaces.h"
#include "game/menu/rules/ThemedTables.h"
#include "game/widgets/extensions/HorizontalScrollSnap.h"

namespace content::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;
using game::MenuController;
using game::ui::extensions::HorizontalScrollSnap;

// The overlay's alpha on an item that is not centred.
constexpr float kDarkAlpha = 0.698f;
// The pictures of a page's card and of a table's, as drawn.
constexpr Vec2 kCardPixels{640, 910};
constexpr Vec2 kTablePixels{660, 990};

struct Strip {
  GameObject* view;
  GameObject* content;
  HorizontalScrollSnap* snap;
};

// A view drawn `scale` times larger than its layout, in the middle of the
// screen at `y`, whose content shows its first page in the middle at
// content x = `first` (the first item's boundary).
Strip ScaledStrip(World& world, const std::string& name, GameObject* parent, float y, float scale, Vec2 size,
                  float first, int pageStep) {
  auto* view = world.CreateObject(name, parent);
  // The view's rectangle lies `first` units right of its origin; the origin
  // is moved as far left, so the rectangle stays in the middle of the screen.
  view->localPosition = {-first * scale, y, 0};
  view->localScale = {scale, scale, 1};
  view->AddComponent<engine::RectTransform>(size, Vec2{(size.x * 0.5f - first) / size.x, 0.5f});
  // Invisible, but it takes the drags that start between the items.
  view->AddComponent<engine::UiImage>(engine::Sprite{}, engine::Color{0, 0, 0, 0});
  auto* content = kit::UiObject(world, "Content", view, {0, 0}, {size.x, size.y});
  auto* scroll = view->AddComponent<engine::ScrollView>();
  scroll->content = content->ref();
  scroll->inertia = false;
  auto* snap = view->AddComponent<HorizontalScrollSnap>();
  snap->PageStep = pageStep;
  return {view, content, snap};
}

// A light under a strip item: the unlit lamp, and over it the lit one (returned, hidden).
GameObject* Lamp(World& world, GameObject* parent, const std::string& name, float x) {
  auto* base = kit::Picture(world, name + "Base", parent, {x, 0}, {56, 56}, kLampOffPath)->gameObject();
  auto* lit = kit::Picture(world, name, base, {0, 0}, {56, 56}, kLampOnPath)->gameObject();
  lit->SetActive(false);
  return lit;
}

// A picture on a strip item (decorations take no touch).
GameObject* Part(World& world, GameObject* item, const std::string& name, Vec2 at, Vec2 size,
                 const std::string& sprite, float angle = 0) {
  auto* o = kit::Picture(world, name, item, at, size, sprite)->gameObject();
  o->localEulerAngles.z = angle;
  return o;
}

// The invisible button over a page, which takes its taps.
engine::Button* HitArea(World& world, GameObject* item, const std::string& name, Vec2 size) {
  auto* o = kit::UiObject(world, name, item, {0, 0}, size);
  o->AddComponent<engine::UiImage>(engine::Sprite{}, engine::Color{0, 0, 0, 0});
  return o->AddComponent<engine::Button>();
}

GameObject* Overlay(World& world, GameObject* item, Vec2 size, const char* sprite) {
  return kit::Picture(world, "Overlay", item, {0, 0}, size, sprite, {1, 1, 1, kDarkAlpha})->gameObject();
}

// The item's still layers as one picture, its face, at child 0; the other
// layers keep their places as empty children, so that the overlay and the
// button stay at the child numbers the controllers read.
void Face(World& world, GameObject* item, const std::vector<Layer>& layers, Vec2 size, Vec2 cardPixels,
          const std::string& face) {
  const FacePlace f = PlaceFace(layers, size, cardPixels);
  Part(world, item, "Face", f.at, f.size, face);
  for (std::size_t i = 1; i < layers.size(); ++i) {
    auto* slot = kit::UiObject(world, layers[i].name, item, layers[i].at, layers[i].size);
    slot->localEulerAngles.z = layers[i].angle;
  }
}

// A page of the menu strip: its face, the overlay and the button over it.
GameObject* Page(World& world, GameObject* content, int page, MenuController& menu) {
  const Vec2 size = kPageSize;
  // Laid out as the paging control lays the pages out, so that the pages
  // stand in their places from the very first frame.
  auto* item =
      kit::UiObject(world, "Page" + std::to_string(page), content, {float(kPageStep * page), 0}, size);
  Face(world, item, PageLayers(page), size, kCardPixels, PageFacePath(page));
  Overlay(world, item, size, kCardShadePath);
  static constexpr const char* kButtons[3] = {"DealsButton", "QuickPlayButton", "ThemedTablesButton"};
  auto* button = HitArea(world, item, kButtons[page], size);
  // The first page finds the player a table, as the third does.
  button->AddListener(kit::Calls(menu, page == 1 ? &MenuController::StartGame : &MenuController::OpenTables));
  return item;
}

}  // namespace

TablesStrip BuildTablesStrip(World& world, GameObject* parent, int overlayChild) {
  TablesStrip out{};
  out.group = kit::UiObject(world, "TablesPages", parent, {0, 0}, {1080, 1920});
  Strip strip = ScaledStrip(world, "TablesView", out.group, kStripY, kTableViewScale, kTableViewSize, 750.0f,
                            kTableStep);
  strip.snap->tables = true;
  out.content = strip.content;
  const Vec2 size = kTableSize;
  for (int i = 0; i < MenuController::kTables; ++i) {
    auto* item = kit::UiObject(world, "Table" + std::to_string(i + 1), strip.content,
                               {float(kTableStep * i), 0}, size);
    // The overlay stands at the child number the strip's controller reads:
    // 3 under the menu (after a shadow, the table and its shine), 1 on a
    // strip of its own (after the table, the shine over it).
    const bool shadowed = overlayChild >= 3;
    if (shadowed) {
      Face(world, item, TableLayers(i), size, kTablePixels, TableFacePath(i));
      // Taps on the table press its button.
      item->GetChild(1)->AddComponent<engine::UiImage>(engine::Sprite{}, engine::Color{0, 0, 0, 0});
    } else {
      auto* card = Part(world, item, "Card", {0, 0}, size, TableCardPath(i));
      card->GetComponent<engine::UiImage>()->raycastTarget = true;  // taps on the table press its button
    }
    Overlay(world, item, size, kTableShadePath);
    if (!shadowed) Part(world, item, "Shine", {0, 0}, size, kTableShinePath);
    auto* button = item->AddComponent<engine::Button>();
    button->interactable = false;
    item->localScale = {1.15f, 1.15f, 1};
    out.items[std::size_t(i)] = item;
  }
  auto* lights = kit::UiObject(world, "Lights", out.group, {0, kLightsY}, {600, 60});
  for (int i = 0; i < MenuController::kTables; ++i)
    out.lights[std::size_t(i)] =
        Lamp(world, lights, "Light" + std::to_string(i + 1), (float(i) - 2.5f) * kLightStep);
  return out;
}

void BuildMenuPages(World& world, GameObject* canvas, MenuController& menu) {
  auto* group = kit::UiObject(world, "MenuPages", canvas, {0, 0}, {1080, 1920});
  Strip strip =
      ScaledStrip(world, "PagesView", group, kStripY, kPageViewScale, kPageViewSize, 250.0f, kPageStep);
  // The menu opens on quick play.
  strip.snap->StartingScreen = 1;
  strip.content->localPosition.x = 250.0f - float(kPageStep);
  menu.scrollView = strip.content;
  for (int p = 0; p < MenuController::kPages; ++p)
    menu.sliders[std::size_t(p)] = Page(world, strip.content, p, menu);
  auto* lights = kit::UiObject(world, "Lights", group, {0, kLightsY}, {300, 60});
  for (int p = 0; p < MenuController::kPages; ++p)
    menu.ballLight[std::size_t(p)] =
        Lamp(world, lights, "ballLight" + std::to_string(p), (float(p) - 1.0f) * kLightStep);

  auto* caption = kit::ValueText(world, "text", canvas, {0, kCaptionY}, kCaptionSize, 60, "", kit::kGold);
  caption->bestFit = true;
  caption->minSize = 30;
  caption->maxSize = 60;
  caption->font = kit::kTitleFont;
  menu.text = caption;
}

}  // namespace content::menu
