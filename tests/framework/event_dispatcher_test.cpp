/*
 * Checks the order in which listeners are called and what happens when they add, remove, reset or
 * throw during a dispatch. Each listener appends its letter to a shared string, so one dispatch
 * reads as a word such as "CB". The last test goes through the bridge, whose listeners are methods
 * or functions bound to a game event.
 */
#include <gtest/gtest.h>

#include "framework/events/ui_bridge.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

class EventDispatcherTest : public testing::Test {
 public:
  // Public, because the test bodies are in derived classes and could not name a protected method
  // of the base this way.
  void OnEvent(const std::string& type, const EventPayload&) { calls += type; }

 protected:
  EventDispatchAction Listener(
      char name, std::function<void()> then = [] {}) {
    return [=, this](const std::string&, const EventPayload&) {
      calls += name;
      then();
    };
  }
  static std::string Add(EventDispatchAction action, bool once = false) {
    // value() throws if the listener was refused, so a test cannot go on without it.
    return EventDispatcher::AddEventListener("e", std::move(action), once).value();
  }
  std::string Dispatch() {
    calls.clear();
    EventDispatcher::DispatchEvent("e");
    return calls;
  }

  test::EngineHarness harness;
  std::string calls;
};

TEST_F(EventDispatcherTest, CallsLastAddedFirstAndHonoursChangesMadeMeanwhile) {
  const std::string a = Add(Listener('A'));
  Add(Listener('B'));
  Add(Listener('C',
               [&] {
                 EventDispatcher::RemoveEventListener("e", a);
                 Add(Listener('D'));
               }),
      true);
  // C runs first, removes A before its turn and adds D, which waits for the next dispatch. C was
  // to be called once, so D and B remain.
  EXPECT_EQ(Dispatch(), "CB");
  EXPECT_EQ(Dispatch(), "DB");
  EXPECT_EQ(EventDispatcher::EventListenerCountByType("e"), 2);

  Add(Listener('E', EventDispatcher::Reset));
  // The reset ends the running dispatch too: D and B are not called any more.
  EXPECT_EQ(Dispatch(), "E");
  EXPECT_EQ(Dispatch(), "");
  EXPECT_FALSE(EventDispatcher::AddEventListener("", Listener('F')));
  EXPECT_FALSE(EventDispatcher::AddEventListener("e", {}));
}

TEST_F(EventDispatcherTest, TellsRegistrationsOfOneCallbackApart) {
  const auto twice = Listener('A');
  Add(twice);
  Add(Listener('B'));
  Add(twice, true);
  EXPECT_EQ(Dispatch(), "ABA");
  EXPECT_EQ(Dispatch(), "BA");

  Add(twice);
  EventDispatcher::RemoveEventListener("e", twice);
  // Newest first, the list was A, B, A. Removal by callback takes the oldest match; had the newest
  // gone, this would read "BA".
  EXPECT_EQ(Dispatch(), "AB");
}

TEST_F(EventDispatcherTest, AnExceptionEndsTheDispatchAndKeepsAOnceOnlyListener) {
  Add(Listener('A'));
  Add(Listener('B', [] { throw Exception("broken"); }), true);
  EXPECT_THROW(Dispatch(), Exception);
  // Read directly, since Dispatch threw before it could return the string. A was not reached, and
  // B still counts as registered.
  EXPECT_EQ(calls, "B");
  EXPECT_EQ(EventDispatcher::EventListenerCountByType("e"), 2);
}

TEST_F(EventDispatcherTest, BridgeListenersEndWithTheirConnectionOrByName) {
  int score = 0;
  {
    const support::ScopedConnection connection = UIBridge::AddListener(
        GameEvent::ScoreUpdate, [&](const EventPayload& p) { score += p.Get<int>("score"); });
    // Dropping the returned connection does not end this listener; it takes the matching object
    // and method below to remove it.
    UIBridge::AddListener(GameEvent::ScoreUpdate, {this, &EventDispatcherTest::OnEvent});
    UIBridge::PublishEvent(GameEvent::ScoreUpdate, {{"score", 7}});
    UIBridge::RemoveListener(GameEvent::ScoreUpdate, {this, &EventDispatcherTest::OnEvent});
  }
  // Both listeners are gone by now, so the score stays 7 and does not become 14.
  UIBridge::PublishEvent(GameEvent::ScoreUpdate, {{"score", 7}});
  EXPECT_EQ(score, 7);
  EXPECT_EQ(calls, "ScoreUpdate");
}

}  // namespace
}  // namespace duovex::framework
