/*
 * Checks the rules of the listener containers: how often a listener added twice is called, what
 * happens when the list changes while it notifies, and how events are kept apart. Counters and
 * strings record the calls, so both their number and their order can be compared.
 */
#include <string>

#include <gtest/gtest.h>

#include "contracts/services/event_broadcaster.h"
#include "contracts/services/listener_list.h"

namespace duovex::services {
namespace {

using contracts::Duplicates;
using contracts::ListenerList;
using support::ScopedConnection;

TEST(ListenerList, FollowsItsRuleOnDuplicates) {
  for (const auto rule : {Duplicates::CalledOnce, Duplicates::CalledEachTime}) {
    const int extra = rule == Duplicates::CalledEachTime;
    ListenerList<> list(rule);
    int calls = 0;
    // Both lambdas are added under the same owner, the address of calls, and that makes them
    // duplicates.
    const auto first = list.Add([&] { ++calls; }, &calls);
    const auto second = list.Add([&] { ++calls; }, &calls);
    list.Notify();
    EXPECT_EQ(calls, 1 + extra);

    calls = 0;
    EXPECT_TRUE(list.Remove(&calls));
    list.Notify();
    EXPECT_EQ(calls, extra);
    // Called once, the counts are 1, then 0, and nothing is left to remove. Called each time, they
    // are 2, then 1, and a second removal succeeds.
    EXPECT_EQ(list.Remove(&calls), extra == 1);
  }
}

TEST(ListenerList, ChangesDuringANotificationSkipTheRemovedAndDelayTheAdded) {
  ListenerList<> list;
  std::string calls;
  ScopedConnection removed, added;
  const auto first = list.Add(
      [&] {
        calls += "a";
        removed.Disconnect();
        if (!added.Connected()) added = list.Add([&] { calls += "c"; }, nullptr);
      },
      nullptr);
  removed = list.Add([&] { calls += "b"; }, nullptr);
  // The first round gives "a": b is removed before its turn, and c is added but waits. The second
  // gives "ac", and the check on the connection keeps c from being added again.
  list.Notify();
  list.Notify();
  EXPECT_EQ(calls, "aac");
}

TEST(EventBroadcaster, KeepsTheListenersOfEachEventApart) {
  contracts::EventBroadcaster<int> broadcaster;
  std::string heard;
  const auto connection = broadcaster.AddListener(
      1, [&](int, const std::any& data) { heard += std::any_cast<char>(data); });
  broadcaster.FireListeners(1, 'a');
  broadcaster.FireListeners(2, 'b');
  broadcaster.ResetListeners();
  // After the reset nobody hears event 1, though its connection object is still held.
  broadcaster.FireListeners(1, 'c');
  EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace duovex::services
