// The settings panel of the main menu: the card-design and deck-count strips
// (focus strip pickers) and five switches. Every choice goes straight into
// the profile; the table takes the design, the deck count and fast mode when
// it next starts. The panel's back control calls MainMenu; the back key
// reaches it through the screen's back-key stack, which presses that control.
//
// Public fields are the panel's objects, set by its scene builder.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "game/profile/ProfileChoices.h"

namespace game {

class SettingsController : public engine::Component<SettingsController> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  std::array<ObjectRef, kCardDesignCount> sliders;         // design items 1..4; overlay at children 9, 10, 11
  std::array<ObjectRef, kDeckCounts.size()> slidersCount;  // 1, 2, 4, 6, 8 decks; first card at child 0
  ObjectRef canvas;                                        // the menu's main panel
  ObjectRef canvasSettings;                                // this panel
  // The knob of each switch.
  ObjectRef sound, music, vibration, notification, fastMode;
  // Each switch's on and off labels, English and Turkish (the screen's
  // language component shows one language's labels at all).
  ObjectRef soundOnText, soundOnTextTr, soundOffText, soundOffTextTr;
  ObjectRef musicOnText, musicOnTextTr, musicOffText, musicOffTextTr;
  ObjectRef vibrationOnText, vibrationOnTextTr, vibrationOffText, vibrationOffTextTr;
  ObjectRef notificationOnText, notificationOnTextTr, notificationOffText, notificationOffTextTr;
  ObjectRef fastModeOnText, fastModeOnTextTr, fastModeOffText, fastModeOffTextTr;

  SettingsController();
  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Handlers of the panel's controls.
  void SoundButton();
  void MusicButton();
  void VibrationButton();
  void NotifButton();
  void FastModeButton();
  void MainMenu();
  // Chooses card design `num` (1..4); any other number is logged and ignored.
  void DeckChoose(std::int32_t num);

  // Draws all five switches from the profile.
  void CheckSoundMusic();
  // Draws one switch on or off.
  static void OpenClose(bool open, engine::GameObject* button, engine::GameObject* onText,
                        engine::GameObject* offText, engine::GameObject* onTextTr,
                        engine::GameObject* offTextTr);

  template <class F>
  void ForEachSceneRef(F&& f) {
    f("sliders", sliders);
    f("slidersCount", slidersCount);
    f("canvas", canvas);
    f("canvasSettings", canvasSettings);
    f("sound", sound);
    f("music", music);
    f("vibration", vibration);
    f("notification", notification);
    f("fastMode", fastMode);
    f("soundOnText", soundOnText);
    f("soundOnTextTr", soundOnTextTr);
    f("soundOffText", soundOffText);
    f("soundOffTextTr", soundOffTextTr);
    f("musicOnText", musicOnText);
    f("musicOnTextTr", musicOnTextTr);
    f("musicOffText", musicOffText);
    f("musicOffTextTr", musicOffTextTr);
    f("vibrationOnText", vibrationOnText);
    f("vibrationOnTextTr", vibrationOnTextTr);
    f("vibrationOffText", vibrationOffText);
    f("vibrationOffTextTr", vibrationOffTextTr);
    f("notificationOnText", notificationOnText);
    f("notificationOnTextTr", notificationOnTextTr);
    f("notificationOffText", notificationOffText);
    f("notificationOffTextTr", notificationOffTextTr);
    f("fastModeOnText", fastModeOnText);
    f("fastModeOnTextTr", fastModeOnTextTr);
    f("fastModeOffText", fastModeOffText);
    f("fastModeOffTextTr", fastModeOffTextTr);
  }

 private:
  void DrawSound(bool on);
  void DrawMusic(bool on);
  void DrawVibration(bool on);
  void DrawNotification(bool on);
  void DrawFastMode(bool on);
};

}  // namespace game
