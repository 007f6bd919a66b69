// The table's controller: the round from the deal button to the next bet,
// the rack, settlement and the level check. Its work is split over several
// source files by concern; all of them implement this one class.
//
// Public fields are the scene's objects, set by the table scene's content.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Ui.h"
#include "game/table/TableEnums.h"
#include "game/table/rules/HandTotals.h"
#include "game/widgets/ShownText.h"

namespace game {

class Cards;

class GamePlayController : public engine::Component<GamePlayController> {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;
  static constexpr int kHandSlots = 7;
  static constexpr int kDesignCards = 52;

  GamePlayController();

  // --- Scene objects ---------------------------------------------------
  engine::Ref<engine::Button> insuranceYesButton, insuranceNoButton;
  engine::Ref<engine::Button> dealButton, hitButton, standButton, doubleButton, surrenderButton, splitButton;
  ObjectRef scorePlayer, scoreSplitPlayer, scoreDealer;
  engine::Ref<engine::Text> scorePlayerValue, scoreSplitPlayerValue, scoreDealerValue;
  ObjectRef canvas;  // the animated interface root: banners, popups
  engine::Ref<engine::Text> chipText;
  ObjectRef chipCount;
  engine::Ref<engine::Text> chipCountValue;  // the bet on the plate under the spot
  ObjectRef shuffle;
  engine::Ref<engine::SpriteRenderer> kartTutan;  // the shoe picture
  ObjectRef kartTutanCanvas;                      // interface marker of the shoe's place
  engine::Ref<engine::Camera> cameraOrtho;
  ObjectRef parentChip, parentChip2, parentChipSideBet, parentchipyedek;
  ObjectRef parentSplitLeft, parentSplitRight;
  ObjectRef insurancePanel;  // the question; its yes button is offered only when half the bet is free
  ObjectRef glowSideBet, glowBet;  // the glows under the bets; their sprite tint is the start colour
  engine::Ref<engine::BoxCollider2D> sideBetCollider;
  std::vector<ObjectRef> chips;  // 0..3 rack chips, 5 the side-bet spot, one named "Bet"
  std::vector<ObjectRef> glows;  // 0 main bet glow, 1 side-bet glow
  engine::Ref<engine::AudioSource> ses;
  engine::Ref<engine::SpriteRenderer> bg;
  engine::Ref<engine::Text> winText, bjWinText, bustText;
  ObjectRef bustAnim;
  ObjectRef chipFinishPopUp;
  engine::Ref<engine::Text> chipFinishPopUpTextCont, chipFinishPopUpLeave;
  engine::Ref<engine::UiImage> levelUpAvatar;
  engine::Ref<engine::Text> levelUpLevel, levelUpChip, levelUpChipDouble;

  // The four card designs, 52 design objects each (inactive templates).
  std::vector<ObjectRef> CardArray_v1 = std::vector<ObjectRef>(kDesignCards);
  std::vector<ObjectRef> CardArray_v2 = std::vector<ObjectRef>(kDesignCards);
  std::vector<ObjectRef> CardArray_v3 = std::vector<ObjectRef>(kDesignCards);
  std::vector<ObjectRef> CardArray_v4 = std::vector<ObjectRef>(kDesignCards);

  // --- The shoe and the hands -------------------------------------------
  std::vector<ObjectRef> CardArray;  // the shoe; tests may reorder it before a deal
  std::int32_t _index = 0;
  ObjectRef _closedCard, _cardBack;
  std::array<ObjectRef, kHandSlots> playerCards, splitPlayerCards, dealerCards;
  std::int32_t _playerValue = 0, _playerValue2 = 0;
  std::int32_t _splitPlayerValue = 0, _splitPlayerValue2 = 0;
  std::int32_t _compValue = 0, _compValue2 = 0;
  bool _hasAce = false, _hasAceSplit = false, _hasAceComp = false;

