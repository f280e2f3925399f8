/*
 * Checks routines and tweens by stepping an engine through frames and looking at what they leave
 * behind. Routines note their progress in a shared trace, whose order shows when they ran, while
 * tweens are judged by the host's position and scale. The later tests ask the engine whether it
 * may pause between frames or has work due, given the routines and tweens then running. The last
 * test checks the easing curves alone, without an engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_harness.h"

namespace duovex::engine {
namespace {

using testing::ElementsAre;

// The order of the members matters: the host is created once the engine is up, and the trace,
// declared first, outlives the engine and the routines that hold its address.
struct MotionTest : testing::Test {
  test::Trace trace;
  test::EngineHarness app;
  Object& host = Object::Create("Host");
};

Routine Inner(test::Trace* trace, bool fail) {
  trace->push_back("inner");
  // Half a second is 30 frames at 60 a second, so the wait is still on after 29 steps and over
  // after the thirtieth.
  co_await Seconds(0.5);
  if (fail) throw std::runtime_error("inner failed");
}

Routine Outer(test::Trace* trace, bool fail) {
  co_await Inner(trace, fail);
  trace->push_back("outer");
}

Routine AfterRealSecond(test::Trace* trace) {
  co_await RealSeconds(1);
  trace->push_back("real");
}

// Takes the address of the id, since the id is known only when StartRoutine returns, and by then
// the routine has already run to its first wait. It reads the id a frame later.
Routine StopItself(test::Trace* trace, const RoutineId* id) {
  co_await NextFrame();
  StopRoutine(*id);
  // Stopping does not unwind the running code; the routine gets as far as this wait and is not
  // resumed from it.
  co_await NextFrame();
  trace->push_back("went on");
}

TEST_F(MotionTest, ARoutineRunsAtOnceAndResumesAfterTheNestedOne) {
  StartRoutine(host, Outer(&trace, false));
  EXPECT_THAT(trace, ElementsAre("inner"));
  app.Step(29);
  EXPECT_THAT(trace, ElementsAre("inner"));
  app.Step();
  EXPECT_THAT(trace, ElementsAre("inner", "outer"));
}

TEST_F(MotionTest, AFailedOrStoppedRoutineGoesNoFurther) {
  StartRoutine(host, Outer(&trace, true));
  RoutineId id = 0;
  id = StartRoutine(host, StopItself(&trace, &id));
  app.Wait(1);
  // Neither "outer" nor "went on" may appear: the exception ends the outer routine along with the
  // inner one.
  EXPECT_THAT(trace, ElementsAre("inner"));
  EXPECT_EQ(app.Log().Count("inner failed"), 1);
  EXPECT_FALSE(IsRoutineRunning(id));
}

TEST_F(MotionTest, OnlyRealWaitsIgnoreTheTimeScale) {
  // At scale 0 the half second in Inner never passes, while the real second does.
  Time::SetTimeScale(0);
  StartRoutine(host, Outer(&trace, false));
  StartRoutine(host, AfterRealSecond(&trace));
  app.Wait(1);
  EXPECT_THAT(trace, ElementsAre("inner", "real"));
}

TEST_F(MotionTest, TweensCoexistOnAnInactiveObjectAndSkipCompletionWhenCancelled) {
  host.SetActive(false);
  tween::MoveLocalX(host, 10, 1).OnComplete([&] { trace.push_back("moved"); });
  const TweenId scale =
      tween::Scale(host, {3, 3}, 1).OnComplete([&] { trace.push_back("scaled"); }).Id();
  app.Wait(0.5);
  // Cancelled halfway from 1 to 3, the scale stays near 2, and the move on the same object goes on
  // to 10.
  tween::Cancel(scale);
  app.Wait(0.5);
  EXPECT_EQ(host.LocalPosition().x, 10);
  EXPECT_NEAR(host.LocalScale().x, 2, 0.01);
  EXPECT_THAT(trace, ElementsAre("moved"));
}

TEST_F(MotionTest, ADelayedPingPongStartsFromWhereTheObjectThenIs) {
  // The start callback puts y at 4 after the delay of 1 s. The way up to 10 ends at 2 s, so at 2.5
  // s the way back is half done, at 7, and at 3 s y is 4 again. A start taken before the delay
  // would give other values.
  tween::MoveLocalY(host, 10, 1).SetDelay(1).SetPingPong(1).OnStart([&] {
    host.SetPosition({0, 4});
  });
  app.Wait(2.5);
  EXPECT_NEAR(host.Position().y, 7, 0.01);
  app.Wait(0.5);
  EXPECT_EQ(host.Position().y, 4);
  EXPECT_FALSE(tween::IsTweening(host));
}

Routine EveryFrame() {
  // Never ends by itself, so it keeps waiting for the next frame as long as it runs.
  for (;;) co_await NextFrame();
}

Routine AfterNoTime(test::Trace* trace) {
  co_await Seconds(0);
  trace->push_back("went on");
}

// Only a delay of 0 lets the next frame come early; animations and frame waits keep the pace.
Routine Pause(double seconds) { co_await Seconds(seconds); }

// Frames that changed nothing let the loop wait two frames' time, or less for a routine timed to go
// on sooner, but at least one; what moves or looks every frame keeps the frame rate.
TEST_F(MotionTest, AQuietLoopWaitsForWhatIsTimedAndNoLonger) {
  constexpr double kFrame = 1.0 / 60;
  app.Step(2);
  ASSERT_TRUE(app.Engine().IsQuiet());
  // The time passed in is taken off the pause: 0.0333 less 0.004 leaves about 0.0293 s.
  EXPECT_DOUBLE_EQ(app.Engine().QuietPause(0.004), 2 * kFrame - 0.004);

  StartRoutine(host, Pause(0.025));
  // 0.025 s lies between one frame (0.0167) and two (0.0333), so it is used as it is.
  EXPECT_NEAR(app.Engine().QuietPause(0), 0.025, 1e-6);
  StartRoutine(host, Pause(0.01));
  // 0.01 s is shorter than a frame and is raised to one.
  EXPECT_NEAR(app.Engine().QuietPause(0), kFrame, 1e-6);
  // Lets both pauses run out, so that the limit of two frames applies again.
  app.Wait(0.1);
  EXPECT_TRUE(app.Engine().IsQuiet());
  EXPECT_NEAR(app.Engine().QuietPause(0), 2 * kFrame, 1e-6);

  tween::Scale(host, {2, 2}, 1);
  EXPECT_FALSE(app.Engine().IsQuiet());
  app.Wait(1.1);
  EXPECT_TRUE(app.Engine().IsQuiet());
  StartRoutine(host, EveryFrame());
  EXPECT_FALSE(app.Engine().IsQuiet());
}

TEST_F(MotionTest, OnlyADelayOfZeroMakesTheNextFrameDue) {
  tween::Scale(host, {2, 2}, 1);
  StartRoutine(host, EveryFrame());
  StartRoutine(host, Outer(&trace, false));
  EXPECT_FALSE(app.Engine().HasWorkDue());

  tween::DelayedCall(0, [&] { trace.push_back("called"); });
  EXPECT_TRUE(app.Engine().HasWorkDue());
  app.Step();
  EXPECT_FALSE(app.Engine().HasWorkDue());

  StartRoutine(host, AfterNoTime(&trace));
  EXPECT_TRUE(app.Engine().HasWorkDue());
  // While minimized, the wait of 0 is still pending but does not count as due; the step after
  // Restore resumes it.
  app.Minimize();
  EXPECT_FALSE(app.Engine().HasWorkDue());
  app.Restore();
  app.Step();
  EXPECT_FALSE(app.Engine().HasWorkDue());
  // "outer" is missing because far fewer than 30 frames have passed.
  EXPECT_THAT(trace, ElementsAre("inner", "called", "went on"));
}

TEST(Ease, CurvesHaveTheirKnownMidpoints) {
  const std::pair<Ease, float> cases[] = {{Ease::InQuad, 0.25f},      {Ease::OutSine, 0.7071f},
                                          {Ease::InQuart, 0.0625f},   {Ease::OutExpo, 0.96875f},
                                          {Ease::OutCirc, 0.866f},    {Ease::OutBack, 1.0877f},
                                          {Ease::OutBounce, 0.7656f}, {Ease::InOutBack, 0.5f}};
  // Halfway through, InQuad gives 0.5 squared, 0.25, and InQuart 0.5 to the fourth, 0.0625.
  // OutBack is already past 1, so results are not confined to 0 to 1.
  for (const auto& [ease, middle] : cases) EXPECT_NEAR(ApplyEase(ease, 0.5f), middle, 1e-3);
}

}  // namespace
}  // namespace duovex::engine
