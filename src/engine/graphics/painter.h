#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/rounded_pieces.h"
#include "engine/graphics/scene_items.h"

namespace duovex::engine {

// Turns one visual's drawing, in its object's own units, into commands in the output's pixels.
class Painter {
 public:
  // `view` maps the item's space onto the viewport's pixels, with y still up.
  Painter(DrawList& list, const SceneItem& item, const Transform& view, PixelRect viewport,
          const std::optional<Rect>& mask);

  // A null picture fills the rectangle. `rotation` turns it about its centre.
  void Draw(const std::shared_ptr<const Picture>& picture, const Rect& rect, Color color,
            float rotation = 0);

  // A plain rounded rectangle, or its outline `outline` wide, laid out as a picture of its size
  // would be, drawn as the pieces of its edge and plain fills within; `pieces` keeps those pieces
  // for its size in pixels. Draws nothing and says so when that cannot be done: turned, or where
  // the corners would meet.
  bool DrawRounded(const Rect& rect, float radius, float outline, Color color,
                   std::shared_ptr<const RoundedPieces>& pieces);

  // How large the rectangle, in the object's units, comes out in the output's pixels.
  Vec2 PixelSize(const Rect& rect) const;

  // See SpriteRenderer::grid_gap.
  void SetGridGap(float gap) { grid_gap_ = gap; }

  // A painter that draws only within a rectangle, given in the object's units or in the world's.
  Painter ClippedTo(const Rect& local) const;
  Painter ClippedToWorld(const Rect& world) const;

  // The live sprite mask, in the world's units.
  const std::optional<Rect>& Mask() const { return mask_; }

 private:
  // Where a picture or a fill of the rectangle lands, or nothing when it would not show.
  std::optional<DrawCommand> Place(const Rect& rect, Color color, float rotation,
                                   bool picture) const;
  PixelRect Snap(const Rect& area, bool picture, float gap) const;

  DrawList& list_;
  SceneItem item_;
  Transform view_;
  PixelRect viewport_;
  const std::optional<Rect>& mask_;
  float grid_gap_ = 0;
};

}  // namespace duovex::engine
