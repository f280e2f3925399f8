/*
 * Checks work that runs later: scheduled tasks, frame listeners, coroutines and promises.
 * Callbacks append to one string while the harness moves time or frames forward, so the string
 * shows what ran and in which order.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "framework/scene/coroutine_controller.h"
#include "framework/scheduler/task_scheduler_service.h"
#include "framework/util/promise.h"
#include "framework/util/util.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

class TimingTest : public testing::Test {
 protected:
  // Accepts any arguments, so one helper serves as task, listener and promise handler.
  auto Note(const char* text) {
    return [this, text](const auto&...) { calls += text; };
  }

  test::EngineHarness harness;
  std::string calls;
};

TEST_F(TimingTest, TasksFollowTheirClockAndOutliveTheScheduler) {
  // Stops the game clock while real time goes on, which separates the two kinds of task.
  engine::Time::SetTimeScale(0);
  {
    TaskSchedulerService scheduler;
    scheduler.ScheduleTask(500, Note("game "));
    scheduler.ScheduleTaskRealtime(0, Note("soon "));
    // Neither this exception nor the empty task after it may stop the tasks due later.
    scheduler.ScheduleTaskRealtime(100, [] { throw Exception("broken"); });
    scheduler.ScheduleTaskRealtime(100, {});
    // Scheduling returns a function that cancels the task; it is called at once here.
    scheduler.ScheduleTaskRealtime(200, Note("cancelled "))();
    scheduler.ScheduleTaskRealtime(500, Note("real "));
  }
  Util::DelayedCall(0.2f, Note("delayed "));
  EXPECT_EQ(calls, "");
  harness.Wait(0.4);
  EXPECT_EQ(calls, "soon ");
  harness.Wait(1);
  EXPECT_EQ(calls, "soon real ");
  engine::Time::SetTimeScale(1);
  // With the game clock running again, 0.6 seconds cover the delayed call at 0.2 and then the game
  // task at 0.5.
  harness.Wait(0.6);
  EXPECT_EQ(calls, "soon real delayed game ");
}

TEST_F(TimingTest, AttachmentListenersAreListedOnceAndDieWithItsObject) {
  const SceneAttachment::PauseAction on_pause = [&](bool paused) { calls += paused ? "P" : "R"; };
  GameSceneAttachment::AddPauseListener(on_pause);
  GameSceneAttachment::AddPauseListener(on_pause);
  // Removing from the other attachment type has no effect, as each keeps its own listeners.
  SceneAttachment::RemovePauseListener(on_pause);
  harness.Minimize();
  harness.Restore();
  EXPECT_EQ(std::exchange(calls, ""), "PR");

  // Captures itself by reference so that it can remove itself while listeners are being called;
  // three steps then give one U.
  const SceneAttachment::UpdateAction once = [&] {
    calls += "U";
    SceneAttachment::RemoveUpdateListener(once);
  };
  SceneAttachment::AddUpdateListener(once);
  CoroutineController controller;
  controller.Stop(controller.Start(Util::WaitOnAction(0, Note("stopped"))));
  harness.Step(3);
  EXPECT_EQ(std::exchange(calls, ""), "U");

  SceneAttachment::AddUpdateListener(Note("old"));
  // Destroying the owner drops the "old" listener, yet a coroutine started afterwards still runs.
  SceneAttachment::GetInstance().Owner().Destroy();
  controller.Start(Util::WaitOnAction(0, Note("fresh")));
  harness.Step(3);
  EXPECT_EQ(calls, "fresh");
}

TEST_F(TimingTest, APromiseRunsOneActionForEachArming) {
  Promise::Action resolve;
  Promise promise([&](auto on_resolve, auto) { resolve = on_resolve; });
  promise.Then([&](const AnyValue& data) { calls += data.As<std::string>(); }).Then(Note("b"));
  // The promise's function has not run yet; it needs the harness to step.
  EXPECT_FALSE(resolve);
  harness.Step(2);
  resolve("a");
  // The first call used up the promise, so this one does nothing until Then or Reset arms it
  // again.
  resolve("ignored");
  EXPECT_EQ(calls, "a");

  promise.Then([](auto&) { throw IOException("disk"); });
  resolve({});
  // Runs the next action in line, "b", not the one just added. After Reset that one runs, and its
  // exception comes out of resolve.
  EXPECT_EQ(calls, "ab");
  promise.Reset();
  EXPECT_THROW(resolve({}), IOException);
}

TEST_F(TimingTest, ATemporaryPromiseHandsFailuresToItsHandlers) {
  const auto note_error = [&](auto&, auto error) {
    calls += ExceptionInfo::Of(error).type_name + " ";
  };
  // The temporary is gone before the harness steps, but its handlers still run. Each rejection
  // takes the next handler, and an empty one arrives as PromiseRejectException.
  Promise([](auto, auto reject) {
    reject({});
    reject({});
  })
      .Catch(Note("first "))
      .Catch(note_error);
  Promise([](auto resolve, auto) {
    resolve({});
  }).Then([](auto&) {
      throw IOException("disk");
    }).Catch(note_error);
  harness.Step(2);
  EXPECT_EQ(calls, "first PromiseRejectException IOException ");
}

}  // namespace
}  // namespace duovex::framework
