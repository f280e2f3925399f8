#pragma once

#include "engine/ui/pointer_target.h"

namespace duovex::engine {

// Moves its content up and down by drag and wheel. AddScrollView builds its parts.
class ScrollView : public PointerTarget {
 public:
  ScrollView(Object& content, Object& bar);

  // Hangs from the view's top edge at full width. Set its height, or give it a layout.
  Object& Content() const;
  // The scroll bar's object, to be coloured or hidden through its image.
  Object& Bar() const;

  // How far the content has moved up, in pixels.
  float Offset() const;
  float MaxOffset() const;
  void SetOffset(float offset);
  // Brings an object of the content to the middle, as far as possible.
  void ScrollTo(const Object& item);

  bool Scrolls() const override { return true; }
  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override { dragging_ = false; }
  void OnWheel(float notches) override;

 protected:
  void Update() override;

 private:
  void MoveTo(float offset);

  Handle<Object> content_;
  Handle<Object> bar_;
  bool dragging_ = false;
  float dragged_ = 0;
  float velocity_ = 0;
};

}  // namespace duovex::engine
