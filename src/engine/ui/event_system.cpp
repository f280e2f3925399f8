/*
 * Turns pointer events into hover, press, click, drag and wheel calls on the targets under the
 * pointer, and sends keys and text to the selected control. Each pointer event passes through Move
 * first, so hovered_ and pointer_ are current when Press or Release reads them. A press notes its
 * targets in pressed_ and the nearest scrolling one in scroller_; once the pointer has gone far
 * enough, the scroller takes over and the press can no longer end in a click. Hooks may change
 * this state, so lists are copied or swapped out before they are walked.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <ranges>

#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/engine_state.h"
#include "engine/graphics/scene_items.h"
#include "engine/graphics/visual.h"
#include "engine/ui/canvas.h"

namespace duovex::engine {
namespace {

using Targets = std::vector<Handle<PointerTarget>>;

constexpr float kDragThreshold = 24;

// The targets on the object and above it, nearest first.
Targets TargetsAbove(const Object* object) {
  Targets targets;
  for (; object; object = object->Parent()) {
    for (const auto& component : object->RawComponents()) {
      auto* target = dynamic_cast<PointerTarget*>(component.get());
      if (target && target->IsLive()) targets.emplace_back(target);
    }
  }
  return targets;
}

// Those of them that lie on the nearest object with any.
Targets NearestTargets(const Object* object) {
  Targets targets = TargetsAbove(object);
  const Object* nearest = targets.empty() ? nullptr : &targets.front()->Owner();
  // Several targets on one object share a press, and each gets its calls.
  std::erase_if(targets, [nearest](const auto& target) { return &target->Owner() != nearest; });
  return targets;
}

PointerTarget* NearestScroller(const Object* object) {
  for (const auto& target : TargetsAbove(object)) {
    if (target->Scrolls()) return target.Get();
  }
  return nullptr;
}

void Call(const Handle<PointerTarget>& target, void (PointerTarget::*hook)()) {
  // Tested just before the call, since an earlier hook in the same walk may have removed this
  // target.
  if (target) RunGuarded([&] { (target.Get()->*hook)(); });
}

bool Holds(const Targets& targets, const Handle<PointerTarget>& target) {
  return std::ranges::find(targets, target) != targets.end();
}

bool Catches(const SceneItem& item, Vec2 point) {
  // The clip is compared with the screen point itself, the rectangle with the point taken back
  // into the object's own space. A scale of 0 has no way back, so it is ruled out before Undo.
  return item.canvas && !item.canvas->IsOffScreen() && item.visual->raycast_target &&
         item.blocks_raycasts && item.transform.scale.x != 0 && item.transform.scale.y != 0 &&
         item.clip.Contains(point) &&
         item.visual->Owner().LocalRect().Contains(item.transform.Undo(point));
}

}  // namespace

Object* HitTestUi(Vec2 screen_point) {
  if (!Screen::kBounds.Contains(screen_point)) return nullptr;
  const SceneItems scene = CollectSceneItems();
  // Walked from the end, so that of two items under the point the later one wins.
  for (const SceneItem& item : std::views::reverse(scene.items)) {
    if (Catches(item, screen_point)) return &item.visual->Owner();
  }
  return nullptr;
}

void EventSystem::Dispatch(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::Key) return PressKey(event.key);
  if (event.kind == Kind::Text) {
    if (Selectable* control = Selected()) control->OnText(event.text);
    return;
  }

  Object* hit = HitTestUi(event.position);
  Move(event.position, hit);
  if (event.kind == Kind::PointerDown) Press(hit);
  if (event.kind == Kind::PointerUp) Release(hit);
  if (event.kind == Kind::Wheel) {
    if (PointerTarget* scroller = NearestScroller(hit)) scroller->OnWheel(event.wheel);
  }
}

void EventSystem::Move(Vec2 point, Object* hit) {
  Vec2 delta = point - std::exchange(pointer_, point);
  Hover(hit);
  if (!scroller_) return;
  if (!dragging_) {
    // Until the drag starts, the way is measured from the press, so nothing is lost to the
    // threshold: pressed at x 100, a move to 110 does nothing and one to 130 sends a first drag of
    // 30.
    delta = point - pressed_at_;
    if (delta.Length() < kDragThreshold) return;
    dragging_ = true;
    // Emptying pressed_ here is what keeps the later release from clicking.
    for (const auto& target : std::exchange(pressed_, {}))
      Call(target, &PointerTarget::OnPointerUp);
  }
  // Tested again, because the hooks just called may have removed the scroller.
  if (scroller_) scroller_->OnDrag(delta);
}

void EventSystem::Hover(Object* hit) {
  const Targets now = TargetsAbove(hit);
  const Targets before = std::exchange(hovered_, now);
  for (const auto& target : before) {
    // Targets higher up count as hovered too, so going from a panel onto a button inside it does
    // not make the panel exit.
    if (!Holds(now, target)) Call(target, &PointerTarget::OnPointerExit);
  }
  for (const auto& target : now) {
    if (!Holds(before, target)) Call(target, &PointerTarget::OnPointerEnter);
  }
}

void EventSystem::Press(Object* hit) {
  // A second press without a release between them lets go of the first one's targets, with no
  // click.
  for (const auto& target : std::exchange(pressed_, NearestTargets(hit)))
    Call(target, &PointerTarget::OnPointerUp);
  scroller_ = NearestScroller(hit);
  dragging_ = false;
  pressed_at_ = pointer_;

  Selectable* control = hit ? hit->GetInParents<Selectable>() : nullptr;
  // Pressing empty ground or a control that is not interactable clears the selection; no control
  // further up is tried instead.
  Select(control && control->IsInteractable() ? control : nullptr);
  for (const auto& target : Targets(pressed_)) Call(target, &PointerTarget::OnPointerDown);
}

void EventSystem::Release(Object* hit) {
  const Targets pressed = std::exchange(pressed_, {});
  const Targets under = NearestTargets(hit);
  const Handle<PointerTarget> scroller = std::exchange(scroller_, nullptr);
  if (std::exchange(dragging_, false)) Call(scroller, &PointerTarget::OnDragEnd);
  for (const auto& target : pressed) Call(target, &PointerTarget::OnPointerUp);
  for (const auto& target : pressed) {
    // With no scroller above, the pointer may leave and come back before the release and still
    // click.
    if (Holds(under, target)) Call(target, &PointerTarget::OnPointerClick);
  }
}

void EventSystem::PressKey(Key key) {
  if (key != Key::Back) {
    if (Selectable* control = Selected()) control->OnKey(key);
  } else if (InputBlocker* blocker = State().input.TopBlocker()) {
    blocker->on_back.emit();
  }
}

Selectable* EventSystem::Selected() const {
  // A selected control that is not live counts as no selection, though the handle still points to
  // it.
  return selected_ && selected_->IsLive() ? selected_.Get() : nullptr;
}

void EventSystem::Forget(const Selectable& control) {
  // Neither on_deselect nor OnPointerExit is raised for a control dropped this way.
  if (selected_ == &control) selected_ = nullptr;
  std::erase(hovered_, static_cast<const PointerTarget*>(&control));
}

void EventSystem::Select(Selectable* control) {
  Selectable* before = Selected();
  // Set before the signals, so that listeners already see the new selection.
  selected_ = control;
  if (before == control) return;
  if (before) RunGuarded([before] { before->on_deselect.emit(); });
  // A listener of on_deselect may have selected something else; on_select is then skipped for this
  // control.
  if (control && selected_ == control) RunGuarded([control] { control->on_select.emit(); });
}

}  // namespace duovex::engine
