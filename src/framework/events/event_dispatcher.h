#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/util/any_value.h"
#include "framework/util/delegate.h"
#include "support/ordered_map.h"
#include "support/signal.h"

namespace duovex::framework {

// What travels with an event: EventPayload{{"score", 12}, {"isDaily", false}}. Empty when nothing
// does.
class EventPayload : public support::OrderedMap<std::string, AnyValue> {
 public:
  using OrderedMap::OrderedMap;

  // `fallback` when the key is absent or null; a value of another type throws.
  template <class T>
  T Get(std::string_view key, T fallback = {}) const {
    const AnyValue* value = Find(key);
    return value ? value->ValueOr(std::move(fallback)) : fallback;
  }
};

// A lambda, or {this, &Class::Method}, that takes the event's type and its payload.
using EventDispatchAction = Delegate<const std::string&, const EventPayload&>;

// The app-wide bus for events named by strings. Listeners run within the dispatch, last added
// first; one that throws ends the dispatch. Empty types and callbacks are ignored. Main thread
// only.
class EventDispatcher {
 public:
  // Returns the registration's reference, or nothing when the arguments were ignored.
  static std::optional<std::string> AddEventListener(std::string_view event_type,
                                                     EventDispatchAction callback,
                                                     bool dispatch_once = false);

  // AddEventListener for an owner that keeps a support::ScopedConnection.
  static sigc::connection Connect(std::string_view event_type, EventDispatchAction callback);

  static void RemoveEventListener(std::string_view event_type, std::string_view listener_ref);
  // Removes the earliest registration of an equal callback.
  static void RemoveEventListener(std::string_view event_type, const EventDispatchAction& callback);

  // A listener added meanwhile waits for the next dispatch; one removed meanwhile is skipped.
  static void DispatchEvent(std::string_view event_type, const EventPayload& payload = {});

  static int EventListenerCountByType(std::string_view event_type);
  static void Reset();
};

}  // namespace duovex::framework
