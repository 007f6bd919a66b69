// A player that never tires: plays the real table (and the way to it from the
// menu) by taps and keys, trying every action, the side bet, quick play and
// themed tables, leaving mid-round and running out of chips, while the books
// are checked after every frame:
//
//   free chips + stakes on the table == opening + credits - stakes lost,
//   and the free chips move exactly as the analytics resource events say;
//
// and, at random frames, the save file is read back as a kill would leave it.
// Used by the test suite (a short soak) and by bench/soak.cpp (a long one).
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/TableDriver.h"
#include "content/table/TableLayout.h"
#include "engine/Physics.h"
#include "engine/SpriteRenderer.h"
#include "game/profile/SaveFile.h"
#include "game/profile/Wallet.h"
#include "game/table/rules/Levels.h"

namespace tabletest {

struct SoakFigures {
  int hands = 0;           // rounds settled
  long long frames = 0;
  int tablesOpened = 1;    // visits of the table, the first included
  int themedVisits = 0;
  int leftMidRound = 0;
  int leftWhileBetting = 0;
  int rescues = 0;         // out-of-chips popups left by their button
  int splits = 0, doubles = 0, surrenders = 0, insured = 0, sideBets = 0;
  int killChecks = 0;
  std::vector<std::string> faults;  // the first few, with their frame
};

class SoakBot {
 public:
  SoakBot(TableDriver& t, std::uint32_t seed) : t_(t), rng_(seed) { table_ = engine::Ref<game::GamePlayController>(t.gpc); }

  // Plays until `hands` rounds are settled (or a fault stops it).
  SoakFigures Play(int hands) {
    game::UltimateController& p = *t_.profile;
    opening_ = p.ledger.opening;
    t_.afterEveryFrame = [this] { Check(); };
    int handsBefore = -1;
    long long sinceLastHand = 0;
    while (figures_.hands < hands && figures_.faults.size() < 5) {
      Move();
      t_.Step();
      if (figures_.hands != handsBefore) {
        handsBefore = figures_.hands;
        sinceLastHand = 0;
      } else if (++sinceLastHand > 60 * 90) {
        Fault("no hand for 90 s: " + Where());
        break;
      }
    }
    t_.afterEveryFrame = {};
    return figures_;
  }

  // Ends the run as a player closing the game while betting would, and checks
  // the save it leaves.
  void EndAndCheckSave() {
    for (int i = 0; i < 60 * 20 && !(table_ && table_->BetsOpen() && !PopUpShown()); ++i) {
      Move();
      t_.Step();
    }
    const double expected = t_.profile->ledger.betsOpen ? game::Wallet(*t_.profile).BalanceToKeep() : t_.profile->chips;
    t_.world.Shutdown();
    auto read = game::ReadSaveFile(t_.dir.path());
    if (read.state != game::SaveFileState::Loaded || read.data.chips != expected)
      Fault("the save at exit holds " + std::to_string(read.data.chips) + ", the game held " + std::to_string(expected));
  }

  const SoakFigures& figures() const { return figures_; }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Fault(const std::string& what) {
    std::ostringstream out;
    out << "frame " << figures_.frames << ", hand " << figures_.hands << ": " << what;
    figures_.faults.push_back(out.str());
  }

  // --- The books, every frame ---------------------------------------------
  void Check() {
    ++figures_.frames;
    game::UltimateController& p = *t_.profile;
    const auto& events = t_.analytics->events;
    for (auto& e : events)
      if (auto* r = std::get_if<platform::ResourceEvent>(&e))
        byEvents_ += r->flow == platform::ResourceFlow::Source ? double(r->amount) : -double(r->amount);
    t_.analytics->events.clear();  // counted; a long soak must not hoard them
    const game::WalletLedger& l = p.ledger;
    if (p.chips + l.staked != opening_ + l.credited - l.lost || p.chips < 0 || l.staked < 0)
      Fault("free " + std::to_string(p.chips) + " + staked " + std::to_string(l.staked) + " != books " +
            std::to_string(opening_ + l.credited - l.lost));
    if (p.chips != opening_ + byEvents_)
      Fault("free " + std::to_string(p.chips) + " but the events say " + std::to_string(opening_ + byEvents_));

    if (!table_ && pendingTable_) FindTable();
    if (table_) {
      const int settled = table_->roundsSettled();
      if (settled > settledSeen_) {
        figures_.hands += settled - settledSeen_;
        settledSeen_ = settled;
      }
    }
    if (Chance(1.0 / 600)) CheckKill();
  }

