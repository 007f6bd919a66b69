/*
 * Builds the daily gift's objects under the main panel and the popup parent, and wires them to one
 * DailyGift and one Rotate component. BuildDailyGift makes the gift first, then the popup, the
 * wheel button and the watch button, passing a DailyGiftPieces along that each step reads and
 * fills. A click on the wheel button starts the gift and plays WheelCome; collecting credits the
 * prize and plays WheelCollect. The clips act on objects by path, so the names given to objects
 * here and the paths in the clips must stay the same. Clip events reach the gift through an
 * AnimatorEvent on the animated object.
 */
#include "content/menu/DailyGiftView.h"

#include <cmath>

#include "content/art/PlateArt.h"
#include "content/kit/Clips.h"
#include "content/kit/Elements.h"
#include "content/kit/Look.h"
#include "content/kit/Popup.h"
#include "content/kit/Texts.h"
#include "content/kit/UiArt.h"
#include "content/kit/Widgets.h"
#include "content/menu/WheelArt.h"
#include "content/menu/WheelFaces.h"
#include "content/menu/WheelLayout.h"
#include "engine/Physics.h"
#include "game/profile/UltimateController.h"
#include "game/resources/ResourcePaths.h"
#include "game/table/SceneOps.h"
#include "game/widgets/ambient/ShineRotate.h"

namespace content::menu {
namespace {

using engine::AnimProperty;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
using engine::World;

// The label of sector k (0 .. 7, counted as the resting angles run from
// [358, 43) on): text2, text, text8, text7, text6, text5, text4, text3.
constexpr int kSectorLabel[8] = {1, 0, 7, 6, 5, 4, 3, 2};

// The clips switch Root, a child, and not the popup that carries the animator. The popup itself
// stays active, so it can be told to play WheelCome while nothing of it shows.
std::shared_ptr<engine::AnimatorController> WheelPopupStates() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  // The resting state keeps Root hidden, which agrees with the SetActive(false) at the end of
  // WheelPopup.
  ctl->defaultState = "New State";
  {
    auto c = kit::Clip("New State");
    kit::ShowAt(c, "Root", false);
    ctl->Add(std::move(c));
  }
  {
    // Opening also undoes the last round: WheelWin leaves PinFake on and WheelCollect does not
    // switch it off, so without these two lines a second spin would start with the lit pointer
    // showing.
    auto c = kit::Clip("WheelCome");
    kit::ShowAt(c, "Root", true);
    kit::ShowAt(c, "Root/WinPanel", false);
    kit::ShowAt(c, "Root/PinFake", false);
    kit::Fade(c, "Root/Dim", {{0.0f, 0.0f}, {0.25f, 1.0f}});
    kit::Pop(c, "Root/Wheel", 0.6f, 1.0f, 0.45f);
    kit::Pop(c, "Root/Shine", 0.3f, 1.0f, 0.6f);
    ctl->Add(std::move(c));
  }
  {
    // The panel is switched on at 0.35 s, just as the pointer's flash is back at scale 1, so the
    // two effects follow each other.
    auto c = kit::Clip("WheelWin");
    kit::ShowAt(c, "Root/PinFake", true);
    kit::ShowAt(c, "Root/WinPanel", true, 0.35f);
    kit::Pop(c, "Root/WinPanel", 0.4f, 1.0f, 0.75f);
    // The pointer flashes as the prize is read.
    c.Track(AnimProperty::ScaleX, {{0.0f, 1.0f}, {0.15f, 1.25f, Ease::OutQuad}, {0.35f, 1.0f, Ease::InQuad}},
            "Root/PinFake");
    c.Track(AnimProperty::ScaleY, {{0.0f, 1.0f}, {0.15f, 1.25f, Ease::OutQuad}, {0.35f, 1.0f, Ease::InQuad}},
            "Root/PinFake");
    ctl->Add(std::move(c));
  }
  {
    // The win panel goes; the prize is credited as it goes (if no button did already).
    auto c = kit::Clip("WheelCollect");
    // The panel shrinks to 0.3 and is switched off at the same 0.3 s. Root stays until 0.7 s,
    // which leaves the wheel in view for another 0.4 s after the panel has gone.
    c.Track(AnimProperty::ScaleX, {{0.0f, 1.0f}, {0.3f, 0.3f, Ease::InQuad}}, "Root/WinPanel", true);
    c.Track(AnimProperty::ScaleY, {{0.0f, 1.0f}, {0.3f, 0.3f, Ease::InQuad}}, "Root/WinPanel", true);
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {0.3f, 0.0f, Ease::Step}}, "Root/WinPanel");
    c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {0.7f, 0.0f, Ease::Step}}, "Root");
    // Sent on the popup's animator, so it needs the AnimatorEvent that WheelPopup puts on the same
    // object.
    c.Event(0.3f, "AddChipWheel");
    ctl->Add(std::move(c));
  }
  return ctl;
}

