// What a rewarded video looks like on the desktop: a full-screen clip over
// the game, drawn from the game's own cards and chips in motion, with the
// seconds left ("Reward in N s"), a progress bar and a close button. Closing
// it before the end earns nothing; at the end the reward is earned, the line
// says so, and the clip closes itself a moment later (or at once, closed).
// The back key closes it as the button does. It takes every touch while up.
//
// The clip runs on the unscaled clock: fast mode does not shorten a video.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/Ui.h"
#include "platform/ads/LocalAdNetwork.h"

namespace content {

// Seconds the clip stays up after its reward is earned, unless closed.
inline constexpr double kVideoLingerSeconds = 1.0;

class VideoOverlay : public engine::Component<VideoOverlay> {
 public:
  engine::Ref<engine::GameObject> root;   // the whole clip; hidden while no video plays
  engine::Ref<engine::Text> countdown;    // "Reward in N s", then "Reward earned!"
  engine::Ref<engine::UiImage> progress;  // fills from the left as the clip plays
  engine::Ref<engine::Button> closeButton;
  std::vector<engine::Ref<engine::GameObject>> cards, chips;  // the pieces in motion

  // Starts a clip of `seconds`; false while one is already playing.
  bool Play(double seconds, platform::ads::VideoScreen::Events events);
  // Takes the clip off the screen (earned or not).
  void Close();
  bool playing() const { return playing_; }
  // Seconds played of the current clip.
  double elapsed() const { return t_; }

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Animate();
  void ShowCountdown();

  platform::ads::VideoScreen::Events events_;
  double length_ = 0;
  double t_ = 0;
  double closeAt_ = 0;
  int shownSeconds_ = -1;
  bool playing_ = false;
  bool earned_ = false;
};

// The overlay as the local network's screen.
class OverlayScreen final : public platform::ads::VideoScreen {
 public:
  explicit OverlayScreen(engine::Ref<VideoOverlay> overlay) : overlay_(std::move(overlay)) {}
  bool Play(double seconds, Events events) override {
    VideoOverlay* o = overlay_.get();
    return o && o->Play(seconds, std::move(events));
  }

 private:
  engine::Ref<VideoOverlay> overlay_;  // main thread only
};

// Builds the overlay, hidden, on a canvas of its own under `parent`, above
// every scene's canvases.
VideoOverlay* BuildVideoOverlay(engine::World& world, engine::GameObject* parent);
// The game's pictures the overlay shows (the felt, the chips, the cards): a
// scene that builds it lists them, so that they are made beside its others,
// not one after another as it is built.
std::vector<std::string> VideoOverlayPictures();

// The overlay's own pictures; a second call does nothing.
void RegisterVideoOverlayArt(engine::Resources& resources);

}  // namespace content
