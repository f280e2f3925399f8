/*
 * Checks on real processors that wrapped work starts away from the thread that made it, and that a
 * thread bound to one processor stays there. The fixture finds two processors the process may use,
 * or skips the test. Each test then narrows and widens the set of its own short-lived thread.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

#include "support/elsewhere.h"

namespace duovex::support {
namespace {

cpu_set_t Allowed() {
  cpu_set_t set;
  sched_getaffinity(0, sizeof set, &set);
  return set;
}

cpu_set_t Only(const std::vector<int>& processors) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (const int processor : processors) CPU_SET(processor, &set);
  return set;
}

// The 0 means the calling thread. A failed assertion returns from here only, so the test itself
// goes on.
void Allow(const cpu_set_t& set) { ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0); }

// Runs the test on a thread of its own, so that binding it binds nothing else.
struct LeavingAProcessor : testing::Test {
  void SetUp() override {
    const cpu_set_t allowed = Allowed();
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
      if (CPU_ISSET(processor, &allowed)) processors.push_back(processor);
    }
    if (processors.size() < 2) GTEST_SKIP() << "One processor only.";
    // With just two, leaving one can only mean going to the other.
    processors.resize(2);
  }
  template <class Test>
  void OnAThread(Test test) {
    std::thread(test).join();
  }
  std::vector<int> processors;
};

TEST_F(LeavingAProcessor, WrappedWorkStartsOnAnotherProcessorThanItsCreator) {
  OnAThread([&] {
    // Binding to one processor moves the thread there; widening the set afterwards gives the new
    // thread somewhere else to go.
    Allow(Only({processors[0]}));
    Allow(Only(processors));
    const int creator = sched_getcpu();
    int ran_on = -1;
    cpu_set_t free_to = Only({});
    std::thread(Elsewhere([&] {
      ran_on = sched_getcpu();
      free_to = Allowed();
    })).join();
    EXPECT_NE(ran_on, creator);
    const cpu_set_t both = Only(processors);
    // The work must also end up free to use both processors, not bound to the one it was moved to.
    EXPECT_TRUE(CPU_EQUAL(&free_to, &both));
  });
}

TEST_F(LeavingAProcessor, StaysWhereItIsBoundToOneProcessor) {
  OnAThread([&] {
    Allow(Only({processors[0]}));
    LeaveProcessor(processors[0]);
    EXPECT_EQ(sched_getcpu(), processors[0]);
    const cpu_set_t after = Allowed();
    const cpu_set_t one = Only({processors[0]});
    EXPECT_TRUE(CPU_EQUAL(&after, &one));
  });
}

}  // namespace
}  // namespace duovex::support