// States of the wheel button on the main panel: at rest, and calling for a spin.
std::shared_ptr<engine::AnimatorController> WheelButtonStates() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  {
    // Single keys at 1 put the button back to its own size when SpinReady is left in the middle of
    // a pulse.
    auto c = kit::Clip("New State");
    c.Track(AnimProperty::ScaleX, {{0.0f, 1.0f}});
    c.Track(AnimProperty::ScaleY, {{0.0f, 1.0f}});
    ctl->Add(std::move(c));
  }
  {
    // A slow pulse: the spin is waiting.
    auto c = kit::Clip("SpinReady");
    // The loop length equals the last key of all three tracks, and each track ends on the value it
    // began with, so the loop has no jump. Change the 1.4 in all these places together.
    c.loop = true;
    c.length = 1.4f;
    const std::vector<engine::Keyframe> pulse = {
        {0.0f, 1.0f}, {0.7f, 1.08f, Ease::InOutQuad}, {1.4f, 1.0f, Ease::InOutQuad}};
    c.Track(AnimProperty::ScaleX, pulse);
    c.Track(AnimProperty::ScaleY, pulse);
    // Only the child "Wheel" tilts, 6 degrees one way at a quarter of the loop and 6 the other way
    // at three quarters; the pin above it stays upright.
    c.Track(AnimProperty::RotZ,
            {{0.0f, 0.0f},
             {0.35f, 6.0f, Ease::InOutQuad},
             {1.05f, -6.0f, Ease::InOutQuad},
             {1.4f, 0.0f, Ease::InOutQuad}},
            "Wheel");
    ctl->Add(std::move(c));
  }
  return ctl;
}

// The eight prize labels, each in the middle of its sector, reading outwards.
// They are written on the wheel's face (WheelFace), so they stay hidden.
void PrizeLabels(World& world, GameObject* wheelObject, game::Rotate& rotate) {
  // One inactive holder hides all eight labels at once, while Rotate still gets its references to
  // them.
  auto* holder = kit::UiObject(world, "Labels", wheelObject, {0, 0}, {kWheelShown, kWheelShown});
  holder->SetActive(false);
  // In the order of the names, so an entry of kSectorLabel is an index here: sector 0 has entry 1,
  // which is rotate.text2.
  engine::Ref<engine::Text>* fields[8] = {&rotate.text,  &rotate.text2, &rotate.text3, &rotate.text4,
                                          &rotate.text5, &rotate.text6, &rotate.text7, &rotate.text8};
  // A sector is 45 degrees wide. The first runs from 358 to 43, that is -2 to 43, and its middle
  // is 20.5.
  for (int k = 0; k < 8; ++k) {
    // At rest, sector k lies 20.5 + 45k degrees clockwise from the top.
    const float phi = -(20.5f + 45.0f * float(k));
    // The angle is negative because positive turns go counterclockwise. Sector 0 has phi -20.5 and
    // lands at (0.35, 0.94) times the radius, right of the top; sector 2 has -110.5 and lands at
    // (0.94, -0.35), right and below the middle.
    const float rad = phi * engine::kDegToRad;
    const Vec2 at{-kLabelRadius * std::sin(rad), kLabelRadius * std::cos(rad)};
    const int label = kSectorLabel[k];
    // Entry 0 is named plain "text" and the others count from 2, the same as the fields of Rotate.
    auto* t = kit::ValueText(world, "text" + (label == 0 ? std::string() : std::to_string(label + 1)), holder,
                             at, kLabelSize, kLabelFont, "0", k == 2 ? kit::kGold : kit::kWhite);
    t->bestFit = true;
    t->maxSize = kLabelFont;
    t->minSize = 30;
    t->font = kit::kTitleFont;
    // The same angle turns the text, so its upper side points away from the wheel's middle.
    t->gameObject()->localEulerAngles.z = phi;
    *fields[label] = t;
  }
}

