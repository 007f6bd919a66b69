// The game's scenes by index: the order content registers them in, and the
// numbers LoadScene and LoadSceneAsync take. Content checks the order when it
// registers them, so a scene added in the wrong place is logged at start-up.
#pragma once

namespace game {

inline constexpr int kLoadingScene = 0;  // the start-up screen; loads the menu behind it
inline constexpr int kMenuScene = 1;     // the main menu
inline constexpr int kTableScene = 2;    // the blackjack table

}  // namespace game
