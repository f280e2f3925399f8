#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "screens/manager/scene_singleton.h"
#include "screens/panels/trash_can_animator.h"
#include "support/lifetime.h"
#include "support/signal.h"

namespace duovex::screens {

// The can for unwanted pieces: when it shows, how it looks, and the refill that a full one offers.
// The trash service does the counting and the game does the dragging.
class TrashUI : public SceneSingleton<TrashUI> {
 public:
  enum class TrashStatus { Normal, PlayVideo, Hide };
  enum class TrashUIState { GameStarted, GameLoaded, GameOver };

  // Where the icon rests in its button, and where it moves to under the pointer.
  static constexpr engine::Vec2 kRestPosition{0, 30};
  static constexpr engine::Vec2 kOverPosition{90, 90};

  // With space left this uses up the refill, which is only for a can that a game starts with full.
  void SetState(TrashUIState state);
  TrashStatus Mode() const { return mode_; }

  void Click();
  void VideoClick();
  void OnPointerEnter();
  void OnPointerExit();

  engine::Object* trash_container = nullptr;
  engine::Button* trash_button = nullptr;
  TrashCanAnimator* animator = nullptr;
  engine::Image* trash_icon = nullptr;
  engine::Image* background = nullptr;
  engine::Image* play_image = nullptr;
  std::vector<engine::Image*> trash_images;
  engine::Button* video_place_holder = nullptr;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnGameStart(bool clean);
  void OnPieceTrashUpdated();
  void Configure(TrashStatus mode);
  void ConfigurePlayVideo();
  void UpdateTrashCanFiller(int used);
  void SetHovered(bool over);
  void SetColors(bool over);

  TrashStatus mode_ = TrashStatus::Normal;
  bool is_clean_start_ = false;
  // Each guards a delayed step, which the next configuration or the next fill voids.
  support::Lifetime configure_step_;
  support::Lifetime fill_step_;
  support::Connections connections_;
};

// Tells the widget when the pointer is over the can.
class TrashButton : public engine::PointerTarget {
 public:
  void OnPointerEnter() override { TrashUI::Instance().OnPointerEnter(); }
  void OnPointerExit() override { TrashUI::Instance().OnPointerExit(); }
};

}  // namespace duovex::screens
