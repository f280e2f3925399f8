#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace duovex::engine {

// Places its object's active children, once a frame before drawing, innermost layouts first. It
// sets their anchors and positions and leaves their sizes alone.
class Layout : public Component {
 public:
  virtual void Arrange() = 0;
};

// Children in a column from the top, or a row from the left, centred across it.
class StackLayout : public Layout {
 public:
  enum class Direction { Vertical, Horizontal };

  explicit StackLayout(Direction along, float gap = 0, float ends = 0)
      : direction(along), spacing(gap), padding(ends) {}

  void Arrange() override;

  Direction direction;
  float spacing;
  // Before the first child and after the last.
  float padding;
  // Makes the object as long as its children; otherwise they are centred in it.
  bool fit_content = true;
};

// Children in centred rows of equal cells from the top. The object becomes as tall as its rows.
class GridLayout : public Layout {
 public:
  GridLayout(int column_count, Vec2 cell_size, Vec2 gap = {}, float ends = 0)
      : columns(column_count), cell(cell_size), spacing(gap), padding(ends) {}

  void Arrange() override;

  int columns;
  Vec2 cell;
  Vec2 spacing;
  float padding;
};

// Keeps a child out of its parent's layout.
class IgnoreLayout : public Component {};

// Lays a tree out now, for code that needs the sizes before the frame's end.
void UpdateLayout(Object& root);

}  // namespace duovex::engine
