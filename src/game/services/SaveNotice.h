// The one on-screen notice that progress cannot be kept: shown at the first
// save of the run that fails (or at the first save when the save file could
// not be read), for a few seconds, over whatever scene is up; it blocks
// nothing and takes no touches. The profile triggers it; content builds its
// look and hands over the panel and its label.
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/ui/Ui.h"

namespace game {

enum class SaveProblem { DiskFull, ReadOnly, NoPermission, Unreadable, Other };

// The problem behind a failed write's errno.
SaveProblem SaveProblemOf(int errorNumber);
// The localization key of the notice's text for the problem.
std::string_view SaveProblemKey(SaveProblem problem);

class SaveNotice : public engine::Component<SaveNotice> {
 public:
  static constexpr double kShownSeconds = 5.0;  // real seconds

  engine::Ref<engine::GameObject> panel;  // inactive until shown
  engine::Ref<engine::Text> label;

  // Shows the notice with the problem's text, once per run; later calls do nothing.
  void Show(SaveProblem problem);
  bool WasShown() const { return shown_; }

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(panel);
    map.Remap(label);
  }

 private:
  bool shown_ = false;
  double hideAt_ = -1;
};

}  // namespace game
