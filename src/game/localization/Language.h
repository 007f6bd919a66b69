// Shows one of two sets of language-specific scene objects: the Turkish set
// on a Turkish run, the English set on any other.
#pragma once

#include <vector>

#include "engine/Object.h"

namespace game {

class Language : public engine::Component<Language> {
 public:
  std::vector<engine::Ref<engine::GameObject>> TurkishTexts;
  std::vector<engine::Ref<engine::GameObject>> EnglishTexts;

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game
