/*
 * Builds a card that covers the app and reports how it was closed. Open creates the object, Awake
 * fills it and covers the runtime, and Update recomputes seconds_left_, from which ShowProgress
 * draws the countdown and Close decides what on_closed carries. A card without a length starts at
 * zero seconds left, so it always closes as watched.
 */
#include "platform/ad_sdk/placeholder_card.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/palette.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "support/format.h"

namespace duovex::platform::ad_sdk {
namespace {

using namespace engine;

constexpr int kSortOrder = 800;
constexpr float kContentWidth = 780;

}  // namespace

PlaceholderCard& PlaceholderCard::Open(double video_seconds) {
  Object& root = Build("PlaceholderAd", nullptr, [&](Object& object) {
    object.Add<Canvas>(kSortOrder);
    object.Add<InputBlocker>();
    // Awake looks up the InputBlocker on this same object, so the blocker has to be added before
    // the card.
    object.Add<PlaceholderCard>(video_seconds);
  });
  return *root.Get<PlaceholderCard>();
}

void PlaceholderCard::Awake() {
  opened_at_ = Time::RealTime();
  seconds_left_ = video_seconds_;
  Owner().Get<InputBlocker>()->on_back.connect([this] { Close(); });
  AddShape(Owner(), "Backdrop", Stretched(), palette::kInk);
  BuildCard(AddShape(Owner(), "Card", Centered({900, IsVideo() ? 1240.f : 1090.f}), palette::kCard,
                     palette::kCardRadius)
                .Owner());
  // ShowProgress uses progress_ and status_, which BuildCard sets only for a video, and divides by
  // the length. It must therefore come after BuildCard and be left out for a plain card.
  if (IsVideo()) ShowProgress();
  Runtime::SetCovered(true);
}

void PlaceholderCard::BuildCard(Object& card) {
  Button& creative =
      AddButton(card, "Creative", At(kTop, {0, -60}, {kContentWidth, 500}), palette::kField);
  creative.on_click.connect(on_clicked.make_slot());
  AddIcon(creative.Owner(), "Icon", Centered({240, 240}),
          Sprite::Load(IsVideo() ? "icons/video.svg" : "icons/picture.svg"), palette::kAccent);

  AddText(card, "Title", At(kTop, {0, -600}, {kContentWidth, 90}),
          IsVideo() ? "Placeholder video" : "Placeholder ad", {.size = 68, .bold = true});
  AddText(card, "Note", At(kTop, {0, -700}, {kContentWidth, 130}),
          "This stands in for the ad that a phone would show here.", {.size = 42},
          palette::kMutedInk);

  close_ = &AddTextButton(card, "CloseButton", At(kBottom, {0, 60}, {kContentWidth, 140}), "Close");
  close_->on_click.connect([this] { Close(); });
  if (!IsVideo()) return;

  status_ = &AddText(card, "Status", At(kBottom, {0, 285}, {kContentWidth, 70}), "",
                     {.size = 46, .bold = true});
  Image& track =
      AddShape(card, "Track", At(kBottom, {0, 245}, {kContentWidth, 24}), palette::kField, 12);
  progress_ = &AddShape(track.Owner(), "Progress", Stretched(), palette::kAccent, 12);
}

void PlaceholderCard::Update() {
  // This stops plain cards and finished videos alike. The update that reaches zero still gets past
  // it, so the finished look is drawn once.
  if (seconds_left_ <= 0) return;
  // The time left is measured from the opening, so uneven frames add no drift. For 3 seconds
  // opened at 10.0, the clock at 11.2 leaves 1.8: the bar stands at 0.4 and the label rounds up to
  // 2. At 13.5 the result is held at 0.
  seconds_left_ = std::max(0.0, opened_at_ + video_seconds_ - Time::RealTime());
  ShowProgress();
}

void PlaceholderCard::ShowProgress() {
  const bool watched = seconds_left_ <= 0;
  progress_->fill_amount = static_cast<float>(1 - seconds_left_ / video_seconds_);
  progress_->color = watched ? palette::kPositive : palette::kAccent;
  status_->text =
      watched ? "Reward earned" : support::Format("Reward in {0}", std::ceil(seconds_left_));
  close_->Label().text = watched ? "Collect" : "Skip without reward";
  close_->Label().color = watched ? palette::kOnAccent : palette::kInk;
  close_->Background().color = watched ? palette::kPositive : palette::kField;
}

void PlaceholderCard::Close() {
  // The close button, the back action and the ad's own Destroy all end up here; this check lets
  // on_closed fire only once.
  if (IsDestroyed()) return;
  Owner().Destroy();
  Runtime::SetCovered(false);
  on_closed.emit(seconds_left_ <= 0);
}

}  // namespace duovex::platform::ad_sdk
