/*
 * Delivers string-named events to the callbacks registered for them, from one map of listener
 * lists held in an engine singleton. Removing a listener only disconnects its anchor; the dead
 * entry stays in its list until the next registration for the same type sweeps it out. Dispatch,
 * removal and counting therefore work on a filtered copy of the list, which lets callbacks add and
 * remove listeners while a dispatch runs.
 */
#include "framework/events/event_dispatcher.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/core/singleton.h"
#include "framework/crypto/crypto_extensions.h"

namespace duovex::framework {
namespace {

// One registration. Removing it only ends its connection; the list is swept at the next addition.
struct EventListenerData {
  EventDispatchAction dispatch_callback;
  std::string listener_ref;
  bool dispatch_once = false;
  ConnectionAnchor anchor;
};

using Listeners = std::vector<std::shared_ptr<EventListenerData>>;

struct Bus {
  // The transparent comparator lets a look-up use a string_view without building a string.
  std::map<std::string, Listeners, std::less<>> listeners;
};

bool IsLive(const std::shared_ptr<EventListenerData>& listener) {
  return listener->anchor.Connected();
}

// A copy, in the order of addition.
Listeners LiveListeners(std::string_view event_type) {
  const auto& all = engine::Singleton<Bus>().listeners;
  Listeners live;
  if (const auto entry = all.find(event_type); entry != all.end()) {
    std::ranges::copy_if(entry->second, std::back_inserter(live), IsLive);
  }
  return live;
}

// The list owns the result, and a later sweep may free it, so callers take what they need at once
// and do not keep the pointer.
EventListenerData* Register(std::string_view event_type, EventDispatchAction callback, bool once) {
  if (event_type.empty() || !callback) return nullptr;
  Listeners& listeners = engine::Singleton<Bus>().listeners[std::string(event_type)];
  std::erase_if(listeners, std::not_fn(IsLive));
  return listeners
      .emplace_back(std::make_shared<EventListenerData>(
          EventListenerData{std::move(callback), NewGuid(), once}))
      .get();
}

template <class Value, class Member>
void RemoveFirst(std::string_view event_type, const Value& value, Member member) {
  // Goes in order of addition and stops at the first match, so a callback registered twice needs
  // two removals.
  for (const auto& listener : LiveListeners(event_type)) {
    if ((*listener).*member == value) return listener->anchor.Disconnect();
  }
}

}  // namespace

std::optional<std::string> EventDispatcher::AddEventListener(std::string_view event_type,
                                                             EventDispatchAction callback,
                                                             bool dispatch_once) {
  const auto* listener = Register(event_type, std::move(callback), dispatch_once);
  if (!listener) return std::nullopt;
  return listener->listener_ref;
}

sigc::connection EventDispatcher::Connect(std::string_view event_type,
                                          EventDispatchAction callback) {
  auto* listener = Register(event_type, std::move(callback), false);
  return listener ? listener->anchor.Connection() : sigc::connection();
}

void EventDispatcher::RemoveEventListener(std::string_view event_type,
                                          std::string_view listener_ref) {
  RemoveFirst(event_type, listener_ref, &EventListenerData::listener_ref);
}

void EventDispatcher::RemoveEventListener(std::string_view event_type,
                                          const EventDispatchAction& callback) {
  RemoveFirst(event_type, callback, &EventListenerData::dispatch_callback);
}

void EventDispatcher::DispatchEvent(std::string_view event_type, const EventPayload& payload) {
  // Callbacks take a std::string, and this copy stays valid whatever they do to the text behind
  // the caller's view.
  const std::string type(event_type);
  const Listeners listeners = LiveListeners(type);
  for (const auto& listener : listeners | std::views::reverse) {
    // Checked again because a callback that ran earlier may have removed this one: with A, B and C
    // added in that order, C runs first and can still cancel A.
    if (!IsLive(listener)) continue;
    listener->dispatch_callback(type, payload);
    // Ends after the call, so a one-time listener is live while its callback runs and stays
    // registered if that throws.
    if (listener->dispatch_once) listener->anchor.Disconnect();
  }
}

int EventDispatcher::EventListenerCountByType(std::string_view event_type) {
  return static_cast<int>(LiveListeners(event_type).size());
}

void EventDispatcher::Reset() {
  // Disconnecting also stops a dispatch that is under way.
  for (const auto& [type, listeners] : std::exchange(engine::Singleton<Bus>().listeners, {})) {
    for (const auto& listener : listeners) listener->anchor.Disconnect();
  }
}

}  // namespace duovex::framework
