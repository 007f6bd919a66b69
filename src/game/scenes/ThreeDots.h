// The animated dots after "loading" texts, on the loading screen and on the
// table's shuffle banner.
#pragma once

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/ui/Ui.h"

namespace game {

class ThreeDots : public engine::Component<ThreeDots> {
 public:
  ThreeDots() {
    Expose("Dots", &ThreeDots::Dots);
    Expose("Sound", &ThreeDots::Sound);
  }

  engine::Ref<engine::AudioSource> ses;
  engine::Ref<engine::Text> text1, text2;
  engine::Ref<engine::UiImage> img1, img2, img3;
  bool shuffle = false;
  // Taken from the profile when the banner starts: may sounds play, and
  // which card design's back the shuffle banner shows (1..4).
  bool soundOn = true;
  int cardDesign = 1;

  void Start() override;
  // Animation events of the shuffle banner.
  void Dots();
  void Sound();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Routine DotSequence(bool both);
};

}  // namespace game
