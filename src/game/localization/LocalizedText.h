// The scene components that put a stored text into their object's text
// element once, when the object starts, and then remove themselves.
// LocalizedUIText serves interface texts, LocalizedTextMesh texts in the
// table's world; both fill the engine's one text element.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/ui/Ui.h"
#include "game/localization/TextType.h"

namespace game {

// Sets the element's text from textName/textType, or from the object's
// name when textName is empty. False, with the text left as it was, when
// there is no element, no key or no text.
bool LoadElementText(engine::Text* element, const std::string& textName, TextType textType);

template <class D>
class LocalizedTextBase : public engine::Component<D> {
 public:
  LocalizedTextBase() = default;
  LocalizedTextBase(std::string name, TextType type) : textName(std::move(name)), textType(type) {}

  std::string textName;
  TextType textType = TextType::NORMAL;

  void Start() override {
    LoadElementText(this->gameObject()->template GetComponent<engine::Text>(), textName, textType);
    this->world().Destroy(this);
  }
};

class LocalizedUIText : public LocalizedTextBase<LocalizedUIText> {
  using LocalizedTextBase::LocalizedTextBase;
};

class LocalizedTextMesh : public LocalizedTextBase<LocalizedTextMesh> {
  using LocalizedTextBase::LocalizedTextBase;
};

}  // namespace game
