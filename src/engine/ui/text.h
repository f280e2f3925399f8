#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/visual.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace duovex::engine {

// A label that fills its object's rectangle. Any script is shown, through font fallback.
class Text : public Visual {
 public:
  explicit Text(std::string shown = "", TextStyle text_style = {})
      : text(std::move(shown)), style(text_style) {}

  // What the text would be laid out from now.
  TextLayout::Request LayoutRequest();
  // The room the text takes at the rectangle's present width.
  Vec2 PreferredSize();
  // Whether it still overflows its rectangle after shrinking.
  bool Overflows();
  // The lines as laid out, each with the space or line end that closes it.
  std::vector<std::string> Lines();

  // The id of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screen_point);
  // A screen point on the first link with this id.
  std::optional<Vec2> LinkPosition(const std::string& id);

  void Draw(Painter& painter) override;

  std::string text;
  TextStyle style;
  // An installed family to use in place of the game's own, for a script that it lacks.
  std::string font_family;
  // Makes the object as tall as the text, instead of fitting the text to the object.
  bool fit_height = false;

 private:
  const std::shared_ptr<const TextLayout>& Layout();
  Rect Bounds();

  std::shared_ptr<const TextLayout> layout_;
};

}  // namespace duovex::engine
