// Named animation states: tracks, events and unknown states.
#include "WorldFixture.h"
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"

namespace {

// Drives an Animator through a small hand-built clip on a world stepped frame by frame, then
// checks positions, alpha and an event counter. SlideController supplies the clip to three of the
// tests; the last builds its clips on demand from the state's name. EventTarget exposes its
// handler by name, so the clip's event can reach it as a component on the animated object.
struct EventTarget : engine::Component<EventTarget> {
  EventTarget() { Expose("Landed", &EventTarget::Landed); }
  int landed = 0;
  void Landed() { ++landed; }
};

using AnimatorTest = enginetest::WorldTest;

std::shared_ptr<engine::AnimatorController> SlideController() {
  auto ctl = std::make_shared<engine::AnimatorController>();
  engine::AnimationClip slide;
  slide.name = "Slide";
  // The closing true makes the slide start from the object's present x, so the first key's 0 is
  // not used: a card at -2 runs from -2 to 4.
  slide.Track(engine::AnimProperty::PosX, {{0.0f, 0.0f}, {0.5f, 4.0f, engine::Ease::OutCubic}}, "", true);
  slide.Track(engine::AnimProperty::Alpha, {{0.0f, 0.0f}, {0.25f, 1.0f}}, "Face");
  slide.Event(0.5f, "Landed");
  ctl->Add(std::move(slide));
  return ctl;
}

TEST_F(AnimatorTest, PlaysTracksFromTheCurrentValueAndFiresEventsOnce) {
  auto* card = world.CreateObject("card");
  card->localPosition.x = -2.0f;
  auto* face = world.CreateObject("Face", card);
  auto* sr = face->AddComponent<engine::SpriteRenderer>();
  auto* target = card->AddComponent<EventTarget>();
  auto* anim = card->AddComponent<engine::Animator>();
  anim->controller = SlideController();

  anim->Play("Slide");
  EXPECT_FLOAT_EQ(card->localPosition.x, -2.0f) << "starts where the card stands";
  // Checked before any frame runs: Play itself applies the clip's opening values.
  EXPECT_FLOAT_EQ(sr->color.a, 0.0f);
  Frames(60);
  EXPECT_FLOAT_EQ(card->localPosition.x, 4.0f);
  EXPECT_FLOAT_EQ(sr->color.a, 1.0f);
  EXPECT_EQ(target->landed, 1);
  EXPECT_FALSE(anim->isPlaying());

  // Moved by hand after the end; a state still writing would pull it back to 4.
  card->localPosition.x = 9.0f;
  Frames(10);
  EXPECT_FLOAT_EQ(card->localPosition.x, 9.0f) << "an ended state no longer writes";
  anim->Play("Slide");
  Frames(60);
  EXPECT_EQ(target->landed, 2);
}

TEST_F(AnimatorTest, UnknownStateLogsOneLineAndDoesNothing) {
  auto* card = world.CreateObject("card");
  auto* anim = card->AddComponent<engine::Animator>();
  anim->controller = SlideController();
  anim->Play("Slide");
  Frames(5);
  anim->Play("Nope");
  anim->Play("Nope");
  EXPECT_EQ(anim->currentState(), "Slide");
  // Two failed plays, one log line: the repeat is not reported again.
  EXPECT_EQ(CountLogs("\"Nope\""), 1);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsStill) {
  auto* card = world.CreateObject("card");
  auto* anim = card->AddComponent<engine::Animator>();
  anim->controller = SlideController();
  anim->Play("Slide");
  // Few enough frames to stop partway through the half-second slide.
  Frames(6);
  float x = card->localPosition.x;
  anim->SetEnabled(false);
  Frames(30);
  EXPECT_FLOAT_EQ(card->localPosition.x, x);
  anim->SetEnabled(true);
  Frames(60);
  EXPECT_FLOAT_EQ(card->localPosition.x, 4.0f);
}

TEST_F(AnimatorTest, GeneratedFamiliesOfStates) {
  auto ctl = std::make_shared<engine::AnimatorController>();
  int made = 0;
  ctl->generate = [&](const std::string& name) -> std::shared_ptr<const engine::AnimationClip> {
    if (name.rfind("Player", 0) != 0) return nullptr;
    ++made;
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    // The end height is the name's length, so "Player3'1", nine characters, ends at 9.
    c->Track(engine::AnimProperty::PosY, {{0, 0}, {0.2f, float(name.size())}});
    return c;
  };
  auto* o = world.CreateObject("o");
  auto* anim = o->AddComponent<engine::Animator>();
  anim->controller = ctl;
  anim->Play("Player3'1");
  Frames(20);
  EXPECT_FLOAT_EQ(o->localPosition.y, 9.0f);
  anim->Play("Dealer");
  // "Dealer" fails the prefix check before the counter rises.
  EXPECT_EQ(made, 1);
}

}  // namespace
