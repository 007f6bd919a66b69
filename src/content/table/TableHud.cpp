// The interface over the table, on the animated root `canvas`.
#include <string>

#include "content/art/PlateArt.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/PanelTouches.h"
#include "content/kit/Popup.h"
#include "content/kit/Texts.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/kit/PanelTouches.h"
#include "content/table/PausePanel.h"
#include "content/table/RulesCard.h"
#include "content/table/TableLayout.h"
#include "content/table/TableParts.h"
#include "content/table/UiClips.h"
#include "game/resources/ResourcePaths.h"
#include "game/scenes/ThreeDots.h"
#include "game/table/StakeLabels.h"
#include "game/widgets/BackKeyStack.h"

namespace content::table {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::World;

using kit::Animate;
using kit::Calls;
using kit::Caption;
using kit::kGold;
using kit::kLoseRed;
using kit::kQuietGrey;
using kit::kWhite;
using kit::kWinGreen;
using kit::Picture;
using kit::PlateButton;
using kit::Say;
using kit::TitleCaption;
using kit::UiObject;
using kit::ValueText;

constexpr Color kDisabledButton{0.55f, 0.55f, 0.55f, 1.0f};

// One outcome banner, hidden until its state: a ribbon with the title, and
// the amount, if the banner has one, on its own line. The win amount is the
// big line under the ribbon (the controller sets it 90 to 113 px high); the
// blackjack amount is small enough to sit in the ribbon under the title.
enum class AmountLine { None, InRibbon, UnderRibbon };

GameObject* Banner(World& world, const char* name, GameObject* parent, const std::string& key, Color color,
                   AmountLine line, engine::Text** amount) {
  auto* b = Picture(world, name, parent, kBannerAt, {art::kBannerWidth, art::kBannerHeight}, art::kBannerPath)
                ->gameObject();
  // The ribbon's inner frame is about 120 px high: two lines share it.
  const bool two = line == AmountLine::InRibbon;
  auto* title =
      TitleCaption(world, key, b, {0, two ? 22.0f : 0.0f}, {600, two ? 76.0f : 92.0f}, two ? 62 : 70, color);
  title->gameObject()->name = "Title";
  engine::Text* t = nullptr;
  if (line == AmountLine::InRibbon) {
    t = ValueText(world, "Amount", b, {0, -40}, {520, 44}, 34, "", kGold);
    t->maxSize = 36;
    t->minSize = 18;
  } else if (line == AmountLine::UnderRibbon) {
    t = ValueText(world, "Amount", b, {0, kWinAmountY}, {720, 130}, 100, "", kGold);
    t->maxSize = 104;
    t->minSize = 40;
  }
  if (amount) *amount = t;
  b->SetActive(false);
  return b;
}

void TopBar(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  // Opens the options panel.
  auto* menu = PlateButton(world, "MenuButton", canvas, {-470, 890}, {100, 100}, kit::kRoundButtonPath);
  menu->AddListener(Calls(gpc, &game::GamePlayController::Pause));
  auto balance = kit::MakeValuePlate(world, canvas,
                                     {.name = "Balance",
                                      .plate = {{0, 888}, {400, 88}},
                                      .valueName = "chipText",
                                      .value = {{30, 0}, {280, 70}},
                                      .fontSize = 42,
                                      .color = kGold});
  Picture(world, "ChipIcon", balance.plate, {-150, 0}, {64, 64}, game::ChipSpritePath(1000));
  balance.value->bestFit = true;
  balance.value->minSize = 20;
  gpc.chipText = balance.value;
}

void ScoreLabel(World& world, GameObject* canvas, const char* name, engine::Ref<GameObject>& field,
                engine::Ref<engine::Text>& text) {
  auto* pill = Picture(world, name, canvas, {0, 0}, {112, 56}, kit::kPillPath)->gameObject();
  auto* t = ValueText(world, std::string(name) + "Value", pill, {0, 0}, {104, 50}, 32, "");
  t->bestFit = true;
  t->minSize = 16;
  pill->SetActive(false);
  field = pill;
  text = t;
}

void HudButtons(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  // The deal button comes first: the action buttons over it take the touches.
  auto* deal = PlateButton(world, "dealButton", canvas, {0, -330}, {420, 130},
                           art::ButtonPlatePath(art::ButtonPlate::Deal));
  Caption(world, "deal", deal->gameObject(), {0, 4}, {380, 100}, 52);
  deal->AddListener(Calls(gpc, &game::GamePlayController::StartGame));
  Animate(deal->gameObject(), MakeDealButtonController());
  gpc.dealButton = deal;

  struct Action {
    const char* name;
    const char* key;
    art::ButtonPlate plate;
    void (game::GamePlayController::*handler)();
    engine::Ref<engine::Button> game::GamePlayController::*field;
  };
  const Action actions[] = {
      {"hitButton", "hit", art::ButtonPlate::Hit, &game::GamePlayController::Hit,
       &game::GamePlayController::hitButton},
      {"standButton", "stand", art::ButtonPlate::Stand, &game::GamePlayController::Stand,
       &game::GamePlayController::standButton},
      {"doubleButton", "double", art::ButtonPlate::Double, &game::GamePlayController::Double,
       &game::GamePlayController::doubleButton},
      {"splitButton", "split", art::ButtonPlate::Split, &game::GamePlayController::Split,
       &game::GamePlayController::splitButton},
      {"surrenderButton", "surrender", art::ButtonPlate::Surrender, &game::GamePlayController::Surrender,
       &game::GamePlayController::surrenderButton},
  };
  float x = -428;
  for (const Action& a : actions) {
    auto* b = PlateButton(world, a.name, canvas, {x, -340}, {200, 92}, art::ButtonPlatePath(a.plate));
    // Dimmed but solid: a chip flying off the table passes under it, never shows through.
    b->disabledTint = kDisabledButton;
    Caption(world, a.key, b->gameObject(), {0, 3}, {180, 70}, 34);
    b->AddListener(Calls(gpc, a.handler));
    b->gameObject()->SetActive(false);
    gpc.*a.field = b;
    x += 214;
  }
}

void BetPlate(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  auto bet = kit::MakeValuePlate(world, canvas,
                                 {.name = "chipCount",
                                  .plate = {kBetPlateAt, {300, 66}},
                                  .valueName = "chipCountValue",
                                  .value = {{52, 0}, {160, 52}},
                                  .fontSize = 32});
  Caption(world, "bet", bet.plate, {-72, 0}, {120, 48}, 28, kGold);
  Animate(bet.plate, MakeBetPlateController());
  gpc.chipCountValue = bet.value;
  gpc.chipCount = bet.plate;
}

// A stake's amount on a small pill (the side bet's, a split hand's), hidden until shown.
engine::Text* StakePill(World& world, GameObject* canvas, const char* name, Vec2 at, GameObject** pill) {
  auto plate = kit::MakeValuePlate(world, canvas,
                                   {.name = name,
                                    .plate = {at, {150, 48}},
                                    .valueName = std::string(name) + "Value",
                                    .value = {{0, 0}, {136, 42}},
                                    .fontSize = 30,
                                    .color = kGold,
                                    .sprite = kit::kPillPath});
  plate.value->bestFit = true;
  plate.value->maxSize = 30;
  plate.value->minSize = 16;
  plate.plate->SetActive(false);
  *pill = plate.plate;
  return plate.value;
}

// The side stake under its spot; each split hand's under its chips.
void StakePlates(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  auto* holder = UiObject(world, "Stakes", canvas, {0, 0}, {1080, 1920});
  auto* stakes = holder->AddComponent<game::StakeLabels>();
  stakes->table = &gpc;
  stakes->betPlate = gpc.chipCount;
  GameObject* pill = nullptr;
  stakes->sideValue = StakePill(world, holder, "SideStake", ToCanvas(kSideBetPos) + Vec2{0, -116}, &pill);
  stakes->sidePlate = pill;
  stakes->leftValue = StakePill(world, holder, "LeftStake", {0, 0}, &pill);
  stakes->leftPlate = pill;
  stakes->rightValue = StakePill(world, holder, "RightStake", {0, 0}, &pill);
  stakes->rightPlate = pill;
  stakes->belowPile = 100;
}

void ShuffleBanner(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  auto* shuffle = UiObject(world, "shuffle", canvas, {0, 150}, {760, 190});
  auto* banner = Picture(world, "Banner", shuffle, {0, 0}, {760, 190}, art::kBannerPath)->gameObject();
  auto* cards = UiObject(world, "Cards", banner, {-215, 0}, {160, 130});
  auto* dots = shuffle->AddComponent<game::ThreeDots>();
  dots->shuffle = true;
  const float tilt[3] = {14, 0, -14};
  engine::Ref<engine::UiImage>* imgs[3] = {&dots->img1, &dots->img2, &dots->img3};
  for (int i = 0; i < 3; ++i) {
    auto* back = Picture(world, "Back" + std::to_string(i + 1), cards, {float(i - 1) * 18.0f, 0}, {70, 101},
                         game::CardBackSpritePath(1));
    back->gameObject()->localEulerAngles.z = tilt[i];
    *imgs[i] = back;
  }
  auto* label = Caption(world, "shuffling", banner, {20, 0}, {300, 80}, 48, kGold);
  label->alignment = engine::TextAnchor::MiddleRight;
  dots->text1 = ValueText(world, "Dots", banner, {228, 0}, {100, 80}, 48, "", kGold);
  dots->text1->alignment = engine::TextAnchor::MiddleLeft;
  banner->SetActive(false);
  Animate(shuffle, MakeShuffleController());
  gpc.shuffle = shuffle;
}

void Banners(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  auto* group = UiObject(world, "Banners", canvas, {0, 0}, {1080, 1920});
  engine::Text* bj = nullptr;
  engine::Text* win = nullptr;
  Banner(world, "BlackJack", group, "blackjack", kGold, AmountLine::InRibbon, &bj);
  auto* winBanner = Banner(world, "Win", group, "youWin", kWinGreen, AmountLine::UnderRibbon, &win);
  // The side bet's win shows the same amount under its own title.
  auto* side = TitleCaption(world, "sideBetWin", winBanner, {0, 0}, {640, 92}, 64);
  side->gameObject()->name = kBannerSideTitle;
  side->gameObject()->SetActive(false);
  Banner(world, "Lose", group, "youLose", kLoseRed, AmountLine::None, nullptr);
  Banner(world, "Push", group, "push", kQuietGrey, AmountLine::None, nullptr);
  gpc.bjWinText = bj;
  gpc.winText = win;

  // Below the outcome banner and its amount line, which show at the same time.
  // Wide enough for what insurance paid back after a dealer blackjack.
  auto* bust = UiObject(world, "bustAnim", canvas, {0, kBustBannerY}, {820, 110});
  auto* plate = Picture(world, "BustBanner", bust, {0, 0}, {820, 110}, kit::kPlatePath)->gameObject();
  auto* bustText = ValueText(world, "bustText", plate, {0, 0}, {770, 90}, 50, Say("youAreBusted"), kLoseRed);
  bustText->bestFit = true;
  bustText->maxSize = 50;
  bustText->minSize = 24;
  gpc.bustText = bustText;
  plate->SetActive(false);
  Animate(bust, MakeBustController());
  gpc.bustAnim = bust;
}

// The question after a dealer's ace, over the place of the action buttons so
// that the cards stay in sight. The yes button is hidden when half the bet is
// not free; the line under it then says why, and "no" still closes a whole panel.
void InsurancePanel(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  auto* panel = Picture(world, kInsurancePanel, canvas, {0, kInsurancePanelY}, {780, 500}, kit::kPanelPath)
                    ->gameObject();
  panel->GetComponent<engine::UiImage>()->raycastTarget = true;  // the felt behind it takes no touch
  TitleCaption(world, "insurance", panel, {0, 184}, {640, 80}, 58);
  Caption(world, "insuranceQuestion", panel, {0, 112}, {700, 60}, 42);
  Caption(world, "insuranceCost", panel, {0, 62}, {700, 44}, 30, kQuietGrey, false);

  const Vec2 buttonSize{500, 104};
  // Under the yes button, and no wider: it shows only where the button is hidden.
  auto* noChips = Caption(world, "insuranceNoChips", panel, {0, -40}, {480, 60}, 34, kLoseRed, false);
  noChips->minSize = 18;
  auto* yes = PlateButton(world, "insuranceYesButton", panel, {0, -40}, buttonSize,
                          art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "yes", yes->gameObject(), {0, 3}, {400, 80}, 44);
  auto* no = PlateButton(world, "insuranceNoButton", panel, {0, -168}, buttonSize,
                         art::ButtonPlatePath(art::ButtonPlate::Surrender));
  Caption(world, "no", no->gameObject(), {0, 3}, {400, 80}, 44);

  // An answer closes the panel, once: a second tap while it closes is nobody's answer.
  engine::Ref<game::GamePlayController> ref(&gpc);
  engine::Ref<GameObject> shown(panel), root(canvas);
  auto answer = [ref, shown, root](void (game::GamePlayController::*handler)()) {
    return [ref, shown, root, handler] {
      auto* p = shown.get();
      auto* a = root.get() ? root->GetComponent<engine::Animator>() : nullptr;
      if (!p || !p->activeInHierarchy()) return;
      if (a && a->currentState() == kInsuranceGo && a->isPlaying()) return;
      // The buttons under it answer from the moment the question is answered.
      if (auto* touches = p->GetComponent<PanelTouches>()) touches->Close();
      if (a)
        a->Play(kInsuranceGo);
      else
        p->SetActive(false);
      if (auto* c = ref.get()) (c->*handler)();
    };
  };
  panel->AddComponent<PanelTouches>();
  yes->AddListener(answer(&game::GamePlayController::InsuranceYes));
  no->AddListener(answer(&game::GamePlayController::InsuranceNo));
  panel->SetActive(false);
  gpc.insurancePanel = panel;
  gpc.insuranceYesButton = yes;
  gpc.insuranceNoButton = no;
}

void LevelUpPopUp(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  auto [root, panel] = kit::MakePopup(world, kLevelUpPopUp, canvas, {820, 900});
  TitleCaption(world, "levelUp", panel, {0, 350}, {700, 110}, 76);
  auto* avatar = Picture(world, "levelUpAvatar", panel, {0, 150}, {250, 250}, game::AvatarSpritePath("b1"));
  avatar->preserveAspect = true;
  gpc.levelUpAvatar = avatar;
  Caption(world, "level", panel, {0, -20}, {300, 50}, 34, kQuietGrey, false);
  gpc.levelUpLevel = ValueText(world, "levelUpLevel", panel, {0, -85}, {300, 90}, 76, "2", kWhite);

  engine::Ref<game::GamePlayController> ref(&gpc);
  engine::Ref<GameObject> popup(root);
  auto* collect = PlateButton(world, "CollectButton", panel, {-190, -300}, {340, 150},
                              art::ButtonPlatePath(art::ButtonPlate::Hit));
  Caption(world, "collect", collect->gameObject(), {0, 26}, {300, 50}, 32);
  gpc.levelUpChip =
      ValueText(world, "levelUpChip", collect->gameObject(), {0, -24}, {300, 56}, 40, "300", kWhite);
  collect->AddListener([ref, popup] {
    if (auto* c = ref.get()) c->CollectLevelUp();
    if (auto* p = popup.get()) p->SetActive(false);
  });
  // Doubling asks for a rewarded video (TableVideos.cpp).
  auto* twice = PlateButton(world, "DoubleButton", panel, {190, -300}, {340, 150},
                            art::ButtonPlatePath(art::ButtonPlate::Double));
  Caption(world, "doubleReward", twice->gameObject(), {0, 26}, {300, 50}, 32);
  gpc.levelUpChipDouble =
      ValueText(world, "levelUpChipDouble", twice->gameObject(), {0, -24}, {300, 56}, 40, "600");
  root->SetActive(false);
}

void ChipFinishPopUp(World& world, GameObject* canvas, game::GamePlayController& gpc) {
  auto* popup = UiObject(world, "chipFinishPopUp", canvas, {0, 0}, {1080, 1920});
  auto [root, panel] = kit::MakePopup(world, "Root", popup, {820, 720});
  TitleCaption(world, "outOfChips", panel, {0, 250}, {700, 110}, 70);
  Picture(world, "Chips", panel, {0, 110}, {120, 120}, game::ChipSpritePath(100));

  auto* video = PlateButton(world, "VideoButton", panel, {0, -60}, {660, 130},
                            art::ButtonPlatePath(art::ButtonPlate::Deal));
  auto* videoText = ValueText(world, "chipFinishPopUpTextCont", video->gameObject(), {0, 2}, {600, 100}, 36,
                              Say("watchAndWin"));
  videoText->bestFit = true;
  videoText->minSize = 18;
  gpc.chipFinishPopUpTextCont = videoText;
  // The video button asks for a rewarded video (TableVideos.cpp).

  auto* leave = PlateButton(world, "LeaveButton", panel, {0, -230}, {660, 130},
                            art::ButtonPlatePath(art::ButtonPlate::Surrender));
  auto* leaveText = ValueText(world, "chipFinishPopUpLeave", leave->gameObject(), {0, 2}, {600, 100}, 36,
                              Say("continueWith"));
  leaveText->bestFit = true;
  leaveText->minSize = 18;
  gpc.chipFinishPopUpLeave = leaveText;
  engine::Ref<game::GamePlayController> ref(&gpc);
  engine::Ref<GameObject> shown(root);
  leave->AddListener([ref, shown] {
    if (auto* p = shown.get()) p->SetActive(false);
    if (auto* c = ref.get()) c->ChipFinishLeave();
  });
  root->SetActive(false);
  Animate(popup, kit::MakePopUpController());
  gpc.chipFinishPopUp = popup;
}

// The back key closes the popup or question on top by its dismissing button;
// with none open it opens the options panel.
void BackKey(GameObject* canvas, game::GamePlayController& gpc) {
  auto* keys = canvas->AddComponent<game::BackKeyStack>();
  AddPauseKeys(*keys, gpc);
  auto button = [](GameObject* panel, const char* name) {
    GameObject* found = panel ? panel->Find("Panel") : nullptr;
    found = found ? found->Find(name) : nullptr;
    return found ? found->GetComponent<engine::Button>() : nullptr;
  };
  keys->AddPanel(gpc.insurancePanel.get(), gpc.insuranceNoButton.get());
  GameObject* levelUp = canvas->Find(kLevelUpPopUp);
  keys->AddPanel(levelUp, button(levelUp, "CollectButton"));
  GameObject* outOfChips = gpc.chipFinishPopUp ? gpc.chipFinishPopUp->Find("Root") : nullptr;
  keys->AddPanel(outOfChips, button(outOfChips, "LeaveButton"));
}

}  // namespace

