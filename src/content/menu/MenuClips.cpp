/*
 * Builds the clips that swap the menu's pages with the themed tables, raise popups and flash a
 * credited bonus, and gathers them into two controllers, one for the main panel and one for the
 * exit prompt. Both directions of the page swap come from one helper, so they share timing and
 * differ in direction and objects. Clips reach their targets by object name, so renaming an object
 * in the panel's builders means changing it here too.
 */
#include "content/menu/MenuClips.h"

#include <string>

#include "content/kit/Clips.h"
#include "content/menu/DailyGiftView.h"
#include "content/menu/MenuLayout.h"

namespace content::menu {
namespace {

using engine::AnimProperty;
using engine::Ease;

constexpr float kSlideSeconds = 0.4f;

// `out` leaves to the side `direction` (-1 left, 1 right) and is hidden at
// the end; `in` comes from the other side.
engine::AnimationClip Swap(const std::string& name, const std::string& out, const std::string& in,
                           float direction, const std::string& outButtons, const std::string& inButtons,
                           const std::string& outTitle, const std::string& inTitle) {
  auto c = kit::Clip(name);
  c.Track(AnimProperty::PosX, {{0.0f, 0.0f}, {kSlideSeconds, direction * kSlide, Ease::InOutQuad}}, out);
  // The leaving strip stays visible until its slide ends; hiding it sooner would cut the motion
  // short.
  kit::ShowAt(c, out, false, kSlideSeconds);
  kit::ShowAt(c, in, true);
  c.Track(AnimProperty::PosX, {{0.0f, -direction * kSlide}, {kSlideSeconds, 0.0f, Ease::InOutQuad}}, in);
  kit::ShowAt(c, outButtons, false);
  // The old row goes first and the new one appears 0.15 s later, while the strips are still
  // moving.
  kit::ShowAt(c, inButtons, true, 0.15f);
  kit::Pop(c, inButtons, 0.6f, 1.0f, 0.35f);
  kit::ShowAt(c, outTitle, false);
  kit::ShowAt(c, inTitle, true);
  kit::Pop(c, inTitle, 0.7f, 1.0f, 0.3f);
  return c;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeMenuCanvasController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  // The daily gift's two buttons leave and come back with the menu's row.
  const std::string giftButtons[] = {"WheelButton", kWatchAndEarnName};
  {
    // With direction -1 the pages move from 0 to -kSlide while the tables come from +kSlide to 0.
    auto c = Swap("Tables", "MenuPages", "TablesPages", -1.0f, "MenuButtons", "TablesButtons", "Title",
                  "TablesTitle");
    for (const std::string& b : giftButtons) kit::ShowAt(c, b, false);
    ctl->Add(std::move(c));
  }
  {
    auto c = Swap("TablesReverse", "TablesPages", "MenuPages", 1.0f, "TablesButtons", "MenuButtons",
                  "TablesTitle", "Title");
    // No pop: the wheel button's own animator plays its scale.
    for (const std::string& b : giftButtons) kit::ShowAt(c, b, true, 0.15f);
    ctl->Add(std::move(c));
  }
  {
    auto c = kit::Clip("LevelUpCome");
    kit::PopupComes(c, "LevelUpPopUp");
    ctl->Add(std::move(c));
  }
  {
    auto c = kit::Clip("ChipReklamIndicator");
    kit::Flash(c, "ChipIndicator", 1.8f, 1.0f, {"RewAdAmountText"});
    // Rises 60 units from 700, the height BuildBonusRow places it at, over the flash's 1.8 s.
    c.Track(AnimProperty::PosY, {{0.0f, 700.0f}, {1.8f, 760.0f, Ease::OutQuad}}, "ChipIndicator");
    ctl->Add(std::move(c));
  }
  AddDailyGiftPanelStates(*ctl, kWatchAndEarnName);
  return ctl;
}

std::shared_ptr<engine::AnimatorController> MakeExitPromptController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    auto c = kit::Clip("New State");
    kit::ShowAt(c, "Root", false);
    ctl->Add(std::move(c));
  }
  {
    auto c = kit::Clip("ExitCome");
    kit::PopupComes(c, "Root");
    ctl->Add(std::move(c));
  }
  {
    auto c = kit::Clip("ExitGo");
    c.Track(AnimProperty::ScaleX, {{0.0f, 1.0f}, {0.2f, 0.6f, Ease::InQuad}}, "Root/Panel", true);
    c.Track(AnimProperty::ScaleY, {{0.0f, 1.0f}, {0.2f, 0.6f, Ease::InQuad}}, "Root/Panel", true);
    kit::Fade(c, "Root/Dim", {{0.0f, 1.0f}, {0.2f, 0.0f}});
    // Hidden at 0.2 s, just as the shrink and fade finish.
    kit::ShowAt(c, "Root", false, 0.2f);
    ctl->Add(std::move(c));
  }
  // Starts the prompt hidden until another state is played.
  ctl->defaultState = "New State";
  return ctl;
}

}  // namespace content::menu
