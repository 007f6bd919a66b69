// The real table scene, headless, against the rule-level round the strategy
// benchmarks simulate: each round's cards are drawn at random from a fresh
// six-deck shoe, played out by the rules (StrategyRound.h), then stacked at
// the table's read position and played on the table by a bot that taps the
// buttons the expectation engine chooses. Every round must move the chips
// exactly as the rule-level round says; the real table's mean return is
// printed beside the engine's figure.
//
//   build/bench/bench_strategy_table [ROUNDS] [SEED]   (default 100,000 rounds)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "StrategyRound.h"
#include "content/Content.h"
#include "content/shared/Profile.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"
#include "game/services/AnalyticsManager.h"
#include "game/strategy/FirstHands.h"
#include "game/table/Cards.h"
#include "game/table/GamePlayController.h"
#include "game/table/rules/Shoe.h"

namespace {

using namespace strategybench;
using game::GameState;
constexpr float kFrame = 1.0f / 60.0f;

// No data folder: nothing is written. A balance that covers every double and
// split, a level past the last level-up, a six-deck shoe.
struct RealTable {
  engine::World world;
  game::UltimateController* profile = nullptr;
  game::GamePlayController* gpc = nullptr;

  RealTable() {
    engine::SetLogToStderr(false);
    game::AnalyticsManager::ResetForNewRun();
    content::RegisterContent(world);
    content::AddProfile(world);
    profile = game::UltimateController::Instance();
    if (!profile) throw std::runtime_error("no live profile");
    profile->chips = 1e9;
    profile->deckCount = kDecks;
    profile->level = profile->lastLevel = 200;
    world.LoadSceneNow(game::kTableScene);
    gpc = world.FindObjectOfType<game::GamePlayController>();
    if (!gpc) throw std::runtime_error("no table controller");
    for (int i = 0; i < 60; ++i) world.Step(kFrame);
  }
  ~RealTable() { world.Shutdown(); }

  void Tap(engine::Vec2 screen) {
    world.input.PointerDown(0, screen);
    world.input.PointerUp(0, screen);
  }
  void TapButton(engine::Button* button) {
    engine::Vec3 p = button->gameObject()->position();
    Tap(engine::CanvasToScreen({p.x, p.y}));
  }
  void TapTable(engine::GameObject* object) {
    engine::Vec3 p = object->position();
    engine::Vec3 s = gpc->cameraOrtho->WorldToScreenPoint({p.x, p.y, 0});
    Tap({s.x, s.y});
  }
  bool Betting() const { return gpc->_gameState == GameState::Start && !gpc->_isDealButtonActive; }

