// The table in world space: camera, felt, shoe, bet spots, glows, the stake
// piles and the rack chips.
#include <string>
#include <vector>

#include "content/art/CardArt.h"
#include "content/art/ChipArt.h"
#include "content/art/PlateArt.h"
#include "content/art/TableArt.h"
#include "content/kit/Look.h"
#include "content/kit/Texts.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/table/ChipClips.h"
#include "content/table/TableLayout.h"
#include "content/table/TableParts.h"
#include "content/table/TableSprites.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/SpriteRenderer.h"
#include "game/betting/Chip.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/ActiveHandMark.h"
#include "game/table/rules/TableRules.h"

namespace content::table {
namespace {

// Drawing layers below the cards (which start at 0) and the stakes (1 and up).
constexpr int kFeltLayer = -100;
constexpr int kGlowLayer = -8;
constexpr int kSpotLayer = -6;
constexpr int kShoeLayer = -4;
constexpr int kRackLayer = 1;

// The glow colour of the opening background (3); the controller sets it for the others.
constexpr engine::Color kOpeningGlow{-0.1f, 0.672549f, 0.0019608f, 65.0f / 255.0f};
constexpr int kOpeningRack[4] = {5, 10, 50, 100};

engine::SpriteRenderer* Sprite(engine::World& world, engine::GameObject* o, const std::string& path,
                               int order) {
  return o->AddComponent<engine::SpriteRenderer>(world.resources.LoadSprite(path), order);
}

engine::GameObject* At(engine::World& world, const char* name, engine::Vec2 pos, float scale = 1.0f,
                       engine::GameObject* parent = nullptr) {
  auto* o = world.CreateObject(name, parent);
  o->localPosition = pos;
  o->localScale = {scale, scale, 1};
  return o;
}

engine::AudioSource* Sound(engine::World& world, engine::GameObject* o, const char* path) {
  auto* s = o->AddComponent<engine::AudioSource>();
  s->clipPath = path;  // made when it first sounds
  return s;
}

using kit::Animate;

// A line of text printed on the felt, in table units of its parent.
engine::Text* FeltText(engine::World& world, const char* name, engine::GameObject* parent, engine::Vec2 pos,
                       engine::Vec2 size, float fontSize, const std::string& text, engine::Color color,
                       engine::TextAnchor alignment) {
  auto* o = world.CreateObject(name, parent);
  o->localPosition = pos;
  o->AddComponent<engine::RectTransform>(size);
  auto* t = o->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->bold = true;
  t->color = color;
  t->alignment = alignment;
  t->wrap = false;
  t->bestFit = true;
  t->maxSize = fontSize;
  t->minSize = fontSize * 0.6f;
  t->outline = true;
  t->sortingOrder = kSpotLayer + 1;
  return t;
}

// The side bet's name and pays, over its spot, legible from a phone's
// distance: shown and hidden with the spot, faded with it by its states.
std::vector<SpotPart> PayTable(engine::World& world, engine::GameObject* spot) {
  // Pixels of the reference screen in the spot's units.
  const float px = 1.0f / (kPixelsPerUnit * kSideBetSpotScale);
  constexpr float kPlateAlpha = 0.78f;
  auto* table = world.CreateObject("PayTable", spot);
  table->localPosition = {-10 * px, 178 * px, 0};
  auto* plate =
      table->AddComponent<engine::SpriteRenderer>(world.resources.LoadSprite(kit::kPanelPath), kSpotLayer);
  plate->size = {330 * px, 164 * px};
  plate->color.a = kPlateAlpha;
  std::vector<SpotPart> parts = {{"PayTable", kPlateAlpha}};
  FeltText(world, "Title", table, {0, 46 * px}, {290 * px, 40 * px}, 30 * px, kit::Say("perfectPairs"),
           kit::kGold, engine::TextAnchor::MiddleCenter)
      ->font = kit::kTitleFont;
  parts.push_back({"PayTable/Title", 1.0f});
  struct Pay {
    const char* key;
    game::SideBetPair pair;
  };
  const Pay pays[] = {{"pairPerfect", game::SideBetPair::Perfect},
                      {"pairColoured", game::SideBetPair::Colored},
                      {"pairMixed", game::SideBetPair::Mixed}};
  float y = 8;
  for (const Pay& p : pays) {
    const std::string name = std::string("Pay_") + p.key;
    FeltText(world, name.c_str(), table, {-40 * px, y * px}, {206 * px, 34 * px}, 25 * px, kit::Say(p.key),
             kit::kWhite, engine::TextAnchor::MiddleLeft);
    const std::string odds = game::PairOdds(p.pair);
    FeltText(world, (name + "Odds").c_str(), table, {103 * px, y * px}, {80 * px, 34 * px}, 25 * px, odds,
             kit::kGold, engine::TextAnchor::MiddleRight);
    parts.push_back({"PayTable/" + name, 1.0f});
    parts.push_back({"PayTable/" + name + "Odds", 1.0f});
    y -= 34;
  }
  return parts;
}

}  // namespace

void BuildTableWorld(engine::World& world, game::GamePlayController& gpc) {
  auto* camObj = world.CreateObject("cameraOrtho");
  camObj->localPosition = {0, 0, -10};
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = kCameraSize;
  cam->backgroundColor = engine::Color::Hex(0x06140C);
  gpc.cameraOrtho = cam;

  auto* bgObj = At(world, "bg", {0, 0});
  bgObj->localPosition.z = 20;
  auto* bg = Sprite(world, bgObj, game::BackgroundSpritePath(3), kFeltLayer);
  bg->size = {art::kTableWidth / kPixelsPerUnit, art::kTableHeight / kPixelsPerUnit};
  gpc.bg = bg;

  auto* shoe = At(world, "kartTutan", kShoePos, kShoeScale);
  shoe->localPosition.z = 8.484375f;
  gpc.kartTutan = Sprite(world, shoe, game::ShoeSpritePath(1), kShoeLayer);

  // Glows under the bets; their sprites carry the glow colour.
  auto* glowMain = At(world, "GlowBet", {0, 0});
  auto* glowBet = At(world, "glowBet", {0, 0}, 0.8f, glowMain);
  Sprite(world, glowBet, art::kGlowPath, kGlowLayer)->color = kOpeningGlow;
  auto* glowSide = At(world, "GlowSideBet", kSideBetPos);
  auto* glowSideBet = At(world, "glowSideBet", {0, 0}, 0.5f, glowSide);
  Sprite(world, glowSideBet, art::kGlowPath, kGlowLayer)->color = kOpeningGlow;
  Animate(glowMain, MakeGlowController("glowBet", kOpeningGlow.a));
  Animate(glowSide, MakeGlowController("glowSideBet", kOpeningGlow.a));
  gpc.glows = {glowMain, glowSide};
  gpc.glowBet = glowBet;
  gpc.glowSideBet = glowSideBet;

  // The main bet spot: a ring over the felt's printed circle, and the touch area.
  constexpr float kBetSpotScale = 0.5f;
  auto* bet = At(world, "Bet", {0, 0}, kBetSpotScale);
  Sprite(world, bet, kBetRingPath, kSpotLayer)->color.a = 0.8f;
  auto* betArea = bet->AddComponent<engine::BoxCollider2D>();
  betArea->size = {kBetSpotSize / kBetSpotScale, kBetSpotSize / kBetSpotScale};
  Animate(bet, MakeBetSpotController(0.8f, kBetSpotScale));

  auto* side = At(world, "SideBet", kSideBetPos, kSideBetSpotScale);
  Sprite(world, side, art::kSideBetSpotPath, kSpotLayer);
  auto* sideArea = side->AddComponent<engine::BoxCollider2D>();
  sideArea->size = {2.0f, 2.0f};  // the spot picture, 200 px at 100 px per unit
  Animate(side, MakeSideSpotController(PayTable(world, side)));
  gpc.sideBetCollider = sideArea;

  // Stake piles at the table's origin, unscaled: the chip logic compares
  // chip places inside them with table places.
  auto pile = [&](const char* name) {
    auto* o = At(world, name, {0, 0});
    Animate(o, MakePileController());
    return o;
  };
  auto* parentChip = pile("parentChip");
  gpc.parentChip = parentChip;
  gpc.parentChip2 = pile("parentChip2");
  auto* parentChipSideBet = pile("parentChipSideBet");
  gpc.parentChipSideBet = parentChipSideBet;
  auto* spare = pile("parentchipyedek");
  spare->SetActive(false);
  gpc.parentchipyedek = spare;
  for (auto [name, field] : {std::pair{"parentSplitLeft", &gpc.parentSplitLeft},
                             std::pair{"parentSplitRight", &gpc.parentSplitRight}}) {
    auto* o = At(world, name, {0, 0});
    Animate(o, MakeSplitHolderController());
    *field = o;
  }

  // The rack.
  auto chipClips = MakeChipController();
  gpc.chips.clear();
  for (int i = 0; i < 4; ++i) {
    auto* o = At(world, ("Chip" + std::to_string(i + 1)).c_str(), {kRackX[i], kRackY}, kRackChipScale);
    Sprite(world, o, game::ChipSpritePath(kOpeningRack[i]), kRackLayer);
    auto* area = o->AddComponent<engine::BoxCollider2D>();
    area->size = {art::kChipSize / 100.0f, art::kChipSize / 100.0f};
    Animate(o, chipClips);
    auto* ring = At(world, kChipRing, {0, 0}, 0.9f, o);
    Sprite(world, ring, kChipRingPath, kRackLayer - 1)->color.a = 0.85f;
    auto* chip = o->AddComponent<game::Chip>();
    chip->value = kOpeningRack[i];
    chip->check = true;
    chip->dontDestroy = true;
    chip->gamePlayController = &gpc;
    chip->parentChip = parentChip;
    chip->parentChipSideBet = parentChipSideBet;
    chip->betCollider = betArea;
    chip->sideBetCollider = sideArea;
    chip->chip1 = Sound(world, o, kChipDropSoundPath);
    chip->chip2 = Sound(world, o, kChipLiftSoundPath);
    gpc.chips.push_back(o);
  }
  gpc.chips.push_back(bet);   // 4
  gpc.chips.push_back(side);  // 5: shown only with a side bet

  // The light behind the split hand in play.
  auto* mark = At(world, "ActiveHandMark", {0, 0});
  Sprite(world, mark, kHandMarkPath, kGlowLayer + 1)->color.a = 0;
  auto* handMark = mark->AddComponent<game::ActiveHandMark>();
  handMark->table = &gpc;
  handMark->cardSize = {art::kCardWidth / 100.0f, art::kCardHeight / 100.0f};
  handMark->margin = 0.2f;
  handMark->shownAlpha = 1.0f;

  auto* ses = world.CreateObject("ses");
  gpc.ses = Sound(world, ses, kDealSoundPath);
}

}  // namespace content::table