// Needs out.gift and out.wheelPopup to be set already, since the collect button's listener takes
// its references from them here. It fills the two reward texts of Rotate and the two buttons of
// `out`.
void WinPanel(World& world, GameObject* root, const DailyGiftLayout& layout, DailyGiftPieces& out,
              game::Rotate& rotate) {
  auto* panel =
      kit::Picture(world, "WinPanel", root, kWinPanelAt, kWinPanelSize, kit::kPanelPath)->gameObject();
  // The panel takes touches itself, so a tap beside its buttons does not fall through to the
  // wheel, which is a button too.
  panel->GetComponent<engine::UiImage>()->raycastTarget = true;
  kit::TitleCaption(world, "youWin", panel, {0, 280}, {700, 110}, 86);
  kit::Picture(world, "Chips", panel, {-210, 110}, {150, 150}, game::ChipSpritePath(500));
  auto* prize = kit::ValueText(world, "textReward", panel, {70, 110}, {420, 150}, 120, "0", kit::kGold);
  // A long prize shrinks from 120 down to 50 at the smallest to stay inside its box.
  prize->bestFit = true;
  prize->maxSize = 120;
  prize->minSize = 50;
  prize->font = kit::kTitleFont;
  rotate.textReward = prize;

  auto* collect = kit::PlateButton(world, "CollectButton", panel, {-195, -180}, {350, 170},
                                   art::ButtonPlatePath(art::ButtonPlate::Hit));
  kit::Caption(world, "collect", collect->gameObject(), {0, 4}, {310, 90}, 50);
  auto* twice = kit::PlateButton(world, "DoubleButton", panel, {195, -180}, {350, 170},
                                 art::ButtonPlatePath(art::ButtonPlate::Double));
  kit::Caption(world, "doubleReward", twice->gameObject(), {0, 32}, {310, 60}, 36);
  auto* doubled = kit::ValueText(world, "textReward2", twice->gameObject(), {0, -30}, {300, 70}, 54, "0");
  doubled->bestFit = true;
  doubled->maxSize = 54;
  doubled->minSize = 24;
  rotate.textReward2 = doubled;
  out.collectButton = collect;
  out.doubleButton = twice;

  // The listeners hold Refs and test them at every click, so a click that comes after the gift is
  // gone does nothing.
  engine::Ref<game::DailyGift> gift(out.gift);
  engine::Ref<GameObject> popup(out.wheelPopup);
  // The prize is credited before the closing clip starts, not when its event comes 0.3 s later;
  // the panel can then vanish with the chips already counted.
  collect->AddListener([gift, popup] {
    auto* g = gift.get();
    if (!g) return;
    g->WheelAddChip();
    game::PlayState(popup.get(), "WheelCollect");
    g->WheelGo();
  });
  // Without a video controller the button is still built and returned, but it gets no listener.
  if (layout.ads) {
    engine::Ref<game::AdRewardController> ads(layout.ads);
    twice->AddListener([ads] {
      if (auto* a = ads.get()) a->WatchRewardedAd(std::int32_t(game::RewardType::SpinWheel));
    });
    layout.ads->CurrentButtons.emplace_back(twice);
    layout.ads->offeredWhileLoaded.emplace_back(twice);
    // Locked from the start; the controller has it in offeredWhileLoaded, a list the
    // watch-and-earn button is not put in.
    twice->interactable = false;
  }
  panel->SetActive(false);
}

