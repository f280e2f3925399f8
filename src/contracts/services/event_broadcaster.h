/*
 * Routes each call to the listener list of the event it names, so listeners of one event never
 * hear another.
 */
#pragma once

#include <any>
#include <map>
#include <utility>

#include "contracts/services/listener_list.h"

namespace duovex::contracts {

// One list of listeners for each value of the enumeration `Event`.
template <class Event>
class EventBroadcaster {
 public:
  using Listeners = ListenerList<Event, const std::any&>;

  [[nodiscard]] support::ScopedConnection AddListener(Event event,
                                                      typename Listeners::Listener listener,
                                                      ListenerKey key = nullptr) {
    // The first use of an event creates its empty list, so events need no set-up.
    return listeners_[event].Add(std::move(listener), key);
  }

  void RemoveListener(Event event, ListenerKey key) { listeners_[event].Remove(key); }

  void FireListeners(Event event, const std::any& data = {}) {
    listeners_[event].Notify(event, data);
  }

  void ResetListeners() {
    for (auto& [event, listeners] : listeners_) listeners.Clear();
  }

 private:
  // A std::map never moves its elements, so adding a list for another event leaves one being
  // notified in place.
  std::map<Event, Listeners> listeners_;
};

}  // namespace duovex::contracts