void BuildTableHud(World& world, game::GamePlayController& gpc) {
  auto* canvas = kit::MakeCanvas(world, "canvas", 0);
  Animate(canvas, MakeCanvasController());
  gpc.canvas = canvas;

  // The shoe's place on the screen; the controller puts the shoe picture under it.
  gpc.kartTutanCanvas = UiObject(world, "kartTutanCanvas", canvas, ToCanvas(kShoePos), {230, 172});

  ScoreLabel(world, canvas, "scoreDealer", gpc.scoreDealer, gpc.scoreDealerValue);
  ScoreLabel(world, canvas, "scorePlayer", gpc.scorePlayer, gpc.scorePlayerValue);
  ScoreLabel(world, canvas, "scoreSplitPlayer", gpc.scoreSplitPlayer, gpc.scoreSplitPlayerValue);
  // Each total beside its own cards: the dealer's and the main hand's right
  // of their last card (a dealt card is about 194 px wide, so the hole card
  // stays in sight), each split hand's centred under its cards.
  gpc.scoreLabelPlaces = {.player = {false, 165, 0}, .dealer = {false, 165, 0}, .splitHand = {true, 0, -160}};
  BetPlate(world, canvas, gpc);
  StakePlates(world, canvas, gpc);
  HudButtons(world, canvas, gpc);
  TopBar(world, canvas, gpc);
  ShuffleBanner(world, canvas, gpc);
  Banners(world, canvas, gpc);
  InsurancePanel(world, canvas, gpc);
  LevelUpPopUp(world, canvas, gpc);
  ChipFinishPopUp(world, canvas, gpc);
  BuildPausePanel(world, canvas, gpc);
  BackKey(canvas, gpc);
  BuildRulesCard(world, canvas, *canvas->GetComponent<game::BackKeyStack>());
  // The options panel offers the same card.
  OfferRulesCard(gpc, [canvas = engine::Ref<GameObject>(canvas)] { OpenRulesCard(canvas.get()); });
}

}  // namespace content::table
