// The options panel at the table: opened by the pause button and the back
// key, over everything else on the table. It holds the strip of table
// backgrounds, the four switches (quick play's set or the themed tables'),
// the resume and main-menu buttons, and the question asked before a hand in
// play is given up.
#pragma once

#include <functional>
#include <string>

#include "content/table/PauseArt.h"
#include "engine/World.h"
#include "game/localization/Language.h"
#include "game/table/GamePlayController.h"
#include "game/widgets/BackKeyStack.h"

namespace content::table {

// Places of the panel (canvas pixels from the screen's centre, y up).
inline constexpr engine::Vec2 kPauseBodyAt{0, 20};
// The strip's content stands at this local x while thumbnail 0 is in the
// middle, one page step (kStripPageStep) lower for each later one: a tenth of
// a unit inside each of the strip's bands, so that every resting page lies
// in the band that draws it.
inline constexpr float kStripFirstPageX = 477.34f;
inline constexpr int kStripPageStep = 105;
// The settings rows on a variant's plate: the first row's centre, then one
// step down for each; the coach's row is the fifth.
inline constexpr float kFirstRowY = 100, kRowStep = 100;
inline constexpr float kResumeY = -420, kBottomRowY = -556;

// A settings row on a variant's plate (`index` from the top): its icon, its
// caption (the text of `key`), and a switch whose tap runs `onTap`. Its
// on and off labels are registered with the panel's `language`.
struct SwitchRow {
  engine::GameObject* row;
  engine::Text* caption;
  engine::GameObject *knob, *onText, *offText, *onTextTr, *offTextTr;
};
SwitchRow AddSwitchRow(engine::World& world, engine::GameObject* panel, int index, const std::string& key,
                       SettingIcon icon, std::function<void()> onTap, game::Language& language);

// Builds the panel on `canvas` (last, so that it is drawn over the rest) and
// fills in the controller's panel fields.
void BuildPausePanel(engine::World& world, engine::GameObject* canvas, game::GamePlayController& gpc);

// The back key: opens the panel when nothing else is open, and closes what
// the panel has open, the question first.
void AddPauseKeys(game::BackKeyStack& keys, game::GamePlayController& gpc);

// Shows the panel's rules button: a tap closes the panel and runs `open`
// (the table's rules card). Until it is called the button is not there.
void OfferRulesCard(game::GamePlayController& gpc, std::function<void()> open);
// Shows the panel's session button: a tap runs `open` (the session panel,
// over the options panel).
void OfferSessionPanel(game::GamePlayController& gpc, std::function<void()> open);

}  // namespace content::table
