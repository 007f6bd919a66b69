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
using engine::Vec2;

// clang-format off
template <class W> concept StartRoutineOpen = requires(W& w, Behaviour* b) { w.StartRoutine(b, engine::Routine{}); };
template <class W> concept StopRoutinesOpen = requires(W& w, Behaviour* b) { w.StopRoutines(b); };
template <class W> concept AddInvokeOpen = requires(W& w, Behaviour* b) { w.AddInvoke(b, "x", 0.0, -1.0); };
template <class W> concept CancelInvokesOpen = requires(W& w, Behaviour* b) { w.CancelInvokes(b, "x", true); };
template <class W> concept IsInvokingOpen = requires(W& w, Behaviour* b) { w.IsInvoking(b, "x"); };
template <class W> concept ComponentAttachedOpen = requires(W& w, Behaviour* b) { w.ComponentAttached(b); };
template <class W> concept RegisterCameraOpen = requires(W& w, engine::Camera* c) { w.RegisterCamera(c, true); };
template <class W> concept RegisterAnimatorOpen = requires(W& w, engine::Animator* a) { w.RegisterAnimator(a, true); };
template <class W> concept NoteAwakeOpen = requires(W& w, Behaviour* b) { w.NoteAwake(b); };
template <class W> concept DetachRootOpen = requires(W& w, GameObject* o) { w.DetachRoot(o); };
template <class W> concept TreeChangedOpen = requires(W& w) { w.TreeChanged(); };
template <class W> concept FrameListsOpen = requires(W& w) { w.frameLists(); };
template <class A> concept AdvanceOpen = requires(A& a) { a.Advance(0.1f); };
template <class P> concept PhysicsStepOpen = requires(P& p, engine::World& w) { p.Step(w, 0.1f); };
template <class E> concept ProcessOpen = requires(E& e) { e.Process(); };
template <class I> concept BeginFrameOpen = requires(I& i) { i.BeginFrame(); };
template <class S> concept BeginDragOpen = requires(S& s) { s.BeginDrag(Vec2{}); };

static_assert(!StartRoutineOpen<engine::World>);
static_assert(!StopRoutinesOpen<engine::World>);
static_assert(!AddInvokeOpen<engine::World>);
static_assert(!CancelInvokesOpen<engine::World>);
static_assert(!IsInvokingOpen<engine::World>);
static_assert(!ComponentAttachedOpen<engine::World>);
static_assert(!RegisterCameraOpen<engine::World>);
static_assert(!RegisterAnimatorOpen<engine::World>);
static_assert(!NoteAwakeOpen<engine::World>);
static_assert(!DetachRootOpen<engine::World>);
static_assert(!TreeChangedOpen<engine::World>);
static_assert(!FrameListsOpen<engine::World>);
static_assert(!AdvanceOpen<engine::Animator>);
static_assert(!PhysicsStepOpen<engine::PhysicsWorld>);
static_assert(!ProcessOpen<engine::EventSystem>);
static_assert(!BeginFrameOpen<engine::Input>);
static_assert(!BeginDragOpen<engine::ScrollView>);

// The same kind of check reads true for what stays public, so the ones
// above fail for the right reason.
template <class W> concept StepOpen = requires(W& w) { w.Step(0.1f); };
template <class B> concept CoroutinesOpen = requires(B& b) { b.StartCoroutine(engine::Routine{}); };
template <class B> concept InvokeOpen = requires(B& b) { b.Invoke("x", 1.0f); b.CancelInvoke(); b.IsInvoking("x"); };
template <class I> concept PointerDownOpen = requires(I& i) { i.PointerDown(0, Vec2{}); };
template <class P> concept TopHitOpen = requires(P& p) { p.TopHitAtTouch(0); };
static_assert(StepOpen<engine::World>);
static_assert(CoroutinesOpen<Behaviour>);
static_assert(InvokeOpen<Behaviour>);
static_assert(PointerDownOpen<engine::Input>);
static_assert(TopHitOpen<engine::PhysicsWorld>);
// clang-format on

TEST(EngineFaceTest, InternalsAreCheckedAtCompileTime) { SUCCEED(); }

}  // namespace
