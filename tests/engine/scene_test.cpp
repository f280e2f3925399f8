#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/http.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/box_collider.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_harness.h"
#include "tests/support/next_symbol.h"

struct SDL_Window;

namespace {

// Where the window's hiding is noted, when a test asks.
std::vector<std::string>* hidings = nullptr;

}  // namespace

extern "C" void SDL_HideWindow(SDL_Window* window) {
  if (hidings) hidings->push_back("hide");
  static auto* next = duovex::test::NextSymbol<void(SDL_Window*)>("SDL_HideWindow");
  next(window);
}

namespace duovex::engine {
namespace {

using test::Probe;
using testing::ElementsAre;

struct SceneTest : testing::Test {
  SceneTest() { hidings = &trace; }
  ~SceneTest() override { hidings = nullptr; }

  test::Trace Take() { return std::exchange(trace, {}); }
  auto Note(std::string text) {
    return [this, text](auto&&...) { trace.push_back(text); };
  }

  test::Trace trace;
  test::EngineHarness app;
};

Routine NoteFramePhases(test::Trace* trace) {
  co_await NextFrame();
  trace->push_back("routine");
  co_await EndOfFrame();
  trace->push_back("end of frame");
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Object& host = Object::Create("Host");
  Object& doomed = Object::Create("Doomed");
  doomed.Add<Probe>(trace, "late", 5);
  host.Add<Probe>(trace, "early").on_update = [&] {
    trace.push_back("update");
    doomed.Destroy();
  };
  tween::DelayedCall(host, 0, Note("tween"));
  StartRoutine(host, NoteFramePhases(&trace));
  Http::Send({.url = "/nowhere"}, Note("http"));
  Runtime::PostMessage("Host", "got ", "mail");
  Take();

  app.Step();
  EXPECT_THAT(Take(),
              ElementsAre("early got mail", "early start", "late start", "update", "http",
                          "routine", "tween", "end of frame", "late disable", "late destroy"));
}

TEST_F(SceneTest, WhatAFrameAsksForArrivesInALaterOne) {
  auto& probe = Object::Create("Host").Add<Probe>(trace, "p");
  app.Step();
  Take();
  probe.on_update = [&] {
    Runtime::Post(Note("post"));
    Http::Send({}, Note("http"));
    tween::DelayedCall(0, Note("delay"));
  };
  app.Step();
  EXPECT_THAT(Take(), ElementsAre());
  probe.on_update = nullptr;
  app.Step();
  EXPECT_THAT(Take(), ElementsAre("post", "http", "delay"));
}

TEST_F(SceneTest, AComponentWakesOnceWhenFirstActive) {
  Object& parent = Object::Create("Parent");
  parent.SetActive(false);
  parent.AddChild("Child").Add<Probe>(trace, "p");
  app.Step();
  EXPECT_THAT(Take(), ElementsAre());

  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("p awake", "p enable"));
  app.Step();
  parent.SetActive(false);
  parent.SetActive(true);
  app.Step();
  EXPECT_THAT(Take(), ElementsAre("p start", "p disable", "p enable"));
}

TEST_F(SceneTest, DestructionReadsAsAbsentAtOnceAndTakesEverythingAlong) {
  Object& parent = Object::Create("Parent");
  Object& child = parent.AddChild("Child");
  const Handle probe(child.Add<Probe>(trace, "p"));
  tween::DelayedCall(child, 0, Note("tween"));
  StartRoutine(*probe, NoteFramePhases(&trace));
  Take();

  parent.Destroy();
  EXPECT_FALSE(probe);
  EXPECT_EQ(Scene::Find("Child"), nullptr);
  EXPECT_EQ(child.Name(), "Child");
  app.Step(2);
  EXPECT_THAT(Take(), ElementsAre("p disable", "p destroy"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnWork) {
  const auto fail = [] { throw std::runtime_error("boom"); };
  Object::Create("A").Add<Probe>(trace, "a").on_update = fail;
  Object::Create("B").Add<Probe>(trace, "b").on_update = Note("b ran");
  Runtime::Post(fail);
  tween::DelayedCall(0, fail);
  tween::DelayedCall(0, Note("tween ran"));
  app.Step();
  EXPECT_EQ(app.Log().Count("boom"), 3);
  EXPECT_THAT(trace, testing::IsSupersetOf({"b ran", "tween ran"}));
}

TEST_F(SceneTest, CoveringFreezesTimeAndTheDismissalBeatsTheTimers) {
  Object::Create("Host").Add<Probe>(trace, "p");
  app.Step();
  Take();
  tween::DelayedCall(0.01f, Note("timer"));
  Runtime::SetCovered(true);
  const double before = Time::GameTime();
  app.Wait(2);
  EXPECT_EQ(Time::GameTime(), before);

  Runtime::SetCovered(false);
  Runtime::Post(Note("dismissed"));
  app.Clock().Advance(60);
  app.Step();
  EXPECT_THAT(Take(), ElementsAre("p pause", "p resume", "dismissed", "timer"));
  EXPECT_LT(Time::DeltaTime(), 0.02f);
}

TEST_F(SceneTest, MinimisingPausesAndClosingQuitsInOrder) {
  Object::Create("Host").Add<Probe>(trace, "p");
  app.Step();
  Take();
  app.Minimize();
  app.Restore();
  EXPECT_THAT(Take(), ElementsAre("p blur", "p pause", "p focus", "p resume"));
  app.Send(InputEvent::Kind::Close);
  EXPECT_THAT(Take(), ElementsAre("hide", "p blur", "p pause", "p quit"))
      << "the window goes before the quit waits for the disk";
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
  Object& parent = Object::Create("Parent");
  parent.SetPosition({4, 1});
  parent.SetUniformScale(2);
  parent.SetLocalRotation(90);
  Object& child = Object::Create("Child");
  child.SetPosition({4, 5});
  child.Add<BoxCollider>(Vec2{1, 1});

  child.SetParent(&parent);
  EXPECT_NEAR(child.LocalPosition().x, 2, 1e-4);
  EXPECT_EQ(BoxCollider::Pick({4.4f, 5.4f}), &child);
  EXPECT_EQ(BoxCollider::Pick({4.6f, 5}), nullptr);
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, APressAndReleaseWithinOneFrameBothCount) {
  Object::Create("Host").Add<Probe>(trace, "p").on_update = [&] {
    if (Input::PointerPressed())
      trace.push_back("down at " + std::to_string(int(Input::PointerPosition().x)));
    if (Input::PointerReleased())
      trace.push_back("up at " + std::to_string(int(Input::PointerPosition().x)));
  };
  app.Step();
  Take();
  using Kind = InputEvent::Kind;
  for (const auto& [kind, x] : {std::pair{Kind::PointerDown, 1.f},
                                {Kind::PointerUp, 1.f},
                                {Kind::PointerDown, 2.f},
                                {Kind::PointerMove, 9.f},
                                {Kind::PointerUp, 9.f}}) {
    PushInputEvent({kind, {x, 0}});
  }
  app.Step();
  EXPECT_THAT(Take(), ElementsAre("down at 1", "up at 1"));
  app.Step(2);
  EXPECT_THAT(Take(), ElementsAre("down at 2", "up at 9"));
}

template <int N>
struct Kind : Component {};
struct Mark {
  virtual ~Mark() = default;
  int mark = 7;
};
// Its component part lies away from its start.
struct Marked : Mark, Kind<1> {};

// More kinds than the cache holds bits for, so the last of them take the uncached path.
template <int... N>
void ExpectKindsAsDynamicCastFinds(Component& component, std::integer_sequence<int, N...>) {
  const auto expect = [&](int n, Component* as, Component* cast) { EXPECT_EQ(as, cast) << n; };
  (expect(N, component.As<Kind<N>>(), dynamic_cast<Kind<N>*>(&component)), ...);
}

TEST_F(SceneTest, AComponentIsOfTheKindsThatDynamicCastFinds) {
  Object& object = Object::Create("Kinds");
  Component& marked = object.Add<Marked>();
  Component& plain = object.Add<Kind<35>>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(marked.As<Marked>(), dynamic_cast<Marked*>(&marked));
    EXPECT_EQ(marked.As<Marked>()->mark, 7);
    EXPECT_EQ(std::as_const(marked).As<Kind<1>>(), dynamic_cast<Kind<1>*>(&marked));
    EXPECT_EQ(plain.As<Marked>(), nullptr);
    ExpectKindsAsDynamicCastFinds(marked, std::make_integer_sequence<int, 40>());
    ExpectKindsAsDynamicCastFinds(plain, std::make_integer_sequence<int, 40>());
  }
}

// The components between them have no Update and are passed over after their first frame.
TEST_F(SceneTest, UpdatesKeepTheOrderOfWakingPastComponentsWithoutOne) {
  Object& first = Object::Create("First");
  first.Add<Kind<2>>();
  first.Add<Probe>(trace, "a").on_update = Note("a");
  first.Add<Kind<3>>();
  Object& second = Object::Create("Second");
  second.Add<Probe>(trace, "b").on_update = Note("b");
  app.Step();
  Take();
  app.Step(2);
  EXPECT_THAT(Take(), ElementsAre("a", "b", "a", "b"));

  first.Add<Probe>(trace, "c").on_update = Note("c");
  second.SetActive(false);
  app.Step();
  Take();
  second.SetActive(true);
  app.Step();
  EXPECT_THAT(Take(), ElementsAre("b enable", "a", "b", "c"));
}

}  // namespace
}  // namespace duovex::engine