// Children are added from back to front: dim, title, shine, wheel, pointer, stop button, win
// panel. Root holds them all, so one switch shows or hides the popup.
GameObject* WheelPopup(World& world, const DailyGiftLayout& layout, DailyGiftPieces& out) {
  auto* popup = kit::UiObject(world, "WheelPopUp", layout.popupParent, {0, 0}, {1080, 1920});
  // Set at once, because WinPanel further down and WheelButton afterwards both read it.
  out.wheelPopup = popup;
  auto* root = kit::UiObject(world, "Root", popup, {0, 0}, {1080, 1920});
  kit::FullScreenDim(world, root);
  kit::TitleCaption(world, "wheelOfFortune", root, kWheelTitleAt, {960, 130}, 96);

  // The shine turns; its face draws it upright.
  auto* shine = kit::UiObject(world, "Shine", root, kWheelAt, {kShineShown, kShineShown});
  shine->AddComponent<game::ShineRotate>()->SetEnabled(false);
  // A clear picture with no sprite: it gives ShineFace an object of the right size and shows
  // nothing of its own.
  auto* shineFace = kit::UiPicture(world, "Face", shine, {0, 0}, {kShineShown, kShineShown},
                                   engine::EmptySprite(), engine::Color{1, 1, 1, 0});
  shineFace->raycastTarget = false;
  shineFace->gameObject()->AddComponent<ShineFace>()->size = int(kShineShown);

  // The wheel: a picture on a rigid body, which the player taps to stop.
  auto* wheelImage = kit::UiPicture(world, "Wheel", root, kWheelAt, {kWheelShown, kWheelShown},
                                    world.resources.LoadSprite(kWheelPath));
  auto* wheelObject = wheelImage->gameObject();
  wheelImage->color.a = 0.0f;  // the face below shows it; this stays what the player taps
  // The body turns the wheel. Mass and angular drag decide how it gathers speed and runs out, and
  // interpolation smooths the picture between physics steps.
  auto* body = wheelObject->AddComponent<engine::RigidBody2D>();
  body->mass = kWheelMass;
  body->angularDrag = kWheelAngularDrag;
  body->interpolate = true;
  auto* rotate = wheelObject->AddComponent<game::Rotate>();
  rotate->slowDown = false;   // driven until the player presses it
  rotate->SetEnabled(false);  // until WheelReady
  rotate->canvas = popup;
  out.rotate = rotate;
  PrizeLabels(world, wheelObject, *rotate);
  auto* face = kit::UiPicture(world, "Face", wheelObject, {0, 0}, {kWheelShown, kWheelShown},
                              engine::EmptySprite(), engine::Color{1, 1, 1, 0});
  // The face lies over the wheel, so it must let touches through to the wheel's own button.
  face->raycastTarget = false;
  auto* wheelFace = face->gameObject()->AddComponent<WheelFace>();
  wheelFace->picture = world.resources.LoadSprite(kWheelPath);
  wheelFace->rotate = engine::Ref<game::Rotate>(rotate);
  auto* tapWheel = wheelObject->AddComponent<engine::Button>();
  // White for pressed means that a tap leaves the wheel's colour as it is.
  tapWheel->pressedTint = {1, 1, 1, 1};
  tapWheel->AddListener(kit::Calls(*rotate, &game::Rotate::Pressed));

  // The pointer's middle is 20 above the wheel's upper edge. It belongs to Root and not to the
  // wheel, so it stands still while the wheel turns.
  const Vec2 pinAt{kWheelAt.x, kWheelAt.y + kWheelShown / 2 + 20};
  const Vec2 pinSize{float(kWheelPinWidth), float(kWheelPinHeight)};
  rotate->pin = kit::Picture(world, "Pin", root, pinAt, pinSize, kWheelPinPath)->gameObject();
  // A warmer copy in exactly the same place, which WheelWin shows and flashes over the plain
  // pointer.
  rotate->pinFake = kit::Picture(world, "PinFake", root, pinAt, pinSize, kWheelPinPath,
                                 engine::Color{1.0f, 0.95f, 0.75f, 1})
                        ->gameObject();
  rotate->pinFake->SetActive(false);

  // The way to stop it, shown until it is stopped.
  auto* stopping = kit::UiObject(world, "StopPassive", root, {0, 0}, {1080, 1920});
  auto* stop = kit::PlateButton(world, "StopButton", stopping, kStopButtonAt, {440, 140},
                                art::ButtonPlatePath(art::ButtonPlate::Deal));
  kit::Caption(world, "stop", stop->gameObject(), {0, 4}, {400, 100}, 60);
  stop->AddListener(kit::Calls(*rotate, &game::Rotate::Pressed));
  out.stopButton = stop;
  kit::Caption(world, "tapToStop", stopping, kTapToStopAt, {700, 70}, 44, kit::kGold);
  // The button and its hint share one parent, so Rotate can put both away with a single object.
  rotate->stopPassive = stopping;

  WinPanel(world, root, layout, out, *rotate);
  kit::Animate(popup, WheelPopupStates());
  // The gift sits on the main panel but the wheel's clips play here, so the popup needs its own
  // way to pass events on.
  popup->AddComponent<game::AnimatorEvent>()->gift = engine::Ref<game::DailyGift>(out.gift);
  out.gift->wheelShine = shine;
  out.gift->wheelColor = wheelObject;
  root->SetActive(false);
  return popup;
}

