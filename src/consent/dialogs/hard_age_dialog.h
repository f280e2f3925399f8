#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "consent/dialogs/canvas_aware_component.h"

namespace duovex::consent {

// Keeps a player who is too young out of the game. It counts the cool-down down in game time, and
// then offers to enter the age again.
class HardAgeDialog : public CanvasAwareComponent {
 public:
  HardAgeDialog() : CanvasAwareComponent(DialogType::AgeGateHardAge) {}
  bool RequestShow(const DialogOptions& options) override;

  bool IsExpired() const { return !seconds_left_; }

 private:
  void Compose(DialogCard& card) override;
  void Update() override;

  void ResetTimeout(std::optional<std::int64_t> seconds_left);
  std::string CounterText() const;

  engine::Object* counter_ = nullptr;
  engine::Object* update_age_row_ = nullptr;
  std::optional<std::int64_t> seconds_left_;
  std::string user_id_;
  float uncounted_time_ = 0;
};

}  // namespace duovex::consent
