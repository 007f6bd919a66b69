// What game code can reach of the engine: the books the engine keeps for
// itself (routines, delayed calls, registrations, the frame's own steps)
// are out of reach, while the calls a component is meant to make stay open.
// Checked at compile time: a concept reads false where access is refused.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace {

using engine::Behaviour;
using engine::GameObject;

template <class W>
concept WorldBooksOpen = requires(W& w, Behaviour* b, GameObject* o, engine::Camera* c, engine::Animator* a) {
  w.StartRoutine(b, engine::Routine{});
} || requires(W& w, Behaviour* b) { w.StopRoutines(b); } ||
    requires(W& w, Behaviour* b) { w.AddInvoke(b, "x", 0.0, -1.0); } ||
    requires(W& w, Behaviour* b) { w.CancelInvokes(b, "x", true); } ||
    requires(W& w, Behaviour* b) { w.IsInvoking(b, "x"); } ||
    requires(W& w, Behaviour* b) { w.ComponentAttached(b); } ||
    requires(W& w, engine::Camera* c) { w.RegisterCamera(c, true); } ||
    requires(W& w, engine::Animator* a) { w.RegisterAnimator(a, true); } ||
    requires(W& w, Behaviour* b) { w.NoteAwake(b); } ||
    requires(W& w, GameObject* o) { w.DetachRoot(o); } ||
    requires(W& w) { w.sceneBuilding(); };
static_assert(!WorldBooksOpen<engine::World>);

template <class A>
concept AnimatorStepsOpen = requires(A& a) { a.Advance(0.1f); };
static_assert(!AnimatorStepsOpen<engine::Animator>);

template <class P>
concept PhysicsStepsOpen = requires(P& p, engine::World& w) { p.Step(w, 0.1f); };
static_assert(!PhysicsStepsOpen<engine::PhysicsWorld>);

template <class E>
concept EventsStepOpen = requires(E& e) { e.Process(); };
static_assert(!EventsStepOpen<engine::EventSystem>);

template <class I>
concept InputStepOpen = requires(I& i) { i.BeginFrame(); };
static_assert(!InputStepOpen<engine::Input>);

template <class S>
concept DragsOpen = requires(S& s) { s.BeginDrag(engine::Vec2{}); } || requires(S& s) { s.EndDrag(engine::Vec2{}); };
static_assert(!DragsOpen<engine::ScrollView>);

// The same kind of check reads true for what stays public, so the ones
// above fail for the right reason.
template <class W>
concept FrameOpen = requires(W& w) { w.Step(0.1f); };
static_assert(FrameOpen<engine::World>);
template <class B>
concept ComponentCallsOpen = requires(B& b) {
  b.StartCoroutine(engine::Routine{});
  b.Invoke("x", 1.0f);
  b.CancelInvoke();
  b.IsInvoking("x");
};
static_assert(ComponentCallsOpen<Behaviour>);
template <class I>
concept BackendInputOpen = requires(I& i) { i.PointerDown(0, engine::Vec2{}); };
static_assert(BackendInputOpen<engine::Input>);

TEST(EngineFaceTest, InternalsAreCheckedAtCompileTime) { SUCCEED(); }

}  // namespace
