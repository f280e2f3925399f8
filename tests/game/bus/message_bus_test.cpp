/*
 * Checks the order in which the bus calls its subscribers, and what happens when one publishes or
 * unsubscribes during a delivery.
 */
#include "game/bus/message_bus.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace duovex::game {
namespace {

struct Listener final : Subscriber {
  explicit Listener(std::function<void()> act) : action(std::move(act)) {}
  void OnEvent(const Event&) override { action(); }
  std::function<void()> action;
};

TEST(MessageBus, DeliversInOrderAndNestedEventsFirst) {
  MessageBus bus;
  std::string heard;
  // The nested event is delivered in full before the outer one goes on, so "inner" comes before
  // "outer".
  Listener relay([&] { bus.Publish({Topic::ScoreUpdate, {}}); });
  Listener inner([&] { heard += "inner "; });
  Listener outer([&] { heard += "outer "; });
  bus.Subscribe(Topic::BlocksPlace, relay);
  bus.Subscribe(Topic::BlocksPlace, outer);
  bus.Subscribe(Topic::ScoreUpdate, inner);

  bus.Publish({Topic::BlocksPlace, {}});

  EXPECT_EQ(heard, "inner outer ");
}

TEST(MessageBus, CountsRegistrationsAndSkipsOneRemovedMeanwhile) {
  MessageBus bus;
  int calls = 0;
  Listener counter([&] { ++calls; });
  Listener remover([&] { bus.Unsubscribe(Topic::GameOver, counter); });
  bus.Subscribe(Topic::GameOver, counter);
  bus.Subscribe(Topic::GameOver, counter);
  bus.Publish({Topic::GameOver, {}});
  EXPECT_EQ(calls, 2);

  bus.Subscribe(Topic::GameOver, remover);
  bus.Unsubscribe(Topic::GameOver, counter);
  bus.Subscribe(Topic::GameOver, counter);
  // With the earliest registration dropped each time, the list goes from counter, remover, counter
  // to remover, counter. The remover then runs first and takes the counter out before its turn, so
  // calls stays at 2.
  bus.Unsubscribe(Topic::GameOver, counter);
  bus.Publish({Topic::GameOver, {}});
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace duovex::game
