#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/visual.h"

namespace duovex::engine {

// A burst of sprites that fly outward, slow down, shrink and fade. Lengths are in the object's own
// units: pixels under a canvas.
class ParticleSystem : public Visual {
 public:
  void Play();
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return !particles_.empty(); }

  void Draw(Painter& painter) override;

  Sprite sprite;
  int count = 12;
  float lifetime = 0.6f;
  float size = 24;
  float min_speed = 150;
  float max_speed = 400;
  Vec2 gravity;

 protected:
  void Update() override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };

  std::vector<Particle> particles_;
};

}  // namespace duovex::engine
