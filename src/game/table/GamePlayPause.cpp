// The options panel at the table: opening and closing it, the strip of
// backgrounds, the four switches, and the way back to the main menu.
#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/UltimateController.h"
#include "game/profile/Wallet.h"
#include "game/scenes/LoadScene.h"
#include "game/scenes/SceneIndex.h"
#include "game/table/GamePlayController.h"
#include "game/table/SceneOps.h"
#include "game/table/rules/BackgroundStrip.h"

namespace game {
namespace {

// The main bet spot sits in the same `chips` list as the rack chips and is told apart by its
// object name. Renaming it in the scene would let the loops below switch its touches as if it were
// a rack chip.
bool IsBetSpot(const engine::GameObject* object) { return object && object->name == "Bet"; }

// The overlay of a thumbnail: its child 1.
engine::UiImage* OverlayOf(engine::GameObject* thumb) {
  // Gives null when the thumbnail, its child 1 or the image on it is missing, so callers test one
  // pointer.
  engine::GameObject* overlay = thumb ? thumb->GetChild(1) : nullptr;
  return overlay ? overlay->GetComponent<engine::UiImage>() : nullptr;
}

// Switches the text component and leaves the object active, so that PlaceAt can go on moving it.
void SetDrawn(const engine::Ref<engine::GameObject>& object, bool drawn) {
  if (auto* text = object ? object->GetComponent<engine::Text>() : nullptr) text->SetEnabled(drawn);
}

void PlaceAt(const engine::Ref<engine::GameObject>& object, engine::Vec3 at) {
  if (object) object->localPosition = at;
}

}  // namespace

// Does nothing once the player is leaving, so the panel cannot come up over a scene that is on its
// way out. The rack stops taking touches while the panel is open, and UnPause gives them back.
void GamePlayController::Pause() {
  auto& profile = *UltimateController::Instance();
  if (leaving_) return;
  _paused = true;
  PlayState(pauseMenu.get(), profile.isTableGame ? "PauseComeTable" : "PauseCome");
  for (auto& chip : chips)
    if (chip && !IsBetSpot(chip.get())) SetTouchArea(chip.get(), false);
}

// _paused is lowered first. The touches are then worked out from the present state of the round,
// not from what they were when the panel opened.
void GamePlayController::UnPause() {
  _paused = false;
  RestoreRackTouches();
}

// The whole row takes touches again, except the main bet spot; then what
// the rack's dimming and the round's lock would set at their next run is set
// at once, so that a chip the balance cannot pay for, a hidden entry, the
// side-bet spot of a shoe without a side bet, or the rack during a hand never
// takes a touch it should not in between.
void GamePlayController::RestoreRackTouches() {
  for (auto& chip : chips)
    if (chip && !IsBetSpot(chip.get())) SetTouchArea(chip.get(), true);
  // Both tests are needed: after the deal button is pressed _gameState is still Start, and
  // _isDealButtonActive alone tells that betting is over.
  const bool betting = _gameState == GameState::Start && !_isDealButtonActive;
  for (auto& chip : chips) {
    if (!chip || IsBetSpot(chip.get())) continue;
    auto* sprite = chip->GetComponent<engine::SpriteRenderer>();
    // An entry can be hidden while its object is still active, because Hide disables its sprite.
    const bool hidden = !chip->activeInHierarchy() || (sprite && !sprite->enabled());
    if (!betting || hidden) SetTouchArea(chip.get(), false);
  }
  // Left out during a hand, because Undim would switch the touch areas just turned off back on.
  if (betting) ChipChooserDynamic();
}

// Reads the overlays as the previous step left them, picks the background from them, and then lets
// PauseSlider write new ones for the present scroll position. Swapping the two would make the
// choice follow the new looks.
void GamePlayController::StripStep() {
  auto& profile = *UltimateController::Instance();
  // Indexed by the position in Sliders, so Sliders must hold kBackgroundThumbnails entries.
  std::array<float, kBackgroundThumbnails> alphas;
  for (std::size_t i = 0; i < Sliders.size(); ++i) {
    engine::UiImage* overlay = OverlayOf(Sliders[i].get());
    // A thumbnail without an overlay is entered with alpha 1, that is, as fully covered.
    alphas[i] = overlay ? overlay->color.a : 1.0f;
  }
  // When no thumbnail qualifies, the background chosen before is kept.
  if (auto chosen = ChosenBackground(alphas)) profile.currentBg = *chosen;
  ChooseBg();
  PauseSlider();
}

// Turns the strip's horizontal position into a scale and an overlay alpha per thumbnail. For a
// position that gives no looks, the thumbnails keep the ones they have.
void GamePlayController::PauseSlider() {
  if (!scrollView) return;
  auto looks = StripLooksAt(scrollView->localPosition.x);
  if (!looks) return;
  for (std::size_t i = 0; i < Sliders.size(); ++i) {
    engine::GameObject* thumb = Sliders[i].get();
    if (!thumb) continue;
    const ThumbLook& look = (*looks)[i];
    thumb->localScale = {look.scale, look.scale, 1.0f};
    if (engine::UiImage* overlay = OverlayOf(thumb)) overlay->color.a = look.overlayAlpha;
  }
}

// Draws one switch without changing the setting behind it. Open puts the button at x -35.3 and the
// English words at 17.6, closed mirrors both to 35.3 and -17.6, so button and word are on opposite
// sides.
void GamePlayController::OpenClose(bool open, const ObjectRef& button, const ObjectRef& onText,
                                   const ObjectRef& offText, const ObjectRef& onTextTr,
                                   const ObjectRef& offTextTr) {
  PlaceAt(button, open ? engine::Vec3{-35.3f, -0.6f, 0} : engine::Vec3{35.3f, -0.6f, 0});
  const engine::Vec3 english = open ? engine::Vec3{17.6f, 0, 0} : engine::Vec3{-17.6f, 0, 0};
  const engine::Vec3 turkish = open ? engine::Vec3{17.8f, 0, 0} : engine::Vec3{-17.8f, 0, 0};
  // The on and off words share one place, which works because just one of the two is drawn. The
  // Turkish pair is handled the same way, 0.2 further out.
  PlaceAt(onText, english);
  PlaceAt(offText, english);
  PlaceAt(onTextTr, turkish);
  PlaceAt(offTextTr, turkish);
  SetDrawn(onText, open);
  SetDrawn(onTextTr, open);
  SetDrawn(offText, !open);
  SetDrawn(offTextTr, !open);
}

// Brings the four switches of the ordinary panel in line with the profile. It draws and does not
// write, so it can be called again at no cost to the settings.
void GamePlayController::CheckSoundMusic() {
  auto& p = *UltimateController::Instance();
  OpenClose(p.music, music, musicOnText, musicOffText, musicOnTextTr, musicOffTextTr);
  OpenClose(p.sound, sound, soundOnText, soundOffText, soundOnTextTr, soundOffTextTr);
  OpenClose(p.vibrate, vibration, vibrationOnText, vibrationOffText, vibrationOnTextTr, vibrationOffTextTr);
  OpenClose(p.fastMode, fastMode, fastModeOnText, fastModeOffText, fastModeOnTextTr, fastModeOffTextTr);
}

// The same for the second set of switches, the Multi objects. Both sets show the same four profile
// settings.
void GamePlayController::CheckSoundMusicTable() {
  auto& p = *UltimateController::Instance();
  OpenClose(p.music, musicMulti, musicOnTextMulti, musicOffTextMulti, musicOnTextTrMulti,
            musicOffTextTrMulti);
  OpenClose(p.sound, soundMulti, soundOnTextMulti, soundOffTextMulti, soundOnTextTrMulti,
            soundOffTextTrMulti);
  OpenClose(p.vibrate, vibrationMulti, vibrationOnTextMulti, vibrationOffTextMulti, vibrationOnTextTrMulti,
            vibrationOffTextTrMulti);
  OpenClose(p.fastMode, fastModeMulti, fastModeMultiOnText, fastModeMultiOffText, fastModeMultiOnTextTr,
            fastModeMultiOffTextTr);
}

// Flips the stored setting first and then redraws from it, so switch and profile agree. Just this
// set is redrawn; the Multi set catches up when CheckSoundMusicTable runs.
void GamePlayController::SoundButton() {
  auto& p = *UltimateController::Instance();
  p.sound = !p.sound;
  OpenClose(p.sound, sound, soundOnText, soundOffText, soundOnTextTr, soundOffTextTr);
}

void GamePlayController::MusicButton() {
  auto& p = *UltimateController::Instance();
  p.music = !p.music;
  OpenClose(p.music, music, musicOnText, musicOffText, musicOnTextTr, musicOffTextTr);
}

void GamePlayController::VibrationButton() {
  auto& p = *UltimateController::Instance();
  p.vibrate = !p.vibrate;
  OpenClose(p.vibrate, vibration, vibrationOnText, vibrationOffText, vibrationOnTextTr, vibrationOffTextTr);
}

void GamePlayController::FastModeButton() {
  auto& p = *UltimateController::Instance();
  p.fastMode = !p.fastMode;
  // The new speed has to be set here as well as stored, so that the change is felt at once at the
  // open table.
  world().time.timeScale = p.fastMode ? kFastModeScale : 1.0f;
  OpenClose(p.fastMode, fastMode, fastModeOnText, fastModeOffText, fastModeOnTextTr, fastModeOffTextTr);
}

// The Multi buttons flip the same profile fields as the ordinary ones and differ in the objects
// they redraw.
void GamePlayController::SoundButtonMulti() {
  auto& p = *UltimateController::Instance();
  p.sound = !p.sound;
  OpenClose(p.sound, soundMulti, soundOnTextMulti, soundOffTextMulti, soundOnTextTrMulti,
            soundOffTextTrMulti);
}

void GamePlayController::MusicButtonMulti() {
  auto& p = *UltimateController::Instance();
  p.music = !p.music;
  OpenClose(p.music, musicMulti, musicOnTextMulti, musicOffTextMulti, musicOnTextTrMulti,
            musicOffTextTrMulti);
}

void GamePlayController::VibrationButtonMulti() {
  auto& p = *UltimateController::Instance();
  p.vibrate = !p.vibrate;
  OpenClose(p.vibrate, vibrationMulti, vibrationOnTextMulti, vibrationOffTextMulti, vibrationOnTextTrMulti,
            vibrationOffTextTrMulti);
}

void GamePlayController::FastModeButtonMulti() {
  auto& p = *UltimateController::Instance();
  p.fastMode = !p.fastMode;
  world().time.timeScale = p.fastMode ? kFastModeScale : 1.0f;
  OpenClose(p.fastMode, fastModeMulti, fastModeMultiOnText, fastModeMultiOffText, fastModeMultiOnTextTr,
            fastModeMultiOffTextTr);
}

// True from the moment the ledger is closed for bets with something staked. Chips laid down while
// bets are open do not count, since LeaveTable gives those back.
bool GamePlayController::HandInPlay() const {
  const auto* profile = UltimateController::Instance();
  return profile && !profile->ledger.betsOpen && profile->ledger.staked > 0;
}

// Asks first when leaving would cost the player a running hand, and otherwise leaves directly.
// With the question on screen nothing has been given up yet: ConfirmLeave goes through with it and
// CancelLeave just puts the question away.
void GamePlayController::GoMainMenu() {
  if (leaving_) return;
  if (HandInPlay()) {
    if (leaveQuestion) {
      SetShown(leaveQuestion.get(), true);
      PlayState(leaveQuestion.get(), "Come");
      return;
    }
    // Without a question object the player still gets out, after a log entry, instead of being
    // held at the table.
    engine::LogError("in game: no question to ask before the hand in play is given up");
  }
  LeaveTable();
}

void GamePlayController::ConfirmLeave() {
  PlayState(leaveQuestion.get(), "New State");
  LeaveTable();
}

void GamePlayController::CancelLeave() { PlayState(leaveQuestion.get(), "New State"); }

void GamePlayController::LeaveTable() {
  if (leaving_) return;
  // Set before the wallet is touched, so a second press cannot return or forfeit the stakes twice
  // or start a second load. It also stops Pause and GoMainMenu from here on.
  leaving_ = true;
  auto& profile = *UltimateController::Instance();
  Wallet wallet(profile);
  // Chips still on the table while betting go back to the player.
  if (_gameState == GameState::Start && !_isDealButtonActive) wallet.ReturnSpots();
  StartCoroutine(loadScene(kMenuScene));
  // A hand left before it is settled is forfeited, as at a real table; its
  // stake must not linger as the bet of the next visit.
  wallet.Forfeit();
}

// The scene number passed in is not used: both branches lead to the main menu.
engine::Routine GamePlayController::loadScene(int) {
  // The menu has been loading in the background since the table opened.
  if (!async) {
    engine::LogError("in game: the main menu was not loading; it loads now");
    world().LoadScene(kMenuScene);
    co_return;
  }
  // The prepared load is held back until it is released here, which saves the player a fresh load.
  co_await ReleaseWhenReady(async, 1);
}

}  // namespace game
