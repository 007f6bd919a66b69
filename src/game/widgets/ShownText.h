// A text element that shows a value (the balance, the bet, a hand's score):
// the value is formatted, and the element's text set, only when the value
// changes. A frame on which nothing changed costs one comparison, and no
// number formatting runs for nothing.
//
//   ShownText<double> balance;                                  // in the controller
//   balance.Show(chipText.get(), profile.chips, [&](double v) { return culture.FormatN0(v); });
//
// Formats again, too, when it is handed another element (a copied scene) or
// when something else has written the element since: what the element shows
// is always the value last passed to Show.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/ui/Ui.h"

namespace game {

template <class Value>
class ShownText {
 public:
  // Shows `value` on `element`; nothing happens without an element.
  // `format(value)` returns the text and is called only when needed.
  template <class Format>
  void Show(engine::Text* element, const Value& value, Format&& format) {
    if (!element) return;
    if (element == element_ && value_ && *value_ == value && element->text == shown_) return;
    shown_ = std::forward<Format>(format)(value);
    element->text = shown_;
    element_ = element;
    value_ = value;
  }

  // The next Show formats again, whatever it is given.
  void Forget() {
    value_.reset();
    element_ = nullptr;
  }

 private:
  std::optional<Value> value_;
  const engine::Text* element_ = nullptr;
  std::string shown_;
};

}  // namespace game
