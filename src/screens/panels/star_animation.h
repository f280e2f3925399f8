#pragma once

#include <string_view>

#include "engine/graphics/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace duovex::screens {

// Flies one star to a star counter, makes the counter pop and then destroys itself.
class StarAnimation : public engine::Component {
 public:
  struct Flight {
    // In screen pixels.
    engine::Vec2 start_position;
    // The counter's icon and label.
    engine::Handle<engine::Object> target_sprite;
    engine::Handle<engine::Object> target_text;
    float move_time = 1;
    bool use_particle = false;
  };

  // A fresh copy of the template at this resource path.
  static StarAnimation& Create(std::string_view prefab);

  // Once for each copy.
  void StartAnimation(float delay, Flight flight);

  engine::Image* star = nullptr;
  engine::ParticleSystem* explosion = nullptr;
  engine::ParticleSystem* sparks = nullptr;

 private:
  void MoveAnimation();
  void Arrive(engine::Vec2 end);
  void TargetObjectAnimation();

  Flight flight_;
};

}  // namespace duovex::screens
