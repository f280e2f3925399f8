#pragma once

#include <variant>

#include "game/bus/message_bus.h"

namespace duovex::game {

// Hears of line clears and killed blocks. It awards nothing: every achievement goes by the score,
// which the screens report to the game service.
class AchievementsController final : public Subscriber {
 public:
  explicit AchievementsController(MessageBus& bus) {
    bus.Subscribe(Topic::DestroyLine, *this);
    bus.Subscribe(Topic::BlockKill, *this);
  }

  void OnEvent(const Event& event) override {
    if (event.topic == Topic::DestroyLine && !std::holds_alternative<DestroyLineData>(event.data)) {
      throw std::bad_variant_access();
    }
  }
};

}  // namespace duovex::game