  // --- The round ---------------------------------------------------------
  GameState _gameState = GameState::Tutorial;
  WinState _winState = WinState::NobodyWins;
  WinCondition _winCond = WinCondition::NotSet;
  std::int32_t place = 0, placeComp = 0, splitPlace = 0;
  std::int32_t _hitCount = 0, _splitHitCount = 0, _hitCountDealer = 0;
  double _lastBet = 0;
  bool _isDealButtonActive = false;
  bool _showDealerValue = false;
  bool _isSplittable = false, _splitted = false, _splitLeft = false, _double = false;
  bool _bjLeft = false, _bjRight = false, _tmp = false;
  bool _autoStand = false;  // a split hand's 21 waits to stand by itself
  double _insurancePaid = 0;  // what insurance paid this round
  double _betLeft = 0, _betRight = 0;
  bool _flag = false, _flag2 = false, _flag3 = false, _flag4 = false, _flag5 = false, _flag6 = false;
  bool _paused = false;
  bool _start = true;  // no dimming sequence has tinted yet
  // Counts the dimming sequences started: one still waiting when a newer one
  // has started holds a stale reading of the free chips and changes nothing.
  int rackDimmings_ = 0;
  std::shared_ptr<engine::AsyncOperation> async;
  bool leaving_ = false;
  int roundsSettled_ = 0;
  bool levelUpPending_ = false;  // the level-up popup is up and its bonus not yet paid
  // What the number labels show: each is formatted again only when its value changes.
  ShownText<double> shownChips_, shownBet_;  // the balance, the bet plate
  ShownText<Score> shownPlayerScore_, shownSplitScore_, shownDealerScore_;

  // --- Life cycle -------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // --- Shoe and hands -------------------------------------------------
  void Shuffle();
  void ShuffleCheat();
  void Shuffling();
  void CheckBlackjack();

  // --- Round flow ------------------------------------------------------
  void StartGame();
  void StateChange();
  void StartOver();
  void AnimCancel();
  void ActivationPlayer();
  void ActivationSplit();
  void ActivationDealer();

  // --- Player actions --------------------------------------------------
  void Hit();
  void Stand();
  void Double();
  void Surrender();

  // --- Split hands, side bet, insurance ----------------------------------
  void Split();
  void InsuranceYes();
  void InsuranceNo();
  // Pays an insurance taken against a dealer blackjack (3 x the stake), once.
  void InsuranceBet();

  // --- Settlement ------------------------------------------------------
  void WinFunc(bool isBj, bool isDouble, double betAmount, bool isBusted);
  void LoseFunc(bool isBust, bool isDouble, double betAmount);
  void PushFunc(double betAmount);

  // --- Motion and looks ------------------------------------------------
  void ChooseBg();
  engine::Routine MoverSlow(ObjectRef go, engine::Vec3 target);
  engine::Routine Mover(ObjectRef go, engine::Vec3 target, float wait);
  engine::Routine MoverMedium2(ObjectRef go, engine::Vec3 target, float wait);
  engine::Routine MoverFast(ObjectRef go, engine::Vec3 target);
  engine::Routine AnimActive(ObjectRef go);
  // Waits, steps to `target` at `speed`, then flies off the table and goes.
  engine::Routine MoveThenLeave(ObjectRef go, engine::Vec3 target, float wait, float speed);

  // --- The rack --------------------------------------------------------
  void ChipChooser();
  void ChipChooserTable();
  void ChipChooserDynamic();
  void ChipFinishLeave();
  // The rack fits the balance again at once (after a credit).
  void RefreshRack();
  void HandleRew();

  // --- Levels ----------------------------------------------------------
  void LevelCalculator();
  void LevelUp();
  void CollectLevelUp();
  void HandleLevelUp();

  // The betting phase: chips may go on and come off the table.
  bool BetsOpen() const { return _gameState == GameState::Start && !_isDealButtonActive && !_paused && !leaving_; }

  // How many rounds have been settled at this table: every stake of the
  // round is paid or lost by the time this counts it.
  int roundsSettled() const { return roundsSettled_; }

  // Leaves the table for the main menu (the back key, the popup's leave button).
  void GoMainMenu();

  void OnCloned(const engine::CloneMap& map) override;

