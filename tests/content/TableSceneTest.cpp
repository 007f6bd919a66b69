// The table scene as the controller finds it: every object it drives, every
// state it plays, the four card designs and the card back templates. Set
// BLACKJACK_TABLE_SHOT to a folder to get a picture of a dealt hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/table/TableLayout.h"
#include "content/table/TableScene.h"
#include "content/table/UiClips.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/headless/Offscreen.h"
#include "engine/ui/Ui.h"
#include "game/betting/Chip.h"
#include "game/profile/UltimateController.h"
#include "game/scenes/SceneIndex.h"
#include "game/table/Cards.h"
#include "game/table/GamePlayController.h"
#include "game/table/rules/Shoe.h"
#include "game/widgets/SceneRefs.h"

namespace {

using game::GamePlayController;

// One world with the table scene serves the whole suite. What a test leaves playing, visible or
// created is still there for the next one, so tests put states back to "New State" and destroy
// their objects where that matters.
class TableSceneTest : public ::testing::Test {
 protected:
  // The order counts: content is registered before the scene that is built from it can load, and
  // the scene's assets are warmed first. The single step lets the loaded scene run one frame
  // before a test looks at it.
  static void SetUpTestSuite() {
    engine::SetLogToStderr(false);
    world_ = new engine::World;
    content::RegisterContent(*world_);
    world_->resources.Warm(content::table::TableSceneAssets(), {});
    world_->LoadSceneNow(game::kTableScene);
    world_->Step(1.0f / 60.0f);
  }
  // The world is shut down while it still exists and deleted afterwards. Logging, turned off for
  // this suite, is turned on again for the others.
  static void TearDownTestSuite() {
    world_->Shutdown();
    delete world_;
    world_ = nullptr;
    engine::SetLogToStderr(true);
  }
  static GamePlayController& Gpc() {
    auto* o = world_->FindObject("GamePlayController");
    EXPECT_NE(o, nullptr);
    return *o->GetComponent<GamePlayController>();
  }
  // A missing object or animator gives false instead of a crash, so the list of expected states
  // can report it like any missing state.
  static bool HasState(engine::GameObject* o, const std::string& state) {
    auto* a = o ? o->GetComponent<engine::Animator>() : nullptr;
    return a && a->HasState(state);
  }
  // Advances in whole frames of a sixtieth of a second and drops the remainder: 0.5 s is 30 steps
  // and 0.37 s is 22.
  static void Run(float seconds) {
    for (int i = 0; i < int(seconds * 60.0f); ++i) world_->Step(1.0f / 60.0f);
  }
  // The object must exist and carry an animator; neither is checked here. The state takes effect
  // over the steps run afterwards.
  static void PlayOn(engine::GameObject* o, const std::string& state) {
    o->GetComponent<engine::Animator>()->Play(state);
  }
  // Canvas pixels an interface element covers, with its parents' scale.
  static engine::Rect Covers(engine::GameObject* o) {
    // The position is that of the pivot, so the lower left corner lies back from it by the pivot's
    // share of the scaled size. An element of 200 x 100 at the origin, with a centred pivot and a
    // scale of 0.5, covers x from -50 to 50 and y from -25 to 25.
    auto* rt = o->GetComponent<engine::RectTransform>();
    engine::Vec3 p = o->position(), s = o->lossyScale();
    return {p.x - rt->pivot.x * rt->size.x * s.x, p.y - rt->pivot.y * rt->size.y * s.y, rt->size.x * s.x,
            rt->size.y * s.y};
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: with a ending at x
    // = 10 and b starting there, 10 < 10 is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  // Static because GoogleTest makes a new fixture object for each test, while the world has to
  // last through the suite.
  static engine::World* world_;
};
engine::World* TableSceneTest::world_ = nullptr;

TEST_F(TableSceneTest, EverySceneFieldOfTheControllerIsSet) {
  GamePlayController& g = Gpc();
  // UnsetRefs is handed to the controller's own walk over its scene references and collects the
  // names of the empty ones, so a failure lists which fields the scene builder left out.
  game::UnsetRefs unset;
  g.ForEachSceneRef(unset);
  EXPECT_TRUE(unset.names.empty()) << "unset: " << ::testing::PrintToString(unset.names);

  ASSERT_EQ(g.glows.size(), 2u);
  // The glow must sit below the spot object in glows, since that object plays the "Reach" and
  // "FadeAway" states and carries the glow along.
  EXPECT_TRUE(g.glows[0].get() && g.glowBet->IsChildOf(g.glows[0].get()));
  EXPECT_TRUE(g.glows[1].get() && g.glowSideBet->IsChildOf(g.glows[1].get()));
  EXPECT_NE(g.glowBet->GetComponent<engine::SpriteRenderer>(), nullptr);
  EXPECT_NE(g.glowSideBet->GetComponent<engine::SpriteRenderer>(), nullptr);
  // Layout values are turned into pixels with kPixelsPerUnit, so the camera has to use the same
  // scale.
  EXPECT_EQ(g.cameraOrtho->PixelsPerUnit(), content::table::kPixelsPerUnit);

  // The piles the chip logic places stakes in stand at the origin, unscaled.
  for (auto* pile : {g.parentChip.get(), g.parentChipSideBet.get()}) {
    // With the pile at the origin and unscaled, a chip's local position in it is also its position
    // on the table.
    EXPECT_EQ(pile->position(), engine::Vec3{});
    EXPECT_EQ(pile->lossyScale(), (engine::Vec3{1, 1, 1}));
  }
}

TEST_F(TableSceneTest, RackChipsAndSpotsAreWhereTheChipLogicExpectsThem) {
  GamePlayController& g = Gpc();
  ASSERT_EQ(g.chips.size(), 6u);
  // Only the first four entries are rack chips. Entry 4 is the bet spot and entry 5 the side-bet
  // spot, both checked after the loop.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* o = g.chips[std::size_t(i)].get();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name, "Chip" + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(o->localPosition.x, content::table::kRackX[i]);
    EXPECT_FLOAT_EQ(o->localPosition.y, content::table::kRackY);
    auto* chip = o->GetComponent<game::Chip>();
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(chip->check && chip->dontDestroy);
    // The same walk as for the controller, this time over the references each chip holds itself.
    game::UnsetRefs unset;
    chip->ForEachSceneRef(unset);
    EXPECT_TRUE(unset.names.empty()) << "unset: " << ::testing::PrintToString(unset.names);
    // Every rack chip must point at the same controller, piles and side-bet collider that the
    // controller uses; a chip wired to another pile would put its stake where the controller does
    // not look.
    EXPECT_EQ(chip->gamePlayController.get(), &g);
    EXPECT_EQ(chip->parentChip.get(), g.parentChip.get());
    EXPECT_EQ(chip->parentChipSideBet.get(), g.parentChipSideBet.get());
    EXPECT_EQ(chip->sideBetCollider.get(), g.sideBetCollider.get());
    ASSERT_NE(chip->betCollider.get(), nullptr);
    // The main bet spot covers the origin, where the pile stands.
    EXPECT_TRUE(chip->betCollider->OverlapPoint({0, 0}));
    EXPECT_TRUE(chip->chip1.get() && chip->chip2.get());
    EXPECT_NE(o->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_NE(o->GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_GE(o->childCount(), 1) << "the overlay the rack shows and hides";
  }
  EXPECT_EQ(g.chips[4]->name, "Bet");
  // The sixth entry and sideBetCollider are one and the same collider, so switching it off closes
  // the very spot that is shown.
  EXPECT_EQ(g.chips[5]->GetComponent<engine::BoxCollider2D>(), g.sideBetCollider.get());
  EXPECT_TRUE(g.sideBetCollider->OverlapPoint(content::table::kSideBetPos));
  EXPECT_FALSE(g.sideBetCollider->OverlapPoint({0, 0})) << "the spots do not overlap";
}

// States are played by name, so a missing or misspelt one shows up here as a failure that names
// both object and state.
TEST_F(TableSceneTest, EveryStateTheTablePlaysExists) {
  GamePlayController& g = Gpc();
  struct Expect {
    const char* object;
    engine::GameObject* o;
    std::vector<std::string> states;
  };
  // Checked on the first and the last rack chip only.
  const std::vector<std::string> chipStates = {"ScaleBet+", "Scale+",       "Scale-",      "FadeAway",
                                               "Reach",     "ReachBetChip", "Disappear",   "DisappearSide",
                                               "New State", "Fade2",        "FadeReverse2"};
  // A split copies the main pile for the right hand: both piles play every pile state.
  const std::vector<std::string> pileStates = {"Double",      "Double1",    "New State",
                                               "SplitLeft",   "SplitRight", "SplitLeft2",
                                               "SplitRight2", "SplitLeft3", "SplitRight3"};
  const std::vector<Expect> expects = {
      {"shuffle", g.shuffle.get(), {"Shuffle", "New State"}},
      {"dealButton", g.dealButton->gameObject(), {"Deal", "FadeAwayDeal", "ReachDeal"}},
      {"chipCount", g.chipCount.get(), {"Go", "Come"}},
      {"canvas",
       g.canvas.get(),
       {"BlackJack", "Win", "Lose", "Push", "LevelUpCome", "New State", "WinSide", "BlackJackLeft",
        "BlackJackRight", "WinLeft", "WinRight", "LoseLeft", "LoseRight", "PushLeft", "PushRight",
        "InsuranceCome", "InsuranceGo"}},
      {"bustAnim", g.bustAnim.get(), {"Busted"}},
      {"chipFinishPopUp", g.chipFinishPopUp.get(), {"Come"}},
      {"Chip1", g.chips[0].get(), chipStates},
      {"Chip4", g.chips[3].get(), chipStates},
      {"Bet", g.chips[4].get(), {"ReachBet", "FadeAway", "New State"}},
      {"side-bet spot", g.chips[5].get(), {"Reach", "FadeAway", "New State"}},
      {"main bet glow", g.glows[0].get(), {"Reach", "FadeAway"}},
      {"side-bet glow", g.glows[1].get(), {"Reach", "FadeAway"}},
      {"parentChip", g.parentChip.get(), pileStates},
      {"parentChip2", g.parentChip2.get(), pileStates},
      {"parentChipSideBet", g.parentChipSideBet.get(), {"New State"}},
      {"parentSplitLeft", g.parentSplitLeft.get(), {"New State", "FadeLeft", "FadeLeft2"}},
      {"parentSplitRight", g.parentSplitRight.get(), {"New State", "FadeRight"}},
  };
  // HasState copes with null, so the loop goes on past a missing object and reports each of its
  // states.
  for (const Expect& e : expects)
    for (const std::string& s : e.states)
      EXPECT_TRUE(HasState(e.o, s)) << e.object << " lacks \"" << s << "\"";

  // The deal family on a card; what falls outside it does not exist.
  engine::GameObject* card = g.CardArray_v1[0].get();
  // A plain name such as "Player3" brings in the third card. "Player3'1" and "Player3'2" move the
  // first and second card to their places in a hand of three. That is why k runs only up to n - 1.
  for (const char* prefix : {"Player", "LSplitPlayer", "RSplitPlayer", "Comp"}) {
    for (int n = 1; n <= 7; ++n) {
      std::string base = prefix + std::to_string(n);
      EXPECT_TRUE(HasState(card, base)) << base;
      for (int k = 1; k < n; ++k)
        EXPECT_TRUE(HasState(card, base + "'" + std::to_string(k))) << base << "'" << k;
    }
    // For a hand of two the move of the first card also goes by the short name without a number,
    // which is the one the deals below play.
    EXPECT_TRUE(HasState(card, std::string(prefix) + "2'"));
  }
  for (const char* s : {"CompTurnCard", "CompTurnCard2", "LSplit", "RSplit", "LSplit2", "RSplit2",
                        "RSplitFade1", "RSplitFade2"})
    EXPECT_TRUE(HasState(card, s)) << s;
  // Names just outside the family: an eighth card, a card number not below the hand's size, number
  // 0, no number at all, the short form for a hand of one, and an unknown prefix.
  for (const char* s : {"Player8", "Player3'3", "Player2'5", "Comp0", "Player", "Comp1'", "Dealer1"})
    EXPECT_FALSE(HasState(card, s)) << s;
}

// Each array is ordered by suit and then rank, so index = suit * 13 + rank - 1. Index 25 gives
// suit 1 and 25 % 13 + 1 = 13, the king of clubs, worth 10. The other tests pick their cards by
// this rule.
TEST_F(TableSceneTest, FourDesignsOfFiftyTwoCardsWithTheirValues) {
  GamePlayController& g = Gpc();
  const char* suits[4] = {"maça", "sinek", "kupa", "karo"};
  const std::vector<GamePlayController::ObjectRef>* designs[4] = {&g.CardArray_v1, &g.CardArray_v2,
                                                                  &g.CardArray_v3, &g.CardArray_v4};
  // Gathers the cards of all four designs so that one object used twice is found, even across
  // designs.
  std::vector<const engine::GameObject*> seen;
  for (int d = 0; d < 4; ++d) {
    ASSERT_EQ(designs[d]->size(), 52u);
    for (int i = 0; i < 52; ++i) {
      engine::GameObject* o = (*designs[d])[std::size_t(i)].get();
      ASSERT_NE(o, nullptr) << "design " << d + 1 << " card " << i;
      // The designs are templates: they stay inactive, and a deal activates its own copy.
      EXPECT_FALSE(o->activeSelf()) << o->name;
      int rank = i % 13 + 1;
      int value = rank == 1 ? 11 : std::min(rank, 10);
      auto* c = o->GetComponent<game::Cards>();
      ASSERT_NE(c, nullptr);
      // The first value counts the ace as 11 and the second as 1; for other ranks they agree. The
      // third keeps the bare rank, so it still tells a ten from a king where both are worth 10.
      EXPECT_EQ(c->value, value) << o->name;
      EXPECT_EQ(c->value2, rank == 1 ? 1 : value) << o->name;
      EXPECT_EQ(c->value3, rank) << o->name;
      EXPECT_EQ(c->suit, suits[i / 13]) << o->name;
      ASSERT_EQ(o->childCount(), 5) << o->name;
      for (int k = 0; k < 5; ++k) EXPECT_NE(o->GetChild(k)->GetComponent<engine::SpriteRenderer>(), nullptr);
      auto* face = o->GetChild(1)->GetComponent<engine::SpriteRenderer>();
      // These are the suit names used in the texture paths. They must keep the same order as the
      // names in `suits`, since one index reads both.
      const char* suitNames[4] = {"spades", "clubs", "hearts", "diamonds"};
      // Array d holds the design that is dealt from it (designs 3 and 4 swap arrays).
      int design = 1;
      while (game::DesignArrayForDeck(design) != d) ++design;
      // The loop above searches for the design whose array is d. For d = 2 it runs on to design 4,
      // so that array must show the faces of Deck4.
      EXPECT_EQ(face->sprite->path, "Textures/Cards/Deck" + std::to_string(design) + "/" + suitNames[i / 13] +
                                        "_" + std::to_string(rank));
      seen.push_back(o);
    }
  }
  // std::unique only finds equal neighbours, so the pointers are sorted first. If nothing is
  // removed, all 208 are different objects.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "every design slot holds its own card";
}

TEST_F(TableSceneTest, CardBackTemplatesAndDealtCardsHaveTheirSize) {
  for (int d = 1; d <= 4; ++d) {
    // Back templates are created from their resource path and not copied from the scene, so each
    // one is destroyed again before the next is made.
    engine::GameObject* back = world_->resources.Instantiate("Prefabs/CardBack" + std::to_string(d), *world_);
    ASSERT_NE(back, nullptr) << d;
    ASSERT_EQ(back->childCount(), 3);
    auto* sprite = back->GetChild(0)->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite->path, "Textures/Cards/cardback" + std::to_string(d));
    // The back stands in for the dealer's second card and therefore needs that deal state.
    EXPECT_TRUE(back->GetComponent<engine::Animator>()->HasState("Comp2"));
    world_->Destroy(back);
  }
  // A dealt card at its resting scale is about 194 x 281 screen pixels.
  engine::GameObject* design = Gpc().CardArray_v2[12].get();
  auto* face = design->GetChild(1)->GetComponent<engine::SpriteRenderer>();
  float ppu = content::table::kPixelsPerUnit;
  // Sprite size in units, times the resting scale, times pixels per unit. The three pixels of
  // tolerance leave room for the texture's own proportions.
  EXPECT_NEAR(face->sprite->size().x * content::table::kCardScale * ppu, 194.0f, 3.0f);
  EXPECT_NEAR(face->sprite->size().y * content::table::kCardScale * ppu, 281.0f, 3.0f);
}

// Deals as the controller will: copies of designs and a back, their states
// played, a stake on the bet; the cards end in their slots, face up.
TEST_F(TableSceneTest, ADealtHandRestsInItsSlots) {
  GamePlayController& g = Gpc();
  engine::World& w = *world_;
  // The copy starts out inactive like its design, so it is activated before its state is played.
  // It is set down at (10, 10, 10) first, and the state brings it to its slot. The layer rises by
  // 3 with each further card of a hand, so later cards are drawn over earlier ones.
  auto deal = [&](engine::GameObject* design, const std::string& state, int layer) {
    engine::GameObject* card = w.Instantiate(*design);
    card->localPosition = {10, 10, 10};
    card->SetActive(true);
    card->GetComponent<game::Cards>()->IncreasesortingOrder(layer);
    card->GetComponent<engine::Animator>()->Play(state);
    return card;
  };
  auto run = [&](float seconds) {
    for (int i = 0; i < int(seconds * 60.0f); ++i) w.Step(1.0f / 60.0f);
  };
  engine::GameObject* p1 = deal(g.CardArray_v1[0].get(), "Player1", 3);  // ace of spades
  run(0.6f);
  engine::GameObject* d1 = deal(g.CardArray_v1[13 * 2 + 12].get(), "Comp1", 3);  // king of hearts
  run(0.6f);
  engine::GameObject* p2 = deal(g.CardArray_v1[13 * 3 + 9].get(), "Player2", 6);  // ten of diamonds
  // The first card has to make room: its slot in a hand of one is not its slot in a hand of two.
  p1->GetComponent<engine::Animator>()->Play("Player2'");
  run(0.6f);
  // The dealer's second card lies face down, so a back takes the slot, on the same layer that a
  // second card would have.
  engine::GameObject* back = w.resources.Instantiate("Prefabs/CardBack1", w);
  back->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder = 6;
  back->GetComponent<engine::Animator>()->Play("Comp2");
  d1->GetComponent<engine::Animator>()->Play("Comp2'");
  // A stake of two chips, as the chip logic leaves it.
  for (auto [i, at] : {std::pair{2, engine::Vec2{-0.1f, 0.05f}}, std::pair{1, engine::Vec2{0.08f, -0.04f}}}) {
    engine::GameObject* chip = w.Instantiate(*g.chips[std::size_t(i)].get(), g.parentChip.get());
    // The small negative z and the bet scale are what tell a stake chip from one in the rack.
    chip->localPosition = {at.x, at.y, -0.3f};
    chip->localScale = {content::table::kBetChipScale, content::table::kBetChipScale, 1};
  }
  run(0.8f);

  // Rounding both sides to whole thousandths lets EXPECT_EQ compare animated floats: 1.23441 and
  // 1.23438 both become 1234.
  auto at = [](engine::GameObject* o) {
    // Where the card stands, to a thousandth of a unit (a fifth of a pixel).
    engine::Vec2 p = o->position().xy();
    return engine::Vec2{std::round(p.x * 1000.0f), std::round(p.y * 1000.0f)};
  };
  // Slot k in a hand of n cards of that row, rounded the same way as the card's position.
  auto slot = [](const content::table::HandRow& row, int n, int k) {
    engine::Vec2 p = content::table::HandSlot(row, n, k);
    return engine::Vec2{std::round(p.x * 1000.0f), std::round(p.y * 1000.0f)};
  };
  EXPECT_EQ(at(p1), slot(content::table::kPlayerRow, 2, 1));
  EXPECT_EQ(at(p2), slot(content::table::kPlayerRow, 2, 2));
  EXPECT_EQ(at(d1), slot(content::table::kDealerRow, 2, 1));
  EXPECT_EQ(at(back), slot(content::table::kDealerRow, 2, 2));
  for (auto* card : {p1, p2, d1}) {
    EXPECT_FLOAT_EQ(card->localScale.x, content::table::kCardScale);
    EXPECT_FALSE(card->Find("Cover")->activeSelf()) << "face up";
    // The card turns over by its width, so a face scale of 1 with the cover hidden means that the
    // turn has finished.
    EXPECT_FLOAT_EQ(card->Find("Face")->localScale.x, 1.0f);
  }

  // Everything from here on is for the pictures and runs only when a folder is named. The checks
  // of the slots are done by then.
  if (const char* dir = std::getenv("BLACKJACK_TABLE_SHOT")) {
    g.scorePlayer->SetActive(true);
    // An ace and a ten count as 11 or 21.
    g.scorePlayerValue->text = "11/21";
    g.scorePlayer->localPosition = {-48 - 40, 240 + 145, 0};
    g.scoreDealer->SetActive(true);
    g.scoreDealerValue->text = "10";
    g.scoreDealer->localPosition = {5 + 90, 576 + 10, 0};
    game::UltimateController::Instance()->chips = 2450;  // the balance label follows the profile
    g.chipCount->GetComponent<engine::Animator>()->Play("Go");
    g.dealButton->gameObject()->GetComponent<engine::Animator>()->Play("FadeAwayDeal");
    for (auto* b : {g.hitButton.get(), g.standButton.get(), g.doubleButton.get(), g.splitButton.get(),
                    g.surrenderButton.get()})
      b->gameObject()->SetActive(true);
    // An ace and a ten are no pair, so the picture shows the split button greyed out.
    g.splitButton->interactable = false;
    run(0.4f);
    engine::OffscreenRenderer r;
    r.Render(w);
    EXPECT_TRUE(r.WritePng(std::string(dir) + "/table-dealt.png"));
    // Turning the hole card, and the outcome banner over the hand.
    back->GetComponent<engine::Animator>()->Play("CompTurnCard");
    // The back is given 22 frames of its turn. Then a face-up card takes over with the second half
    // of the turn and the back is destroyed, so the two look like one card.
    run(0.37f);
    engine::GameObject* hole = deal(g.CardArray_v1[13 + 5].get(), "CompTurnCard2", 3);
    w.Destroy(back);
    g.canvas->GetComponent<engine::Animator>()->Play("BlackJack");
    g.bjWinText->text = "+25";
    g.bustAnim->GetComponent<engine::Animator>()->Play("Busted");
    run(0.5f);
    // The swap must not shift anything: the turned card has to rest in the slot where the back
    // lay.
    EXPECT_EQ(at(hole), slot(content::table::kDealerRow, 2, 2));
    r.Render(w);
    EXPECT_TRUE(r.WritePng(std::string(dir) + "/table-blackjack.png"));
    // The popups and the shuffle banner over an empty table.
    for (auto* card : {p1, p2, d1, hole}) w.Destroy(card);
    for (auto& b : {g.hitButton, g.standButton, g.doubleButton, g.splitButton, g.surrenderButton})
      b->gameObject()->SetActive(false);
    g.shuffle->GetComponent<engine::Animator>()->Play("Shuffle");
    run(1.2f);
    r.Render(w);
    EXPECT_TRUE(r.WritePng(std::string(dir) + "/table-shuffle.png"));
    g.canvas->GetComponent<engine::Animator>()->Play("LevelUpCome");
    run(0.6f);
    r.Render(w);
    EXPECT_TRUE(r.WritePng(std::string(dir) + "/table-levelup.png"));
    // The popup is hidden directly, so that it does not lie under the next one in the picture.
    g.canvas->Find("LevelUpPopUp")->SetActive(false);
    g.chipFinishPopUp->GetComponent<engine::Animator>()->Play("Come");
    run(0.6f);
    r.Render(w);
    EXPECT_TRUE(r.WritePng(std::string(dir) + "/table-outofchips.png"));
  }
}

// The left hand steps aside around its own centre, not the table's origin,
// and its stake goes with it; the dealer's turn puts both back.
TEST_F(TableSceneTest, TheLeftSplitHandStepsAsideAroundItsOwnCentre) {
  GamePlayController& g = Gpc();
  namespace t = content::table;
  // The left hand's cards hang below this holder, so a single state on it moves and shrinks the
  // whole hand. The stake is in a pile of its own and has to be moved by a matching state.
  engine::GameObject* holder = g.parentSplitLeft.get();
  engine::GameObject* pile = g.parentChip.get();
  // Stand-ins for a dealt left card at the hand's centre and a chip on the stake.
  engine::GameObject* card = world_->CreateObject("LeftCard", holder);
  card->localPosition = {t::kLeftSplitRow.centreX, t::kLeftSplitRow.y, 0};
  engine::GameObject* chip = world_->CreateObject("LeftChip", pile);

  PlayOn(pile, "SplitLeft");
  Run(0.5f);
  // The stake need not lie exactly at the hand's centre; within one card step of it still counts
  // as under the hand.
  const float leftX = t::kLeftSplitRow.centreX, half = t::kLeftSplitRow.step;
  EXPECT_NEAR(chip->position().x, leftX, half) << "the stake under the left hand";
  PlayOn(holder, "FadeLeft");
  PlayOn(pile, "SplitLeft2");
  Run(0.6f);
  // The expected place comes from the layout's own function, so the test follows the layout when
  // the numbers there change.
  engine::Vec2 aside = t::SplitLeftAside({t::kLeftSplitRow.centreX, t::kLeftSplitRow.y});
  EXPECT_NEAR(card->position().x, aside.x, 1e-3f);
  EXPECT_NEAR(card->position().y, aside.y, 1e-3f);
  EXPECT_LT(aside.x, t::kLeftSplitRow.centreX) << "a little to the left";
  // Shrinking around the table's origin would multiply the height by kSplitAsideScale as well and
  // so shift the hand. An unchanged y shows that the hand's own centre is used.
  EXPECT_NEAR(aside.y, t::kLeftSplitRow.y, 1e-4f) << "shrinking leaves the hand where it is";
  EXPECT_NEAR(card->lossyScale().x, t::kSplitAsideScale, 1e-4f);
  // Hand and stake shrink together, so the gap between them shrinks by the same factor: a gap d
  // before the move must be d * kSplitAsideScale after it.
  EXPECT_NEAR(chip->position().x - aside.x, (t::kSplitLeftPileX - leftX) * t::kSplitAsideScale, 1e-3f)
      << "the stake stays under its hand";

  // Both return states are played together. The holder must end exactly at the origin with a scale
  // of 1, or cards put below it later would be displaced.
  PlayOn(holder, "FadeLeft2");
  PlayOn(pile, "SplitLeft3");
  Run(0.6f);
  EXPECT_EQ(holder->position(), engine::Vec3{});
  EXPECT_EQ(holder->lossyScale(), (engine::Vec3{1, 1, 1}));
  // The pile does not go back to the middle: it stays below the left hand until the round is over.
  EXPECT_NEAR(chip->position().x, t::kSplitLeftPileX, 1e-4f);

  // The right pile goes under the right hand.
  engine::GameObject* right = world_->Instantiate(*pile, pile->parent());
  PlayOn(right, "SplitRight");
  Run(0.5f);
  EXPECT_NEAR(right->position().x, t::kRightSplitRow.centreX, half);

  world_->Destroy(card);
  world_->Destroy(right);
  world_->Destroy(chip);
  for (auto* o : {holder, pile}) PlayOn(o, "New State");
  Run(0.05f);
}

TEST_F(TableSceneTest, InsuranceQuestionOpensOnItsStateAndAnAnswerClosesIt) {
  GamePlayController& g = Gpc();
  engine::GameObject* panel = g.insurancePanel.get();
  ASSERT_NE(panel, nullptr);
  // Asserted and not just expected, because the buttons are used without a check from here on.
  ASSERT_TRUE(g.insuranceYesButton && g.insuranceNoButton);
  EXPECT_TRUE(g.insuranceYesButton->gameObject()->IsChildOf(panel));
  EXPECT_TRUE(g.insuranceNoButton->gameObject()->IsChildOf(panel));
  EXPECT_FALSE(panel->activeSelf()) << "closed when the table opens";

  // Centred, and "no" is centred on its own when "yes" is hidden.
  EXPECT_FLOAT_EQ(panel->position().x, 0.0f);
  // The "no" button stays at x = 0 whether or not "yes" is shown, so hiding "yes" needs no new
  // layout.
  EXPECT_FLOAT_EQ(g.insuranceNoButton->gameObject()->position().x, 0.0f);

  // Over the place of the action buttons: the cards stay in sight.
  PlayOn(g.canvas.get(), "InsuranceCome");
  Run(0.5f);
  EXPECT_TRUE(panel->activeInHierarchy());
  // The lower edge of the player's cards in pixels. A card 3.5 units high at a scale of 0.42
  // measures 1.47, so its edge lies 0.735 units below the row's centre.
  const float playerCardsBottom =
      (content::table::kPlayerRow.y - 0.5f * 0.42f * 3.5f) * content::table::kPixelsPerUnit;
  // y grows upwards here, so y + h is the panel's top edge, and that must stay below the cards.
  EXPECT_LT(Covers(panel).y + Covers(panel).h, playerCardsBottom);

  // A tap on a closed question is nobody's answer.
  PlayOn(g.canvas.get(), "New State");
  Run(0.05f);
  EXPECT_FALSE(panel->activeSelf());
  // Click goes straight to the button, even though its panel is hidden. The handler itself must
  // ignore it, or the closing state would play over whatever the canvas shows.
  g.insuranceNoButton->Click();
  EXPECT_NE(g.canvas->GetComponent<engine::Animator>()->currentState(), content::table::kInsuranceGo);

  struct Close {
    const char* how;
    std::function<void()> act;
  };
  // Besides the two answers, any other state played on the canvas has to close the question, so a
  // round can never end with it still open.
  const Close closes[] = {
      {"no", [&] { g.insuranceNoButton->Click(); }},
      {"yes", [&] { g.insuranceYesButton->Click(); }},
      {"an outcome banner", [&] { PlayOn(g.canvas.get(), "Lose"); }},
      {"the next round", [&] { PlayOn(g.canvas.get(), "New State"); }},
  };
  // The question is opened anew for each way of closing it, and the ASSERT makes sure that it was
  // really open before.
  for (const Close& c : closes) {
    PlayOn(g.canvas.get(), "InsuranceCome");
    Run(0.5f);
    ASSERT_TRUE(panel->activeSelf()) << c.how;
    c.act();
    Run(0.4f);
    EXPECT_FALSE(panel->activeSelf()) << c.how << " leaves the question open";
  }
  // Shown again, the question is whole: a closing state leaves no fade behind.
  PlayOn(g.canvas.get(), "InsuranceCome");
  Run(0.5f);
  // The closing state fades the panel, so opening has to restore full opacity and size and not
  // carry on from where the fade stopped.
  EXPECT_FLOAT_EQ(panel->GetComponent<engine::UiImage>()->color.a, 1.0f);
  EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
  PlayOn(g.canvas.get(), "New State");
  Run(0.05f);
}

// The texts that show together keep apart: title and amount, the amount and
// the bust banner, the left and the right hand's banners.
TEST_F(TableSceneTest, OutcomeTextsThatShowTogetherDoNotOverlap) {
  GamePlayController& g = Gpc();
  engine::GameObject* canvas = g.canvas.get();
  // Looks a part up by its slash-separated path below the canvas. A missing part is reported here,
  // and callers still have to handle the null.
  auto part = [&](const std::string& path) {
    engine::GameObject* o = canvas->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  };
  engine::Text* win = g.winText.get();
  // With best fit on, the text would shrink to its box and the fixed size below would test
  // nothing.
  win->bestFit = false;
  win->fontSize = 113;  // the biggest the controller sets
  win->text = "+20000";
  g.bjWinText->text = "+25";

  struct Case {
    const char* state;
    std::vector<std::pair<std::string, std::string>> apart;
  };
  const std::string bust = "bustAnim/BustBanner";
  // The parts in each pair are visible at the same time in that state. The bust banner runs on an
  // animator of its own, so it can appear over any outcome.
  const Case cases[] = {
      {"Win", {{"Banners/Win/Title", "Banners/Win/Amount"}, {"Banners/Win/Amount", bust}}},
      {"BlackJack", {{"Banners/BlackJack/Title", "Banners/BlackJack/Amount"}, {"Banners/BlackJack", bust}}},
      {"Lose", {{"Banners/Lose", bust}}},
      {"WinSide", {{"Banners/Win/SideTitle", "Banners/Win/Amount"}}},
  };
  for (const Case& c : cases) {
    PlayOn(canvas, c.state);
    PlayOn(g.bustAnim.get(), "Busted");
    Run(0.6f);
    for (const auto& [a, b] : c.apart) {
      engine::GameObject* oa = part(a);
      engine::GameObject* ob = part(b);
      // part has already reported the missing object, so the pair is skipped to keep the
      // comparison from using null.
      if (!oa || !ob) continue;
      // Both must really be on show: two hidden texts that keep apart would prove nothing.
      EXPECT_TRUE(oa->activeInHierarchy() && ob->activeInHierarchy()) << c.state << ": " << a << ", " << b;
      EXPECT_FALSE(Overlap(Covers(oa), Covers(ob))) << c.state << ": " << a << " overlaps " << b;
    }
  }
  // The action buttons may still stand while the outcome shows.
  PlayOn(canvas, "Win");
  PlayOn(g.bustAnim.get(), "Busted");
  Run(0.6f);
  for (auto* b : {g.hitButton.get(), g.surrenderButton.get()})
    EXPECT_FALSE(Overlap(Covers(g.bustAnim->Find("BustBanner")), Covers(b->gameObject())))
        << b->gameObject()->name;
  // The win amount's line is tall enough for its biggest size.
  EXPECT_GE(Covers(part("Banners/Win/Amount")).h, 113.0f * 0.5f);  // WinSide shows it at half size
  PlayOn(canvas, "WinLeft");
  Run(0.6f);
  // Left and right wins use the same banner object in different places, so its rectangle is saved
  // before "WinRight" moves it.
  engine::Rect left = Covers(part("Banners/Win"));
  PlayOn(canvas, "WinRight");
  Run(0.6f);
  EXPECT_FALSE(Overlap(left, Covers(part("Banners/Win"))));
  EXPECT_FALSE(part("Banners/Win/SideTitle")->activeSelf()) << "a hand's win shows the hand's title";
  // Canvas and bust banner are reset separately, since each has its own animator.
  PlayOn(canvas, "New State");
  PlayOn(g.bustAnim.get(), "New State");
  Run(0.05f);
}

// Pictures of the insurance question, the outcome texts and a split round,
// for judging them by eye; only when BLACKJACK_TABLE_SHOT names a folder.
TEST_F(TableSceneTest, SplitAndInsurancePicturesWhenAsked) {
  const char* dir = std::getenv("BLACKJACK_TABLE_SHOT");
  if (!dir) GTEST_SKIP() << "set BLACKJACK_TABLE_SHOT to a folder";
  GamePlayController& g = Gpc();
  engine::World& w = *world_;
  engine::OffscreenRenderer r;
  // Draws the world as it stands and adds no frames, so the caller first runs it to the moment
  // wanted.
  auto shot = [&](const char* name) {
    r.Render(w);
    EXPECT_TRUE(r.WritePng(std::string(dir) + "/" + name));
  };
  // Whatever this test creates is noted here and destroyed at the end, because the world lives on
  // after it.
  std::vector<engine::GameObject*> made;
  auto deal = [&](engine::GameObject* design, const std::string& state, int layer) {
    engine::GameObject* card = w.Instantiate(*design);
    card->localPosition = {10, 10, 10};
    card->SetActive(true);
    card->GetComponent<game::Cards>()->IncreasesortingOrder(layer);
    PlayOn(card, state);
    made.push_back(card);
    return card;
  };
  // Takes suits in the order spades, clubs, hearts, diamonds and ranks from 1. design(2, 8) is
  // index 2 * 13 + 7 = 33, the eight of hearts.
  auto design = [&](int suit, int rank) { return g.CardArray_v1[std::size_t(suit * 13 + rank - 1)].get(); };
  auto canvas = [&](const char* state) { PlayOn(g.canvas.get(), state); };

  // What the pictures of the dealt hand left open.
  PlayOn(g.chipFinishPopUp.get(), "New State");
  PlayOn(g.shuffle.get(), "New State");
  canvas("New State");
  // This popup is switched off as an object and not through a state, the same way the dealt-hand
  // picture closes it.
  g.canvas->Find(content::table::kLevelUpPopUp)->SetActive(false);
  // A pair of eights against a dealer's ace, and a stake.
  engine::GameObject* p1 = deal(design(0, 8), "Player1", 3);
  Run(0.6f);
  engine::GameObject* p2 = deal(design(2, 8), "Player2", 6);
  PlayOn(p1, "Player2'");
  deal(design(1, 1), "Comp1", 3);
  engine::GameObject* back = w.resources.Instantiate("Prefabs/CardBack1", w);
  made.push_back(back);
  PlayOn(back, "Comp2");
  for (auto [i, at] : {std::pair{2, engine::Vec2{-0.1f, 0.05f}}, std::pair{1, engine::Vec2{0.08f, -0.04f}}}) {
    engine::GameObject* chip = w.Instantiate(*g.chips[std::size_t(i)].get(), g.parentChip.get());
    chip->localPosition = {at.x, at.y, -0.3f};
    chip->localScale = {content::table::kBetChipScale, content::table::kBetChipScale, 1};
    chip->GetComponent<engine::Animator>()->SetEnabled(true);  // as the controller's AnimActive leaves it
  }
  for (int i = 0; i < 4; ++i) g.chips[std::size_t(i)]->SetActive(false);  // the rack is away during a hand
  game::UltimateController::Instance()->chips = 2400;
  g.chipCount->GetComponent<engine::Animator>()->Play("Go");
  g.dealButton->gameObject()->GetComponent<engine::Animator>()->Play("FadeAwayDeal");
  Run(1.0f);
  canvas("InsuranceCome");
  Run(0.6f);
  shot("table-insurance.png");
  g.insuranceYesButton->gameObject()->SetActive(false);
  Run(0.1f);
  shot("table-insurance-no-only.png");
  // "Yes" was hidden only for the second picture. It comes back before the question is answered,
  // so the panel is complete for later use.
  g.insuranceYesButton->gameObject()->SetActive(true);
  g.insuranceNoButton->Click();
  Run(0.5f);

  // The outcome texts, at the biggest amount size the controller sets.
  g.winText->bestFit = false;
  g.winText->fontSize = 113;
  g.winText->text = "+20000";
  g.bustText->text = "Dealer Busted!";
  canvas("Win");
  PlayOn(g.bustAnim.get(), "Busted");
  Run(0.6f);
  shot("table-win-dealer-busted.png");
  // The blackjack amount has its own text object and size, so the settings for the win text do not
  // reach it.
  g.bjWinText->fontSize = 36;
  g.bjWinText->text = "+25000";
  canvas("BlackJack");
  Run(0.6f);
  shot("table-blackjack.png");
  g.winText->fontSize = 90;
  g.winText->text = "+110";
  canvas("WinSide");
  Run(0.6f);
  shot("table-winside.png");

  // The split: the pair parts, each hand gets its second card; the right stake is dimmed.
  PlayOn(p1, "LSplit");
  PlayOn(p2, "RSplit");
  // The left hand becomes 8 + 3 = 11 and the right one 8 + 10 = 18.
  engine::GameObject* l2 = deal(design(3, 3), "LSplit2", 9);
  engine::GameObject* r2 = deal(design(1, 10), "RSplit2", 9);
  // Copied only once the chips are in the pile, so that the right hand gets the same stake.
  engine::GameObject* pile2 = w.Instantiate(*g.parentChip.get(), g.parentChip->parent());
  made.push_back(pile2);
  PlayOn(g.parentChip.get(), "SplitLeft");
  PlayOn(pile2, "SplitRight");
  for (int i = 0; i < pile2->childCount(); ++i) PlayOn(pile2->GetChild(i), "Fade2");
  Run(0.8f);
  shot("table-split.png");
  // The left hand stood on 11 after a hit; the right hand's turn.
  engine::GameObject* l3 = deal(design(2, 10), "LSplitPlayer3", 12);
  // The ten makes the left hand 8 + 3 + 10 = 21, and its first two cards move over to their slots
  // in a hand of three.
  PlayOn(p1, "LSplitPlayer3'1");
  PlayOn(l2, "LSplitPlayer3'2");
  Run(0.7f);
  for (auto* card : {p1, l2, l3}) {
    // Below the holder the three cards follow its one "FadeLeft" state. Their own animators are
    // switched off so that the states last played do not write over the grey set here.
    card->SetParent(g.parentSplitLeft.get());
    card->GetComponent<engine::Animator>()->SetEnabled(false);
    for (int k = 1; k <= 3; ++k)
      if (auto* sr = card->GetChild(k)->GetComponent<engine::SpriteRenderer>())
        sr->color = {0.68f, 0.68f, 0.68f, 1};
  }
  PlayOn(g.parentSplitLeft.get(), "FadeLeft");
  // The right hand's cards have no holder yet, so each plays its own state, numbered by its place
  // in the hand.
  PlayOn(p2, "RSplitFade1");
  PlayOn(r2, "RSplitFade2");
  PlayOn(g.parentChip.get(), "SplitLeft2");
  PlayOn(pile2, "SplitRight2");
  for (int i = 0; i < g.parentChip->childCount(); ++i) PlayOn(g.parentChip->GetChild(i), "Fade2");
  // The dimming swaps sides with the turn: the left stake has just been faded and the right one
  // gets its full colour back.
  for (int i = 0; i < pile2->childCount(); ++i) PlayOn(pile2->GetChild(i), "FadeReverse2");
  Run(0.6f);
  shot("table-split-right-turn.png");
  // The dealer's turn, then the two hands' outcomes.
  for (auto* card : {p1, l2, l3}) {
    // Undoes the grey and the stopped animators from the right hand's turn, so both hands look
    // alike for the outcomes.
    card->GetComponent<engine::Animator>()->SetEnabled(true);
    for (int k = 1; k <= 3; ++k)
      if (auto* sr = card->GetChild(k)->GetComponent<engine::SpriteRenderer>()) sr->color = {1, 1, 1, 1};
  }
  PlayOn(g.parentSplitLeft.get(), "FadeLeft2");
  // Only now do the right cards go below their holder, so that "FadeRight" moves them as one hand.
  for (auto* card : {p2, r2}) card->SetParent(g.parentSplitRight.get());
  PlayOn(g.parentSplitRight.get(), "FadeRight");
  PlayOn(g.parentChip.get(), "SplitLeft3");
  PlayOn(pile2, "SplitRight3");
  for (int i = 0; i < g.parentChip->childCount(); ++i) PlayOn(g.parentChip->GetChild(i), "FadeReverse2");
  Run(0.6f);
  g.winText->bestFit = true;
  g.winText->text = "+200";
  canvas("WinLeft");
  Run(0.6f);
  shot("table-split-win-left.png");
  // Lets the left hand's banner stay a while before the right hand's outcome replaces it on the
  // same canvas.
  Run(0.9f);
  canvas("PushRight");
  Run(0.6f);
  shot("table-split-push-right.png");

  canvas("New State");
  PlayOn(g.bustAnim.get(), "New State");
  for (auto* o : {g.parentSplitLeft.get(), g.parentSplitRight.get(), g.parentChip.get()})
    PlayOn(o, "New State");
  // The stake chips were never noted, so they are collected from the pile now. They are gathered
  // first and destroyed afterwards, so the index runs over a list that does not change.
  for (int i = 0; i < g.parentChip->childCount(); ++i) made.push_back(g.parentChip->GetChild(i));
  for (auto* o : made) w.Destroy(o);
  // Brings back the rack that was put away for the hand, so the scene is ready to use again.
  for (int i = 0; i < 4; ++i) g.chips[std::size_t(i)]->SetActive(true);
  Run(0.05f);
}

}  // namespace