  // The design of a card of rank 1..10 (a ten of spades for every ten-value card).
  game::GamePlayController::ObjectRef Design(int rank) const {
    const std::vector<game::GamePlayController::ObjectRef>* arrays[] = {
        &gpc->CardArray_v1, &gpc->CardArray_v2, &gpc->CardArray_v3, &gpc->CardArray_v4};
    return (*arrays[game::DesignArrayForDeck(profile->currentDeck)])[std::size_t(rank - 1)];
  }
  void Stack(const std::vector<int>& ranks) {
    std::size_t at = std::size_t(gpc->_index);
    for (int rank : ranks) {
      if (at >= gpc->CardArray.size()) throw std::out_of_range("shoe too short");
      gpc->CardArray[at++] = Design(rank);
    }
  }
};

int RankOf(const game::GamePlayController::ObjectRef& card) {
  auto* values = card ? card->GetComponent<game::Cards>() : nullptr;
  return values ? RankOfValue(values->value) : 0;
}

std::vector<int> Ranks(const std::array<game::GamePlayController::ObjectRef, 7>& hand) {
  std::vector<int> ranks;
  for (const auto& card : hand) {
    if (!card) break;
    ranks.push_back(RankOf(card));
  }
  return ranks;
}

// Plays the round now dealt on the table to the next betting phase, tapping
// the engine's choices. False (with a reason) when the table does not offer
// a play the engine chose, or the round does not end.
bool PlayOnTable(RealTable& t, Player& player, std::string& why) {
  auto* g = t.gpc;
  const int settled = g->roundsSettled();
  int cooldown = 0;
  auto stateOf = [&] {
    return std::to_string(int(g->_gameState)) + std::to_string(g->_splitLeft) +
           std::to_string(g->_autoStand) + "/" + std::to_string(g->_index);
  };
  std::string last = stateOf();
  for (int frame = 0; frame < 60 * 120; ++frame) {
    if (g->roundsSettled() > settled && t.Betting()) return true;
    // The buttons are set up by the table's own step in the frame after a change of hand or state.
    if (stateOf() != last) {
      last = stateOf();
      cooldown = std::max(cooldown, 2);
    }
    if (cooldown > 0) {
      --cooldown;
    } else if (g->_gameState == GameState::Insurance) {
      t.TapButton(g->insuranceNoButton.get());
      cooldown = 3;
    } else if ((g->_gameState == GameState::FirstDeal || g->_gameState == GameState::TwoPlusDeal) &&
               !g->_autoStand && g->standButton->interactable) {
      const bool right = g->_splitted && !g->_splitLeft;
      const std::vector<int> hand = Ranks(right ? g->splitPlayerCards : g->playerCards);
      const std::vector<int> other =
          g->_splitted ? Ranks(right ? g->playerCards : g->splitPlayerCards) : std::vector<int>{};
      const Play play = player.Choose(hand, other, RankOf(g->dealerCards[0]), g->_splitted,
                                      g->_gameState == GameState::FirstDeal);
      engine::Button* button = play == Play::Hit         ? g->hitButton.get()
                               : play == Play::Double    ? g->doubleButton.get()
                               : play == Play::Split     ? g->splitButton.get()
                               : play == Play::Surrender ? g->surrenderButton.get()
                                                         : g->standButton.get();
      if (!button->interactable || !button->gameObject()->activeInHierarchy()) {
        why = std::string("the table does not offer ") + PlayName(play) + " (state " +
              std::to_string(int(g->_gameState)) + ", bet " + std::to_string(t.profile->bet) + ", chips " +
              std::to_string(t.profile->chips) + ")";
        return false;
      }
      t.TapButton(button);
      cooldown = 3;
    }
    t.world.Step(kFrame);
  }
  why = "the round did not end";
  return false;
}

std::string Cards(const std::vector<int>& ranks) {
  std::string s;
  for (int r : ranks) s += (r == kAce ? "A" : r == kTen ? "T" : std::to_string(r)) + " ";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const long long rounds = argc > 1 ? std::atoll(argv[1]) : 100000;
  if (rounds <= 0) {
    std::fprintf(stderr, "usage: bench_strategy_table [ROUNDS] [SEED]\n");
    return 2;
  }
  const ExpectationEngine engine(TableRules());
  const double expected = OverallExpectedReturn(engine, ValueFirstHands(engine, FullShoe(kDecks))).expected;
  Player player(engine);
  RealTable t;
  std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0x7AB1E);

  // The first bet: the rack's smallest chip; the table places it again every round.
  for (int i = 0; i < 600 && t.profile->bet == 0; ++i) {
    if (i % 10 == 0) t.TapTable(t.gpc->chips[0].get());
    t.world.Step(kFrame);
  }
  const double bet = t.profile->bet;
  if (bet <= 0 || std::fmod(bet, 2) != 0) {
    std::fprintf(stderr, "need an even bet on the table, have %g\n", bet);
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  long long mismatches = 0, played = 0;
  double sum = 0, squares = 0;
  for (long long round = 0; round < rounds; ++round) {
    Shoe shoe;
    shoe.random = &random;
    const double ruled = PlayRound(engine, player, shoe) / kBet * bet;
    if (std::fabs(t.profile->bet - bet) > 0) {
      std::fprintf(stderr, "round %lld: the bet is %g, not %g\n", round, t.profile->bet, bet);
      return 1;
    }
    t.Stack(shoe.dealt);
    const double before = t.profile->chips + t.profile->bet;
    // The deal button takes a tap once it has come in.
    for (int i = 0; i < 600 && !t.gpc->_isDealButtonActive; ++i) {
      if (i % 4 == 0 && t.gpc->dealButton->interactable) t.TapButton(t.gpc->dealButton.get());
      t.world.Step(kFrame);
    }
    std::string why;
    if (!PlayOnTable(t, player, why)) {
      std::fprintf(stderr, "round %lld (%s): %s\n", round, Cards(shoe.dealt).c_str(), why.c_str());
      return 1;
    }
    const double net = t.profile->chips + t.profile->bet - before;
    ++played;
    sum += net / bet;
    squares += (net / bet) * (net / bet);
    if (std::fabs(net - ruled) > 1e-9 * bet) {
      if (++mismatches <= 5)
        std::printf("round %lld: cards %s: table %+g, rules %+g\n", round, Cards(shoe.dealt).c_str(), net,
                    ruled);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double mean = sum / double(played);
  const double error = std::sqrt((squares / double(played) - mean * mean) / double(played));
  std::printf("real table: %lld rounds in %.0f s, %lld differ from the rule-level round\n", played, seconds,
              mismatches);
  std::printf("real table return %+.4f %% +- %.4f %% (one standard error); engine %+.4f %%\n", 100 * mean,
              100 * error, 100 * expected);
  return mismatches == 0 ? 0 : 1;
}