// Must come after WheelPopup: the listener takes its reference to the popup now, and an earlier
// call would capture null and open nothing.
void WheelButton(World& world, const DailyGiftLayout& layout, DailyGiftPieces& out) {
  auto* button = kit::UiObject(world, "WheelButton", layout.mainPanel, layout.wheelButtonAt, kWheelButtonShown);
  auto* picture = kit::UiPicture(world, "Wheel", button, {0, 0}, kWheelButtonShown,
                                 world.resources.LoadSprite(kWheelButtonPath));
  kit::Picture(world, "Pin", button, {0, kWheelButtonShown.y / 2}, {44, 58}, kWheelPinPath);
  auto* b = button->AddComponent<engine::Button>();
  b->disabledTint = {1, 1, 1, 1};  // the waiting look is the gift's own grey
  auto* time = kit::ValueText(world, "timeText", button, kTimeTextAt, {300, 56}, 25, "", kit::kGold);
  kit::Animate(button, WheelButtonStates());
  out.wheelButton = button;
  out.gift->wheel = picture;
  out.gift->wheelButton = b;
  // The animator can be fetched only after kit::Animate has put it on the button.
  out.gift->spinAnim = button->GetComponent<engine::Animator>();
  out.gift->timeText = time;

  engine::Ref<game::DailyGift> gift(out.gift);
  engine::Ref<GameObject> popup(out.wheelPopup);
  // The profile is asked at each click and not while building, so a gift taken in the meantime is
  // noticed. With no gift, no profile or giftTaken set, the click is ignored.
  b->AddListener([gift, popup] {
    auto* g = gift.get();
    auto* profile = game::UltimateController::Instance();
    if (!g || !profile || profile->giftTaken) return;
    g->Collect();
    game::PlayState(popup.get(), "WheelCome");
  });
}

