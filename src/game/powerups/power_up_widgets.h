#pragma once

namespace duovex::engine {
class Button;
class Image;
class Object;
}  // namespace duovex::engine

namespace duovex::game {

// The parts of one power-up button that take the theme's colours.
struct PowerUpLook {
  // Its own image is the halo behind the disc, so its tints leave the rest alone.
  engine::Button* button = nullptr;
  engine::Image* background = nullptr;
  engine::Image* icon = nullptr;
  // The badge that offers a video.
  engine::Image* w2e_background = nullptr;
  engine::Image* w2e_ring = nullptr;
  engine::Image* w2e_icon = nullptr;
};

// What the theme manager colours of the power-ups and their tutorials.
struct PowerUpWidgets {
  PowerUpLook rotate;
  PowerUpLook undo;
  engine::Image* ftue_undo_header = nullptr;
  engine::Button* ftue_undo_accept_button = nullptr;
};

// Builds both buttons and their tutorials in a container that covers the screen. The container
// must be active by the time a game starts.
PowerUpWidgets BuildPowerUps(engine::Object& in_game_container);

}  // namespace duovex::game
