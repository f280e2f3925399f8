/*
 * Switches a tutorial's object on and off, and runs the stored callback after hiding it.
 */
#include "game/tutorial/base_ftue_screen.h"

#include <utility>

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace duovex::game {

void BaseFTUEScreen::ShowFTUE(std::function<void()> on_close) {
  close_callback_ = std::move(on_close);
  Owner().SetActive(true);
}

void BaseFTUEScreen::CloseFTUE() {
  ToggleHand(false);
  Owner().SetActive(false);
  if (close_callback_) close_callback_();
}

void BaseFTUEScreen::ToggleHand(bool active) {
  // A pulse stopped midway leaves the hand at some size up to 1.5, so the scale is reset after
  // cancelling.
  engine::tween::Cancel(hand_);
  hand_.SetUniformScale(1);
  hand_.SetActive(active);
  if (active) engine::tween::Scale(hand_, {1.5f, 1.5f}, 0.7f).SetPingPong();
}

}  // namespace duovex::game
