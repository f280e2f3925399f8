/*
 * Checks work that runs on another thread while its result is handed over on the thread of the
 * frames. Run takes the work and a callback, and stepping the engine is what delivers finished
 * results. The tests follow this path through a pause, a cancellation and the engine's end, using
 * atomics for what the work itself writes.
 */
#include "engine/core/offstage.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "tests/support/engine_harness.h"
#include "tests/support/eventually.h"

namespace duovex::engine {
namespace {

using testing::ElementsAre;

TEST(OffstageTest, WorkIsDoneBesideTheFramesAndDeliveredInOrderInALaterOne) {
  test::EngineHarness app;
  const auto main_thread = std::this_thread::get_id();
  std::vector<std::string> delivered;
  const auto note = [&](std::string what) {
    EXPECT_EQ(std::this_thread::get_id(), main_thread);
    delivered.push_back(std::move(what));
  };
  for (const char* what : {"first", "second"}) {
    Offstage::Run<std::string>(
        [&, what](const std::stop_token&) {
          // The name is captured by value, since the work may run after the loop has moved on.
          EXPECT_NE(std::this_thread::get_id(), main_thread);
          return std::string(what);
        },
        note);
  }
  // Even work that is already done is not delivered from inside Run, and it counts as in flight
  // until its delivery.
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(Offstage::InFlight(), 2);

  Runtime::SetCovered(true);
  app.Step();
  // Gives both pieces time to finish, so that the pause, not slow work, is what holds the results
  // back in the steps that follow.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  app.Step(3);
  EXPECT_TRUE(delivered.empty()) << "not while paused";
  Runtime::SetCovered(false);
  ASSERT_TRUE(app.StepUntil([&] { return Offstage::InFlight() == 0; }));
  EXPECT_THAT(delivered, ElementsAre("first", "second"));
}

TEST(OffstageTest, CancelledWorkIsStoppedAndNeverDelivered) {
  test::EngineHarness app;
  std::atomic<bool> began = false, stopped = false;
  bool delivered = false;
  const Offstage::Id running = Offstage::Run<int>(
      [&](const std::stop_token& stop) {
        began = true;
        while (!stop.stop_requested()) std::this_thread::yield();
        stopped = true;
        return 1;
      },
      [&](int) { delivered = true; });
  const Offstage::Id waiting =
      Offstage::Run<int>([](const std::stop_token&) { return 2; }, [&](int) { delivered = true; });
  while (!began) std::this_thread::yield();
  Offstage::Cancel(waiting);
  Offstage::Cancel(running);
  // Cancelled work leaves the count at once, though its thread may still be on its way out; hence
  // the wait for stopped below.
  EXPECT_EQ(Offstage::InFlight(), 0);
  app.Wait(0.5);
  EXPECT_TRUE(test::Eventually([&] { return stopped.load(); }));
  EXPECT_FALSE(delivered);

  // The quit stops what is under way too.
  Offstage::Run<int>(
      [](const std::stop_token& stop) {
        while (!stop.stop_requested()) std::this_thread::yield();
        return 0;
      },
      [&](int) { delivered = true; });
  // The work ends only on a stop request, so a Close that waited without making one would hang
  // here.
  app.Close();
  EXPECT_FALSE(delivered);
}

// Work that pays no heed to the stop still finds the engine's singletons when the engine ends.
TEST(OffstageTest, TheEngineEndsOnlyOnceTheWorkUnderWayIsDone) {
  // Static, because a local class cannot use the automatic variables of the function around it.
  static std::atomic<bool> alive = false;
  struct Watched {
    Watched() { alive = true; }
    ~Watched() { alive = false; }
  };
  test::EngineHarness app;
  Singleton<Watched>();
  std::atomic<bool> began = false, alive_at_its_end = false;
  Offstage::Run<int>(
      [&](const std::stop_token&) {
        began = true;
        // Ignores the stop and is likely still asleep when Close is called, so the singleton is
        // looked at while the engine is ending.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        alive_at_its_end = alive.load();
        return 0;
      },
      [](int) {});
  while (!began) std::this_thread::yield();
  app.Close();
  EXPECT_TRUE(alive_at_its_end);
  // The singleton does end within Close, which gives the check above its meaning.
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace duovex::engine
