/*
 * Keeps the settings panel and the profile in step, in two directions. The switches are drawn from
 * the profile's flags at Start and again after a press, through the Draw helpers and OpenClose.
 * The strips work the other way: Update reads the colours of their items and stores the design and
 * deck count these point to. Without a profile the handlers and Update do nothing, and the panel
 * keeps the look it has.
 */
#include "game/menu/SettingsController.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "game/menu/rules/SettingsChoices.h"
#include "game/profile/UltimateController.h"
#include "game/table/SceneOps.h"
#include "game/widgets/SceneRefs.h"

namespace game {
namespace {

// Gives null for an empty reference or when the item has too few children, so callers can put in a
// default instead of testing the item's structure themselves.
engine::UiImage* ImageOfChild(const engine::Ref<engine::GameObject>& item, int child) {
  const engine::GameObject* o = item.get();
  if (!o || child >= o->childCount()) return nullptr;
  return o->GetChild(child)->GetComponent<engine::UiImage>();
}

void Place(engine::GameObject* o, engine::Vec3 at) {
  if (o) o->localPosition = at;
}

}  // namespace

SettingsController::SettingsController() {
  Expose("SoundButton", &SettingsController::SoundButton);
  Expose("MusicButton", &SettingsController::MusicButton);
  Expose("VibrationButton", &SettingsController::VibrationButton);
  Expose("NotifButton", &SettingsController::NotifButton);
  Expose("FastModeButton", &SettingsController::FastModeButton);
  Expose("MainMenu", &SettingsController::MainMenu);
}

void SettingsController::Start() { CheckSoundMusic(); }

// Polls both strips and writes the result straight to the profile. When a strip gives no choice,
// the stored value stays as it was.
void SettingsController::Update() {
  auto* profile = UltimateController::Instance();
  if (!profile) return;
  // Left uninitialised: sliders has the same length, so the loop fills the whole array before
  // DesignChoice reads it. The same holds for reds and slidersCount below.
  std::array<float, kCardDesignCount> alphas;
  for (std::size_t k = 0; k < sliders.size(); ++k) {
    const auto* overlay = ImageOfChild(sliders[k], 9);
    // A missing overlay is entered as fully opaque, and a missing card below as having no red.
    alphas[k] = overlay ? overlay->color.a : 1.0f;
  }
  if (auto design = DesignChoice(alphas)) profile->currentDeck = *design;
  std::array<float, kDeckCounts.size()> reds;
  for (std::size_t i = 0; i < slidersCount.size(); ++i) {
    const auto* card = ImageOfChild(slidersCount[i], 0);
    reds[i] = card ? card->color.r : 0.0f;
  }
  if (auto count = DeckCountChoice(reds)) profile->deckCount = *count;
}

// Sets both languages' labels alike, so the switch is right whichever language is showing. The on
// and off labels get opposite visibility from one flag and cannot both be shown by this call.
void SettingsController::OpenClose(bool open, engine::GameObject* button, engine::GameObject* onText,
                                   engine::GameObject* offText, engine::GameObject* onTextTr,
                                   engine::GameObject* offTextTr) {
  const SwitchLook look = OpenCloseLook(open);
  Place(button, look.knob);
  // The labels about to be hidden are moved too; the four share one position for a given state.
  for (engine::GameObject* label : {onText, offText, onTextTr, offTextTr}) Place(label, look.labels);
  SetShown(onText, look.onLabelsShown);
  SetShown(onTextTr, look.onLabelsShown);
  SetShown(offText, !look.onLabelsShown);
  SetShown(offTextTr, !look.onLabelsShown);
}

// OpenClose takes the labels as on, off, on Tr, off Tr, while the header declares them as on, on
// Tr, off, off Tr. The parameters share one type, so a swapped pair would compile and show the
// wrong label; this goes for the other Draw helpers as well.
void SettingsController::DrawSound(bool on) {
  OpenClose(on, sound.get(), soundOnText.get(), soundOffText.get(), soundOnTextTr.get(),
            soundOffTextTr.get());
}
void SettingsController::DrawMusic(bool on) {
  OpenClose(on, music.get(), musicOnText.get(), musicOffText.get(), musicOnTextTr.get(),
            musicOffTextTr.get());
}
void SettingsController::DrawVibration(bool on) {
  OpenClose(on, vibration.get(), vibrationOnText.get(), vibrationOffText.get(), vibrationOnTextTr.get(),
            vibrationOffTextTr.get());
}
void SettingsController::DrawNotification(bool on) {
  OpenClose(on, notification.get(), notificationOnText.get(), notificationOffText.get(),
            notificationOnTextTr.get(), notificationOffTextTr.get());
}
void SettingsController::DrawFastMode(bool on) {
  OpenClose(on, fastMode.get(), fastModeOnText.get(), fastModeOffText.get(), fastModeOnTextTr.get(),
            fastModeOffTextTr.get());
}

void SettingsController::CheckSoundMusic() {
  const auto* profile = UltimateController::Instance();
  if (!profile) return;
  DrawMusic(profile->music);
  DrawSound(profile->sound);
  DrawVibration(profile->vibrate);
  DrawNotification(profile->notifications);
  DrawFastMode(profile->fastMode);
}

// Each switch flips its flag and redraws; the music follows through the
// profile's own step, fast mode waits for the next table, and reminders
// already set are left as they are.
void SettingsController::SoundButton() {
  // The assignment yields the new value, so what is drawn is what was stored: with sound true,
  // false is stored and DrawSound(false) runs.
  if (auto* p = UltimateController::Instance()) DrawSound(p->sound = !p->sound);
}
void SettingsController::MusicButton() {
  if (auto* p = UltimateController::Instance()) DrawMusic(p->music = !p->music);
}
void SettingsController::VibrationButton() {
  if (auto* p = UltimateController::Instance()) DrawVibration(p->vibrate = !p->vibrate);
}
void SettingsController::NotifButton() {
  if (auto* p = UltimateController::Instance()) DrawNotification(p->notifications = !p->notifications);
}
void SettingsController::FastModeButton() {
  if (auto* p = UltimateController::Instance()) DrawFastMode(p->fastMode = !p->fastMode);
}

// The reverse of MenuController::OpenSettings. Nothing is committed here, because the choices are
// already in the profile.
void SettingsController::MainMenu() {
  SetShown(canvasSettings.get(), false);
  SetShown(canvas.get(), true);
}

// An unknown number leaves currentDeck untouched. Update writes the same field, so a number set
// here lasts until the strip next yields a design.
void SettingsController::DeckChoose(std::int32_t num) {
  if (!IsCardDesign(num)) {
    engine::LogError("settings: there is no card design " + std::to_string(num));
    return;
  }
  if (auto* p = UltimateController::Instance()) p->currentDeck = num;
}

// Goes through the header's ForEachSceneRef list, so a new scene reference must be added there to
// be remapped in a clone.
void SettingsController::OnCloned(const engine::CloneMap& map) {
  ForEachSceneRef(RemapRefs{map});
}

}  // namespace game
