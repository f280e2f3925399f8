/*
 * Checks that a dispatcher runs tasks from other threads on its owner, the thread that built it,
 * and hands each caller its own result or exception. The test's thread is the owner, and
 * std::async supplies the other callers.
 */
#include "analytics/sdk/thread_dispatcher.h"

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace duovex::analytics {
namespace {

TEST(ThreadDispatcherTest, TheOwnerRunsAtOnceAndOnlyTheOwnerDrains) {
  ThreadDispatcher dispatcher;
  EXPECT_EQ(dispatcher.RunOnOwnerThread([] { return 7; }), 7);
  EXPECT_EQ(dispatcher.ExecuteTasks(), 0);
  EXPECT_THROW(std::async(std::launch::async, [&] { dispatcher.ExecuteTasks(); }).get(),
               framework::InvalidOperationException);
}

TEST(ThreadDispatcherTest, EachCallerGetsItsOwnResultOrError) {
  ThreadDispatcher dispatcher;
  std::vector<std::future<bool>> calls;
  for (int i = 0; i < 3; ++i) {
    calls.push_back(std::async(std::launch::async, [&dispatcher, i] {
      return dispatcher.RunOnOwnerThread([&] {
        if (i == 1) throw std::range_error("the second");
        return dispatcher.IsOnOwnerThread();
      });
    }));
  }
  // The callers start at their own pace, so one drain may run none, some or all of the tasks. The
  // counts add up until three have run; only then can the get() calls below return without
  // blocking.
  for (int ran = 0; ran < 3; std::this_thread::yield()) ran += dispatcher.ExecuteTasks();

  EXPECT_TRUE(calls[0].get());
  EXPECT_THROW(calls[1].get(), std::range_error);
  EXPECT_TRUE(calls[2].get());
}

TEST(ThreadDispatcherTest, ClosingFailsWaitersAndLateComers) {
  ThreadDispatcher dispatcher;
  const auto call = [&] { dispatcher.RunOnOwnerThread([] { ADD_FAILURE() << "it ran"; }); };
  auto waiter = std::async(std::launch::async, call);
  // The timeout shows that the call is still blocked, so the exception below comes from Close().
  EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);

  dispatcher.Close();
  EXPECT_THROW(waiter.get(), DispatcherClosedException);
  EXPECT_THROW(std::async(std::launch::async, call).get(), DispatcherClosedException);
  EXPECT_EQ(dispatcher.ExecuteTasks(), 0);
}

}  // namespace
}  // namespace duovex::analytics
