#pragma once

#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::engine {
class Button;
class Image;
class Text;
}  // namespace duovex::engine

namespace duovex::platform::ad_sdk {

// What the stand-in shows in place of a full-screen ad. It takes all input and keeps the app paused
// until it is closed. With a length it is a rewarded video, which counts down and can be skipped.
class PlaceholderCard : public engine::Component {
 public:
  static PlaceholderCard& Open(double video_seconds);

  explicit PlaceholderCard(double video_seconds) : video_seconds_(video_seconds) {}

  void Close();

  support::Signal<> on_clicked;
  support::Signal<bool /*watched*/> on_closed;

 protected:
  void Awake() override;
  void Update() override;
  bool RunsWhilePaused() const override { return true; }

 private:
  bool IsVideo() const { return video_seconds_ > 0; }
  void BuildCard(engine::Object& card);
  void ShowProgress();

  double video_seconds_;
  double opened_at_ = 0;
  double seconds_left_ = 0;
  engine::Image* progress_ = nullptr;
  engine::Text* status_ = nullptr;
  engine::Button* close_ = nullptr;
};

}  // namespace duovex::platform::ad_sdk