  // What a kill now would leave: the stakes still open are the player's, a
  // hand dealt is forfeited.
  void CheckKill() {
    ++figures_.killChecks;
    game::UltimateController& p = *t_.profile;
    const double expected = game::Wallet(p).BalanceToKeep();
    auto read = game::ReadSaveFile(t_.dir.path());
    if (read.state != game::SaveFileState::Loaded) return;  // nothing saved yet
    if (read.data.chips != expected)
      Fault("a kill now would reload " + std::to_string(read.data.chips) + ", the game holds " +
            std::to_string(expected) + (p.ledger.betsOpen ? " (bets open)" : "") +
            " state " + std::to_string(table_ ? int(table_->_gameState) : -1) + " bet " + std::to_string(p.bet));
  }

  std::string Where() const {
    std::ostringstream out;
    out << "scene " << t_.world.activeScene() << (pendingTable_ ? ", table awaited" : "");
    if (auto* g = table_.get())
      out << ", state " << int(g->_gameState) << ", dealing " << g->_isDealButtonActive << ", leaving "
          << g->leaving_ << ", level-up " << Shown(LevelUpPopUp()) << ", out of chips " << Shown(OutOfChipsPopUp())
          << ", deal button " << Usable(g->dealButton) << ", question " << Shown(g->insurancePanel.get())
          << " touches " << g->insurancePanel->GetComponent<engine::UiImage>()->raycastTarget << " no "
          << Usable(g->insuranceNoButton) << " canvas " << TableDriver::StateOf(g->canvas.get());
    out << ", holding " << t_.profile->istouched << ", chips " << t_.profile->chips << ", bet " << t_.profile->bet << ", side " << t_.profile->sideBet
        << ", themed " << t_.profile->isTableGame;
    if (auto* g = table_.get()) {
      out << ", rack";
      for (int i = 0; i < 4; ++i) {
        engine::GameObject* o = g->chips[std::size_t(i)].get();
        auto* sprite = o->GetComponent<engine::SpriteRenderer>();
        auto* area = o->GetComponent<engine::BoxCollider2D>();
        out << " " << o->GetComponent<game::Chip>()->value << (sprite && sprite->enabled() ? "" : " undrawn")
            << (area && area->enabled() ? "" : " untouchable") << " at " << o->position().x << ","
            << o->position().y;
      }
    }
    return out.str();
  }

  // --- The player --------------------------------------------------------
  bool Shown(engine::GameObject* o) const { return o && o->activeInHierarchy(); }
  engine::GameObject* LevelUpPopUp() const { return table_->canvas->Find("LevelUpPopUp"); }
  engine::GameObject* OutOfChipsPopUp() const { return table_->chipFinishPopUp->Find("Root"); }
  bool PopUpShown() const { return table_ && (Shown(LevelUpPopUp()) || Shown(OutOfChipsPopUp())); }
  bool Usable(const engine::Ref<engine::Button>& b) const {
    return b && b->gameObject()->activeInHierarchy() && b->interactable;
  }
  void Tap(engine::Button* b) {
    engine::Vec3 at = b->gameObject()->position();
    TapScreen(engine::CanvasToScreen({at.x, at.y}));
  }
  void TapScreen(engine::Vec2 at) {
    t_.world.input.PointerDown(0, at);
    t_.Step();
    t_.world.input.PointerUp(0, at);
    cooldown_ = 3;
  }

  void Move() {
    if (cooldown_ > 0) {
      --cooldown_;
      return;
    }
    if (!table_) {
      EnterTable();
      return;
    }
    auto* g = table_.get();
    if (g->leaving_) return;
    if (g->BetsOpen()) {
      Bet();
    } else if (g->_gameState == game::GameState::Insurance) {
      const bool yes = Chance(0.5) && Usable(g->insuranceYesButton);
      if (yes) ++figures_.insured;
      Tap((yes ? g->insuranceYesButton : g->insuranceNoButton).get());
    } else if ((g->_gameState == game::GameState::FirstDeal || g->_gameState == game::GameState::TwoPlusDeal) &&
               !g->_autoStand) {
      Act();
    }
  }

