/*
 * Sorts a write error into a problem, picks the text key for it, and runs the timed panel. Show
 * sets the deadline in hideAt_ and Update hides the panel once it has passed. A negative hideAt_
 * means that no hiding is due.
 */
#include "game/services/SaveNotice.h"

#include <cerrno>

#include "engine/World.h"
#include "game/localization/LocalizationManager.h"

namespace game {

SaveProblem SaveProblemOf(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveProblem::DiskFull;
    case EROFS:
      return SaveProblem::ReadOnly;
    case EACCES:
    case EPERM:
      return SaveProblem::NoPermission;
    default:
      return SaveProblem::Other;
  }
}

std::string_view SaveProblemKey(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::DiskFull:
      return "saveFailedDiskFull";
    case SaveProblem::ReadOnly:
      return "saveFailedReadOnly";
    case SaveProblem::NoPermission:
      return "saveFailedPermission";
    case SaveProblem::Unreadable:
      return "saveFailedUnreadable";
    case SaveProblem::Other:
      break;
  }
  return "saveFailed";
}

void SaveNotice::Show(SaveProblem problem) {
  if (shown_) return;
  // Set before the label and panel are looked up, so a call that finds neither still uses up the
  // run's one notice.
  shown_ = true;
  if (auto* text = label.get())
    text->text = LocalizationManager::GetLocalizedText(SaveProblemKey(problem), TextType::NORMAL);
  if (auto* p = panel.get()) p->SetActive(true);
  // Unscaled time keeps the five seconds real while game time is slowed or stopped.
  hideAt_ = world().time.unscaledTime + kShownSeconds;
}

void SaveNotice::Update() {
  if (hideAt_ < 0 || world().time.unscaledTime < hideAt_) return;
  hideAt_ = -1;
  if (auto* p = panel.get()) p->SetActive(false);
}

}  // namespace game
