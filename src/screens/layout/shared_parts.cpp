/*
 * Builds the pieces that several panels reuse: the offer of stars for a video, the mute mark and
 * the strip with the peek button. Callers place them and keep the returned references. The mute
 * mark also carries a small component that swaps the sound icon's sprite as the mark is switched
 * on and off.
 */
#include "screens/layout/shared_parts.h"

#include <utility>

#include "engine/core/device.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {
namespace {

using engine::Centered;
using engine::Object;
using enum ThemeColor;

// Ties the icon's sprite to the mark's active state, so callers only switch the mark's object and
// never touch the sprite.
class MuteMark : public engine::Component {
 public:
  explicit MuteMark(engine::Image& sound_icon) : sound_icon_(sound_icon) {}

 protected:
  void OnEnable() override { Show(speaker_); }
  void OnDisable() override { Show(sound_); }

 private:
  void Show(const engine::Sprite& sprite) {
    // Nothing is changed if the handle no longer leads to an icon.
    if (sound_icon_) sound_icon_->sprite = sprite;
  }

  engine::Handle<engine::Image> sound_icon_;
  engine::Sprite sound_ = Icon("sound");
  engine::Sprite speaker_ = Icon("speaker");
};

}  // namespace

StarVideoOffer AddStarVideoOffer(Object& parent, engine::Vec2 center) {
  StarVideoOffer offer;
  offer.button = &AddFace(parent, "RewardedVideoButton", Centered({404, 128}, center), 64);
  Object& row = AddRow(offer.button->Owner(), "Row", Centered({0, 128}), 16);
  offer.icon = &engine::AddIcon(row, "Video", Centered({80, 80}), Icon("video"));
  offer.text = &AddRowLabel(row, "Reward", "+", 56, Slot(RewardedVideoButtonTextColor));
  offer.star_icon = &engine::AddIcon(row, "Star", Centered({62, 62}), Icon("star"));
  return offer;
}

engine::Image& AddMuteMark(engine::Image& sound_icon) {
  engine::Image& mark =
      engine::AddIcon(sound_icon.Owner(), "Muted", engine::Stretched(), Icon("muted"));
  // Must come before the component is added, so that OnEnable does not run now and the icon keeps
  // its waves.
  mark.Owner().SetActive(false);
  mark.Owner().Add<MuteMark>(sound_icon);
  return mark;
}

engine::Button& AddPeekStrip(Object& parent, std::string name) {
  Object& strip = AddContainer(parent, std::move(name));
  // It covers the power-ups, which have no use while a panel is up.
  Paint(engine::AddShape(strip, "Band",
                         engine::At(engine::kBottom, {}, {engine::Screen::kWidth, 176}),
                         engine::kWhite),
        Slot(mainBgColor));
  const IconButton peek =
      AddWideButton(strip, "PeekButton", engine::CenteredAt(engine::kBottom, {0, 92}, {680, 120}),
                    "eye", "Hold to see the board", InkOn(PauseMenuHideGameOverButtonUp));
  // Half of the button's height of 120, which makes its ends full half circles.
  peek.button->Background().corner_radius = 60;
  Paint(*peek.button, PauseMenuHideGameOverButtonUp, PauseMenuHideGameOverButtonDown);
  return *peek.button;
}

}  // namespace duovex::screens
