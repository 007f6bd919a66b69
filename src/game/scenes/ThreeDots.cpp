/*
 * Start takes one of two paths: a plain loading text begins its dots at once, while a shuffle
 * banner only gets its card backs and waits for the Dots and Sound events.
 */
#include "game/scenes/ThreeDots.h"

#include <string>

#include "engine/World.h"
#include "game/profile/UltimateController.h"
#include "game/resources/ResourcePaths.h"

namespace game {

void ThreeDots::Start() {
  if (auto* profile = UltimateController::Instance()) {
    soundOn = profile->sound;
    cardDesign = profile->currentDeck;
  }
  if (!shuffle) {
    StartCoroutine(DotSequence(false));
    return;
  }
  engine::Sprite back = world().resources.LoadSprite(CardBackSpritePath(cardDesign));
  for (auto* img : {img1.get(), img2.get(), img3.get()})
    if (img) img->sprite = back;
}

void ThreeDots::Dots() { StartCoroutine(DotSequence(true)); }

void ThreeDots::Sound() {
  if (soundOn && ses) ses->Play();
}

engine::Routine ThreeDots::DotSequence(bool both) {
  // Six steps of half a second: the dots run through twice in 3 seconds, then "..." stays.
  static const char* const kSteps[] = {".", "..", "...", ".", "..", "..."};
  for (const char* step : kSteps) {
    co_await engine::WaitForSeconds{0.5f};
    // Looked up again after each wait, since the text may have gone in the meantime.
    if (auto* t = text1.get()) t->text = step;
    if (both)
      if (auto* t = text2.get()) t->text = step;
  }
}

void ThreeDots::OnCloned(const engine::CloneMap& map) {
  // Points the copy's references at its own parts where those were cloned with it.
  map.Remap(ses);
  map.Remap(text1);
  map.Remap(text2);
  map.Remap(img1);
  map.Remap(img2);
  map.Remap(img3);
}

}  // namespace game
