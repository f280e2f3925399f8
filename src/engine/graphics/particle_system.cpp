/*
 * Moves and draws a burst of particles kept in one vector: Play appends them, Update ages and
 * removes them, and Draw derives size and opacity from age alone.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/time.h"
#include "engine/graphics/painter.h"

namespace duovex::engine {

// Spread evenly rather than at random, which looks as good and leaves the game's generator alone.
void ParticleSystem::Play() {
  constexpr float kGoldenRatio = 0.618034f;
  for (int i = 0; i < count; ++i) {
    // Successive fractions 0, 0.618 and 0.236 give neighbouring directions unlike speeds: 150,
    // about 304 and 209 with the defaults.
    const float speed = Lerp(min_speed, max_speed, std::fmod(i * kGoldenRatio, 1.f));
    particles_.push_back({.velocity = Transform{.rotation = 360.f * i / count}.Apply({0, speed})});
  }
}

void ParticleSystem::Update() {
  constexpr float kDrag = 2.5f;
  const float seconds = Time::DeltaTime();
  for (Particle& particle : particles_) {
    // Drag grows with speed, so the velocity settles towards gravity / kDrag.
    particle.velocity += (gravity - particle.velocity * kDrag) * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
}

void ParticleSystem::Draw(Painter& painter) {
  for (const Particle& particle : particles_) {
    const float spent = particle.age / lifetime;
    // Halfway through its life a particle has three quarters of its size and opacity.
    const Rect rect = Rect::Around(particle.position, Vec2{size, size} * (1 - spent / 2));
    painter.Draw(sprite.GetPicture(), rect, color.WithAlpha(color.a * (1 - spent * spent)));
  }
}

}  // namespace duovex::engine
