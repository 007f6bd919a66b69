// The UI toolkit: a screen-space canvas on the 1080 x 1920 reference (canvas
// units are reference pixels, origin at the centre, y up), rectangles,
// images, texts, buttons, toggles and scroll views.
//
// Texts also work outside a canvas (in world space, as labels on the table):
// then their rectangle is in world units.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Colored.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

// Marks the root of a UI tree drawn over the world. Higher orders draw later.
class Canvas : public Component<Canvas> {
 public:
  int sortingOrder = 0;
};

// The size of a UI element around its object's position.
class RectTransform : public Component<RectTransform> {
 public:
  RectTransform() = default;
  explicit RectTransform(Vec2 s, Vec2 p = {0.5f, 0.5f}) : size(s), pivot(p) {}
  Vec2 size{100.0f, 100.0f};
  Vec2 pivot{0.5f, 0.5f};  // fraction of the size from the lower-left corner

  // The local rectangle, relative to the object's position.
  Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  // Whether a point in the canvas (or world) space of the object lies inside.
  bool Contains(Vec2 point) const;
};

// Something drawn in the UI that can receive touches.
class Graphic : public Colored {
 public:
  bool raycastTarget = true;
  Color stateTint{1, 1, 1, 1};  // set by buttons for their pressed and disabled looks
};

class UiImage : public Component<UiImage>, public Graphic {
 public:
  UiImage() = default;
  explicit UiImage(Sprite s, Color c = {}) : sprite(std::move(s)) { color = c; }
  Sprite sprite;  // empty: a plain rectangle of `color`
  bool preserveAspect = false;
  float fillAmount = 1.0f;  // horizontal fill from the left, 0..1
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Component<Text>, public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 40.0f;  // pixels (canvas) or world units (world)
  bool bold = false;
  std::string font = "DejaVu Sans";
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  // Best fit: the largest size from maxSize down to minSize at which the text fits its rectangle.
  bool bestFit = false;
  float minSize = 10.0f;
  float maxSize = 40.0f;
  // Rich text: <b>, <i>, <color=#RRGGBB>, <size=N> and <sprite=N> (an inline
  // picture from `inlineSprites`).
  bool richText = true;
  std::vector<Sprite> inlineSprites;
  // A soft dark outline keeps light text readable on busy backgrounds.
  bool outline = false;
  Color outlineColor{0, 0, 0, 0.6f};
  int sortingOrder = 0;  // for texts in world space, as a sprite's

  // The canvas this text is drawn on, or nullptr in world space.
  Canvas* GetComponentInParentCanvas() const { return gameObject()->GetComponentInParent<Canvas>(); }
};

class Selectable {
 public:
  Selectable() = default;
  // A copy looks its graphics up anew.
  Selectable(const Selectable& o)
      : interactable(o.interactable),
        pressedTint(o.pressedTint),
        disabledTint(o.disabledTint),
        pressed(o.pressed) {}
  virtual ~Selectable() = default;
  bool interactable = true;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.6f, 0.6f, 0.6f, 0.55f};
  bool pressed = false;  // set by the event system while a finger holds it
  // Tints the object's graphics for the current state; once a frame.
  void UpdateLook(GameObject& self);

 private:
  // The object's graphics, found again only when the world's tree has changed.
  std::vector<Graphic*> graphics_;
  std::uint64_t graphicsTree_ = ~std::uint64_t(0);
};

class Button : public Component<Button>, public Selectable {
 public:
  std::vector<std::function<void()>> onClick;
  void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
  void Click();
  // How many clicks it has had (tests read it).
  int clickCount() const { return clicks_; }
  void Update() override { UpdateLook(*gameObject()); }

 private:
  int clicks_ = 0;
};

class Toggle : public Component<Toggle>, public Selectable {
 public:
  Ref<GameObject> graphic;  // shown while on
  std::vector<std::function<void(bool)>> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on, bool notify = true);
  void Click() { SetIsOn(!isOn_); }
  void OnEnable() override { ShowGraphic(); }
  void Update() override { UpdateLook(*gameObject()); }
  void OnCloned(const CloneMap& map) override { map.Remap(graphic); }

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

// Clips the drawing of its children to its rectangle.
class RectMask : public Component<RectMask> {};

struct DragEvent {
  Vec2 position;  // in the scroll view's canvas space
  Vec2 delta;
};

// A draggable view of a larger content object, with inertia.
class ScrollView : public Component<ScrollView> {
 public:
  Ref<GameObject> content;  // child whose position scrolls; needs a RectTransform
  bool horizontal = true;
  bool vertical = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float elasticity = 0.1f;          // seconds to spring back inside the bounds
  Vec2 velocity;

  std::vector<std::function<void(const DragEvent&)>> onBeginDrag, onDrag, onEndDrag;
  std::vector<std::function<void(Vec2)>> onValueChanged;

  // 0..1 across the scrollable range (x: left to right, y: bottom to top).
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity = {}; }

  void Update() override;
  void OnCloned(const CloneMap& map) override { map.Remap(content); }

 private:
  friend class EventSystem;  // drags arrive from touches only
  void BeginDrag(Vec2 pos);
  void Drag(Vec2 pos, Vec2 delta);
  void EndDrag(Vec2 pos);
  // How far the content may move (content position range) on each axis.
  void Range(Vec2& min, Vec2& max) const;
  void Notify();
  bool dragging_ = false;
  Vec2 dragStartContent_;
  Vec2 dragStartPointer_;
  Vec2 lastPointer_;
  Vec2 lastNotified_{1e9f, 1e9f};
};

}  // namespace engine
