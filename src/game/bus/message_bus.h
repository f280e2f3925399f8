#pragma once

#include <array>
#include <vector>

#include "game/bus/event.h"

namespace duovex::game {

class Subscriber {
 public:
  virtual void OnEvent(const Event& event) = 0;

 protected:
  ~Subscriber() = default;
};

// The channel through which the parts of one game tell each other what happened. Delivery is
// synchronous and in the order of subscription; an exception ends it and reaches the publisher.
// The bus does not own its subscribers: one that dies before the bus must unsubscribe.
class MessageBus {
 public:
  // Subscribing twice means being called twice.
  void Subscribe(Topic topic, Subscriber& subscriber);
  // Removes one registration.
  void Unsubscribe(Topic topic, Subscriber& subscriber);

  void Publish(const Event& event);

 private:
  std::vector<Subscriber*>& SubscribersOf(Topic topic);

  std::array<std::vector<Subscriber*>, static_cast<std::size_t>(Topic::AddScore) + 1> subscribers_;
};

}  // namespace duovex::game
