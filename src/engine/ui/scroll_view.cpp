/*
 * Scrolls by moving the content's anchored y, which is itself the stored offset. Drags add up in
 * dragged_ until Update turns them into a speed, and after the release Update lets that speed run
 * down. MoveTo clamps each move and refits the bar.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"

namespace duovex::engine {
namespace {

constexpr float kPixelsPerNotch = 160;
// The share of its speed that a flung list keeps after one second.
constexpr float kGlide = 0.04f;
constexpr float kSlowestGlide = 30;
constexpr float kShortestBar = 80;

}  // namespace

ScrollView::ScrollView(Object& content, Object& bar) : content_(content), bar_(bar) {}

Object& ScrollView::Content() const { return *content_; }
Object& ScrollView::Bar() const { return *bar_; }

float ScrollView::Offset() const { return content_->AnchoredPosition().y; }
float ScrollView::MaxOffset() const { return std::max(0.f, content_->Size().y - Owner().Size().y); }

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  // The clamp in MoveTo reads the content's height, which must be up to date by then.
  UpdateLayout(Owner());
  MoveTo(offset);
}

void ScrollView::ScrollTo(const Object& item) {
  UpdateLayout(Owner());
  const Vec2 center = content_->WorldTransform().Undo(item.WorldRect().Center());
  // An item centred 900 below the content's top, in a view 600 high, asks for 900 - 300 = 600.
  SetOffset(-center.y - Owner().Size().y / 2);
}

void ScrollView::MoveTo(float offset) {
  const float most = MaxOffset();
  offset = std::clamp(offset, 0.f, most);
  content_->SetAnchoredPosition({content_->AnchoredPosition().x, offset});

  bar_->SetActive(most > 1);
  if (most <= 1) return;
  const float height = Owner().Size().y;
  // A view of 600 over content of 2400 has a bar of 150; at offset 900 of 1800 it hangs 225 down.
  const float length = std::max(kShortestBar, height * height / (height + most));
  bar_->SetSize({bar_->Size().x, length});
  bar_->SetAnchoredPosition({bar_->AnchoredPosition().x, -(height - length) * offset / most});
}

void ScrollView::OnDrag(Vec2 delta) {
  // The pointer moves in screen pixels, the content in the view's own units.
  if (const float scale = Owner().WorldTransform().scale.y; scale != 0) delta.y /= scale;
  dragging_ = true;
  dragged_ += delta.y;
  MoveTo(Offset() + delta.y);
}

void ScrollView::OnWheel(float notches) { SetOffset(Offset() - notches * kPixelsPerNotch); }

void ScrollView::Update() {
  const float seconds = Time::UnscaledDeltaTime();
  const float dragged = std::exchange(dragged_, 0);
  if (dragging_) {
    // A pointer held still halves the speed each frame, so a pause before the release takes the
    // fling away.
    if (seconds > 0) velocity_ = Lerp(velocity_, dragged / seconds, 0.5f);
    return;
  }
  // The power makes the decay independent of the frame rate: two half seconds keep 0.2 each,
  // together 0.04. It would never reach zero by itself, hence the cut-off.
  velocity_ = std::abs(velocity_) < kSlowestGlide ? 0 : velocity_ * std::pow(kGlide, seconds);
  // Runs at zero speed too, which clamps again after the content shrinks.
  MoveTo(Offset() + velocity_ * seconds);
}

}  // namespace duovex::engine
