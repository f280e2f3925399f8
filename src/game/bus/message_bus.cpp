#include "game/bus/message_bus.h"

#include <algorithm>

namespace duovex::game {

void MessageBus::Subscribe(Topic topic, Subscriber& subscriber) {
  SubscribersOf(topic).push_back(&subscriber);
}

void MessageBus::Unsubscribe(Topic topic, Subscriber& subscriber) {
  auto& subscribers = SubscribersOf(topic);
  const auto found = std::ranges::find(subscribers, &subscriber);
  if (found != subscribers.end()) subscribers.erase(found);
}

void MessageBus::Publish(const Event& event) {
  // A handler may change the list, so walk a copy and pass over those who have left.
  const auto& current = SubscribersOf(event.topic);
  for (Subscriber* subscriber : std::vector(current)) {
    if (std::ranges::find(current, subscriber) != current.end()) subscriber->OnEvent(event);
  }
}

std::vector<Subscriber*>& MessageBus::SubscribersOf(Topic topic) {
  return subscribers_.at(static_cast<std::size_t>(topic));
}

}  // namespace duovex::game
