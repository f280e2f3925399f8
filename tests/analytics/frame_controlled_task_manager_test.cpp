/*
 * Calls Update by hand, once for each frame, and checks when a pushed task runs again and when it
 * leaves the list. A task that returns true is finished, one that returns false waits for longer
 * and longer, and one that throws is either removed or tried again in the next frame, as its last
 * argument says.
 */
#include "analytics/adapters/frame_controlled_task_manager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/log_capture.h"

namespace duovex::analytics {
namespace {

TEST(FrameControlledTaskManagerTest, WaitsGrowAndThenRepeatUntilTheTaskIsDone) {
  FrameControlledTaskManager manager;
  std::vector<int> attempts;
  int frame = 0;
  // The waits are 30, 45, 75, 150, 450, 900 and then 3600 frames over and over. The task is done
  // at its first attempt after frame 8000, which is 8851.
  manager.Push(
      "task", [&] { return attempts.emplace_back(frame) > 8000; }, false);
  while (++frame < 20000) manager.Update();

  EXPECT_THAT(attempts, testing::ElementsAre(1, 31, 76, 151, 301, 751, 1651, 5251, 8851));
  EXPECT_TRUE(manager.IsEmpty());
}

TEST(FrameControlledTaskManagerTest, AThrowingTaskIsTriedEveryFrameUnlessItIsToBeRemoved) {
  test::LogCapture log;
  FrameControlledTaskManager manager;
  std::string order;
  for (const bool remove : {true, false}) {
    const auto task = [&order, remove]() -> bool {
      order += remove ? 'r' : 'k';
      throw std::runtime_error("no");
    };
    manager.Push("task", task, remove);
  }
  for (int frame = 0; frame < 3; ++frame) manager.Update();

  // The task to be removed runs once; the other runs in all three frames, without growing waits.
  EXPECT_EQ(order, "rkkk");
  EXPECT_EQ(log.Count("It will be removed from the task list."), 1);
}

TEST(FrameControlledTaskManagerTest, ATaskMayClearTheListAndBadPushesAddNothing) {
  FrameControlledTaskManager manager;
  // The list is emptied while Update is going through it, so Update must cope with the running
  // task's entry being gone and must not go on to "second".
  const auto clear = [&] {
    manager.Clear();
    return false;
  };
  manager.Push("first", clear, false);
  manager.Push(
      "second", [] { return ADD_FAILURE(), true; }, false);
  manager.Update();

  EXPECT_THROW(manager.Push(std::nullopt, clear, false), framework::ArgumentException);
  EXPECT_THROW(manager.Push("name", nullptr, false), framework::ArgumentException);
  EXPECT_EQ(manager.Count(), 0);
}

}  // namespace
}  // namespace duovex::analytics