  // Every reference the table scene sets, once, by name: the copy's
  // re-pointing, the check when the scene wakes and the scene test walk it.
  template <class F>
  void ForEachSceneRef(F&& f) {
    f("insuranceYesButton", insuranceYesButton);
    f("insuranceNoButton", insuranceNoButton);
    f("dealButton", dealButton);
    f("hitButton", hitButton);
    f("standButton", standButton);
    f("doubleButton", doubleButton);
    f("surrenderButton", surrenderButton);
    f("splitButton", splitButton);
    f("scorePlayer", scorePlayer);
    f("scoreSplitPlayer", scoreSplitPlayer);
    f("scoreDealer", scoreDealer);
    f("scorePlayerValue", scorePlayerValue);
    f("scoreSplitPlayerValue", scoreSplitPlayerValue);
    f("scoreDealerValue", scoreDealerValue);
    f("canvas", canvas);
    f("chipText", chipText);
    f("chipCount", chipCount);
    f("chipCountValue", chipCountValue);
    f("shuffle", shuffle);
    f("kartTutan", kartTutan);
    f("kartTutanCanvas", kartTutanCanvas);
    f("cameraOrtho", cameraOrtho);
    f("parentChip", parentChip);
    f("parentChip2", parentChip2);
    f("parentChipSideBet", parentChipSideBet);
    f("parentchipyedek", parentchipyedek);
    f("parentSplitLeft", parentSplitLeft);
    f("parentSplitRight", parentSplitRight);
    f("insurancePanel", insurancePanel);
    f("glowSideBet", glowSideBet);
    f("glowBet", glowBet);
    f("sideBetCollider", sideBetCollider);
    f("chips", chips);
    f("glows", glows);
    f("ses", ses);
    f("bg", bg);
    f("winText", winText);
    f("bjWinText", bjWinText);
    f("bustText", bustText);
    f("bustAnim", bustAnim);
    f("chipFinishPopUp", chipFinishPopUp);
    f("chipFinishPopUpTextCont", chipFinishPopUpTextCont);
    f("chipFinishPopUpLeave", chipFinishPopUpLeave);
    f("levelUpAvatar", levelUpAvatar);
    f("levelUpLevel", levelUpLevel);
    f("levelUpChip", levelUpChip);
    f("levelUpChipDouble", levelUpChipDouble);
    f("CardArray_v1", CardArray_v1);
    f("CardArray_v2", CardArray_v2);
    f("CardArray_v3", CardArray_v3);
    f("CardArray_v4", CardArray_v4);
  }
  // The references the table sets itself while it plays: re-pointed on a copy only.
  template <class F>
  void ForEachPlayRef(F&& f) {
    f("CardArray", CardArray);
    f("_closedCard", _closedCard);
    f("_cardBack", _cardBack);
    f("playerCards", playerCards);
    f("splitPlayerCards", splitPlayerCards);
    f("dealerCards", dealerCards);
  }

 private:
  engine::Routine StartGame2();
  engine::Routine CardDeal();
  engine::Routine CheckPerfectPair();
  engine::Routine kapaliKartAnim();
  engine::Routine CardDealOneShot(int identifier);
  engine::Routine DoubleCoroutine();
  engine::Routine ShuffleAnim();
  engine::Routine ChipChooserDynamicCoroutine();
  engine::Routine ChangeColor(ObjectRef go);

  void BuildShoe();
  ObjectRef CopyOfDesign(engine::GameObject* design);
  void AddToHand(engine::GameObject* card, std::int32_t& soft, std::int32_t& hard, bool& hasAce);
  void SetCardLayer(engine::GameObject* card, int layer);
  void PlayDealSound();
  // The hole card's face copy takes the back's place in the dealer's hand.
  void ShowHoleCard();
  void StandHand();
  void StandSplitHand();
  void SplitDouble();
  void SettleSplitHand(double stake, bool blackjack, std::int32_t value, std::int32_t dealer, engine::GameObject* pile,
                       const char* suffix);
  engine::Routine SplitHit(int identifier);
  // Deals the n-th card of the main or the split hand at `layer` with the
  // hand's animations, waits for it to land and counts it.
  engine::Routine DealAndCount(bool splitHand, int n, int layer, const char* prefix, bool alongWithEarlier,
                               float scale);
  engine::Routine SplitLeftDoubleCoroutine();
  engine::Routine SplitRightDoubleCoroutine();
  engine::Routine SplitCoroutine();
  void EndStep();
  // Every stake of the round is paid or lost: count it, and clear the table in 2 s.
  void RoundSettled();
  // Every chip of the pile: layer raised, off to the player or the dealer, playing `state`.
  void SendPile(engine::GameObject* pile, bool toPlayer, int layerRaise, const char* state);
  void Vibrate();
  void PlaceScoreLabels();
  // The line under the outcome banner that says what happened (a bust, a
  // dealer blackjack, what insurance or a surrender paid back).
  void ShowOutcomeNote(const std::string& text);
  // A hand is over once stood, bust or settled: its label then shows one total.
  bool PlayerHandOver(bool splitHand) const;
  bool DealerHandOver() const;
  ObjectRef DealCard();
  void PlayHandAnimations(const std::array<ObjectRef, kHandSlots>& hand, const char* prefix, int n);
};

}  // namespace game