  void EnterTable() {
    if (t_.world.activeScene() != game::kMenuScene) return;
    engine::GameObject* quick = t_.world.FindObject("QuickPlayButton");
    if (!quick) return;
    game::UltimateController& p = *t_.profile;
    const int decks[] = {1, 2, 4, 6, 8};
    p.deckCount = decks[Pick(5)];
    ++figures_.tablesOpened;
    if (Chance(0.4)) {
      // A themed table, as the menu opens one: its four stakes, then the scene.
      const std::int32_t themes[][4] = {{10, 50, 100, 500}, {100, 500, 1000, 5000}, {5, 10, 25, 50}};
      const auto& stakes = themes[Pick(3)];
      p.isTableGame = true;
      p.tableBet1 = stakes[0];
      p.tableBet2 = stakes[1];
      p.tableBet3 = stakes[2];
      p.tableBet4 = stakes[3];
      ++figures_.themedVisits;
      t_.world.LoadScene(game::kTableScene);
      cooldown_ = 2;
    } else {
      Tap(quick->GetComponent<engine::Button>());
    }
    settledSeen_ = 0;
    // The table is found once the scene has swapped in.
    pendingTable_ = true;
  }

  void Bet() {
    auto* g = table_.get();
    game::UltimateController& p = *t_.profile;
    if (Shown(LevelUpPopUp())) {
      auto* collect = LevelUpPopUp()->Find("Panel")->Find("CollectButton")->GetComponent<engine::Button>();
      if (collect->interactable) Tap(collect);
      return;
    }
    if (Shown(OutOfChipsPopUp())) {
      auto* leave = OutOfChipsPopUp()->Find("Panel")->Find("LeaveButton")->GetComponent<engine::Button>();
      if (!leave->interactable) return;
      ++figures_.rescues;
      Tap(leave);
      return;
    }
    if (Chance(0.002)) {
      ++figures_.leftWhileBetting;
      t_.PressKey(engine::Key::Escape);
      return;
    }
    if (p.bet == 0 || (Chance(0.2) && p.bet < 4 * p.chips)) {
      PlaceChip();
      return;
    }
    if (Chance(0.05)) {
      auto pile = TableDriver::ChipsIn(g->parentChip.get());
      if (!pile.empty()) {
        TapScreen(t_.ScreenOf(pile.back()->gameObject()));  // the top chip comes back
        return;
      }
    }
    if (Usable(g->dealButton)) Tap(g->dealButton.get());
  }

  void PlaceChip() {
    auto* g = table_.get();
    game::UltimateController& p = *t_.profile;
    std::vector<int> offered;
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* o = g->chips[std::size_t(i)].get();
      auto* sprite = o->GetComponent<engine::SpriteRenderer>();
      auto* chip = o->GetComponent<game::Chip>();
      if (sprite && sprite->enabled() && chip->value <= p.chips && chip->value > 0) offered.push_back(i);
    }
    if (offered.empty()) return;
    const int entry = offered[std::size_t(Pick(int(offered.size())))];
    const bool side = (p.deckCount == 6 || p.deckCount == 8) && p.bet > 0 && Chance(0.25);
    if (side) {
      ++figures_.sideBets;
      t_.Drag(t_.ScreenOf(t_.RackChip(entry)), t_.ScreenOfTable(content::table::kSideBetPos), 6);
    } else {
      TapScreen(t_.ScreenOf(t_.RackChip(entry)));
    }
    cooldown_ = 20;  // the chip lands
  }

  void Act() {
    auto* g = table_.get();
    if (Chance(0.003)) {
      ++figures_.leftMidRound;
      t_.PressKey(engine::Key::Escape);
      return;
    }
    struct Option {
      const engine::Ref<engine::Button>& button;
      double weight;
      int* count;
    } options[] = {{g->standButton, 4, nullptr}, {g->hitButton, 3, nullptr},
                   {g->doubleButton, 1, &figures_.doubles}, {g->splitButton, 3, &figures_.splits},
                   {g->surrenderButton, 0.4, &figures_.surrenders}};
    double total = 0;
    for (auto& o : options)
      if (Usable(o.button)) total += o.weight;
    if (total == 0) return;
    double r = std::uniform_real_distribution<double>(0, total)(rng_);
    for (auto& o : options) {
      if (!Usable(o.button)) continue;
      if ((r -= o.weight) > 0) continue;
      if (o.count) ++*o.count;
      Tap(o.button.get());
      return;
    }
  }

 private:
  void FindTable() {
    if (!pendingTable_) return;
    if (auto* g = t_.world.FindObjectOfType<game::GamePlayController>()) {
      table_ = engine::Ref<game::GamePlayController>(g);
      t_.gpc = g;  // the driver's touches follow the table in play
      pendingTable_ = false;
    }
  }

  TableDriver& t_;
  std::mt19937 rng_;
  engine::Ref<game::GamePlayController> table_;
  SoakFigures figures_;
  double opening_ = 0;
  double byEvents_ = 0;
  int settledSeen_ = 0;
  int cooldown_ = 0;
  bool pendingTable_ = false;
};

}  // namespace tabletest
