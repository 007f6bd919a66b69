// What every frame walks, listed once in hierarchy order: the components
// that update, the sprites and texts drawn in the world, and the UI under
// each canvas. The lists are made again, in one walk of the tree, only when
// the tree has changed since (an object came, went, moved in the hierarchy
// or was switched on or off; a component was added, removed, enabled,
// disabled or started). Settings that change without that (positions,
// colours, sprites, sorting orders, clips) are read from the components
// every frame. Engine-internal: the world, the draw list and the event
// system read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class World;
class GameObject;
class Behaviour;
class SpriteRenderer;
class Text;
class Canvas;
class RectTransform;
class UiImage;

struct FrameLists {
  // Started and enabled components with an Update of their own, on active objects.
  std::vector<Behaviour*> updates;

  // Enabled sprites and texts outside any canvas, on active objects.
  struct WorldDraw {
    GameObject* object;
    SpriteRenderer* sprite;  // one of the two is set
    Text* text;
    RectTransform* rect;  // the text's, if any
  };
  std::vector<WorldDraw> worldDraws;

  // Every active object under a canvas, canvas by canvas in hierarchy order;
  // each canvas's objects in hierarchy order.
  struct UiEntry {
    GameObject* object;
    int clipFrom;  // the nearest mask above it (an index in `ui`), or -1
    bool mask;     // its own rectangle clips what is below it
    RectTransform* rect;
    std::size_t graphicsBegin, graphicsEnd;  // its enabled images and texts in `graphics`
  };
  struct UiGraphic {
    UiImage* image;  // one of the two is set
    Text* text;
  };
  struct UiCanvas {
    Canvas* canvas;
    std::size_t begin, end;  // its objects in `ui`
  };
  std::vector<UiCanvas> canvases;
  std::vector<UiEntry> ui;
  std::vector<UiGraphic> graphics;

  // The tree version the lists were made at.
  std::uint64_t version = ~std::uint64_t(0);

  void Rebuild(const World& world, std::uint64_t treeVersion);

 private:
  static std::uint8_t KindsOf(const Behaviour& c);
  void Walk(GameObject& o, bool underCanvas, int clipFrom, bool inUi);
};

}  // namespace engine