// Builds the button with its label and amount, and the hidden indicator that ReklamIdleActive
// shows. It needs out.gift.
void WatchAndEarn(World& world, const DailyGiftLayout& layout, DailyGiftPieces& out) {
  auto* button = kit::PlateButton(world, kWatchAndEarnName, layout.mainPanel, layout.watchAt, kWatchButtonSize,
                                  art::ButtonPlatePath(art::ButtonPlate::Double));
  auto* label =
      kit::ValueText(world, "rewAdText", button->gameObject(), {0, 28}, {400, 60}, 40, kit::Say("notAvail"));
  label->bestFit = true;
  label->maxSize = 40;
  label->minSize = 20;
  kit::Picture(world, "Chip", button->gameObject(), {-64, -30}, {52, 52}, game::ChipSpritePath(100));
  auto* amount = kit::ValueText(world, "reklamChipText", button->gameObject(), {48, -30}, {150, 56}, 40, "50",
                                kit::kGold);
  amount->alignment = engine::TextAnchor::MiddleLeft;
  // The chips that fly up once a video is watched; a tap on them takes them at once.
  auto* indicator = kit::UiObject(world, "Indicator", button->gameObject(), {0, 150}, {260, 110});
  kit::Picture(world, "Chip", indicator, {-70, 0}, {90, 90}, game::ChipSpritePath(500));
  auto* plus = kit::ValueText(world, "Amount", indicator, {45, 0}, {170, 90}, 64, "+", kit::kGold);
  plus->alignment = engine::TextAnchor::MiddleLeft;
  auto* take = indicator->AddComponent<engine::Button>();
  take->AddListener(kit::Calls(*out.gift, &game::DailyGift::ReklamAddChip));
  // A fully clear picture gives the indicator's button an area to be touched.
  indicator->AddComponent<engine::UiImage>(engine::Sprite{}, engine::Color{0, 0, 0, 0});
  indicator->SetActive(false);
  if (layout.ads) {
    engine::Ref<game::AdRewardController> ads(layout.ads);
    button->AddListener([ads] {
      if (auto* a = ads.get()) a->WatchRewardedAd(std::int32_t(game::RewardType::WatchAndEarn));
    });
    layout.ads->CurrentButtons.emplace_back(button);
  }
  out.watchAndEarn = button->gameObject();
  out.reklamChipText = amount;
  // The label and the "+" text go to the gift; the amount on the button goes back to the caller in
  // reklamChipText.
  out.gift->rewAdButton = button;
  out.gift->rewAdText = label;
  out.gift->bonusText = plus;
}

}  // namespace

// Only adds the clip; playing it is up to the caller. Paths start at the main panel: "RewAdButton"
// gives "RewAdButton/Indicator/Chip". The indicator is switched off at 1.2 s, when both its
// pictures have just faded to 0.
void AddDailyGiftPanelStates(engine::AnimatorController& controller, const std::string& watchButton) {
  const std::string indicator = watchButton + "/Indicator";
  auto c = kit::Clip("ReklamIdleActive");
  c.Track(AnimProperty::Active, {{0.0f, 1.0f}, {1.2f, 0.0f, Ease::Step}}, indicator);
  c.Track(AnimProperty::PosY, {{0.0f, 60.0f}, {0.6f, 200.0f, Ease::OutCubic}, {1.2f, 240.0f}}, indicator);
  kit::Pop(c, indicator, 0.3f, 1.0f, 0.35f);
  kit::Fade(c, indicator + "/Chip", {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.9f, 1.0f}, {1.2f, 0.0f}});
  kit::Fade(c, indicator + "/Amount", {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.9f, 1.0f}, {1.2f, 0.0f}});
  // Halfway through the flight, at height 200. It is sent on the main panel, which has an
  // AnimatorEvent from BuildDailyGift.
  c.Event(0.6f, "AddChipReklam");
  controller.Add(std::move(c));
}

// The main panel must not be null, while `ads` may be. Art is registered first, as the later steps
// load sprites by path, and the gift is made before the parts that refer to it.
DailyGiftPieces BuildDailyGift(World& world, const DailyGiftLayout& layout) {
  kit::RegisterUiArt(world.resources);
  RegisterWheelArt(world.resources);
  DailyGiftPieces out;
  out.gift = layout.mainPanel->AddComponent<game::DailyGift>();
  out.gift->canvas = layout.mainPanel;
  // An AnimatorEvent that is already on the panel is kept as it is, and its gift is not set here.
  if (!layout.mainPanel->GetComponent<game::AnimatorEvent>())
    layout.mainPanel->AddComponent<game::AnimatorEvent>()->gift = engine::Ref<game::DailyGift>(out.gift);
  WheelPopup(world, layout, out);
  WheelButton(world, layout, out);
  WatchAndEarn(world, layout, out);
  return out;
}

}  // namespace content::menu
