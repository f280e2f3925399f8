/*
 * Turns its object a little each frame, in proportion to the frame's time: at 200 degrees a
 * second, a frame of 0.02 seconds adds 4 degrees.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace duovex::consent {

// Spins its object.
class LoadingIndicator : public engine::Component {
 public:
  // Degrees a second, anticlockwise.
  explicit LoadingIndicator(float speed = 200) : speed_(speed) {}

 protected:
  void Update() override {
    Owner().SetLocalRotation(Owner().LocalRotation() + speed_ * engine::Time::DeltaTime());
  }

 private:
  float speed_;
};

}  // namespace duovex::consent
