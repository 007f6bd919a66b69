// The table's shared enumerations; their numeric values are part of the
// game's vocabulary (logs, tests), so they are pinned.
#pragma once

namespace game {

enum class GameState {
  Tutorial = 0,
  Start = 1,
  FirstDeal = 2,
  TwoPlusDeal = 3,
  Continue = 4,
  DealerMove = 5,
  End = 6,
  Split = 7,
  Insurance = 8,
  Shuffle = 9,
};

enum class WinState {
  NobodyWins = 0,
  PlayerWins = 1,
  PlayerBlackjack = 2,
  DealerBusts = 3,
  DealerWins = 4,
  DealerBlackjack = 5,
  PlayerBusts = 6,
  Push = 7,
};

enum class WinCondition { NotSet = 0, Win = 1, Lose = 2, Push = 3 };

}  // namespace game
