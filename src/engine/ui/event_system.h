#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"

namespace duovex::engine {

// Routes pointer and keyboard events to the UI, and keeps the selection.
class EventSystem {
 public:
  void Dispatch(const InputEvent& event);

  Selectable* Selected() const;
  void Select(Selectable* control);
  // For a control that is hidden: it comes back neither selected nor hovered.
  void Forget(const Selectable& control);

 private:
  void Move(Vec2 point, Object* hit);
  void Press(Object* hit);
  void Release(Object* hit);
  void Hover(Object* hit);
  void PressKey(Key key);

  std::vector<Handle<PointerTarget>> hovered_;
  std::vector<Handle<PointerTarget>> pressed_;
  // The scrolling target above the press, and whether it has taken the press over.
  Handle<PointerTarget> scroller_;
  bool dragging_ = false;
  Vec2 pointer_;
  Vec2 pressed_at_;
  Handle<Selectable> selected_;
};

}  // namespace duovex::engine
