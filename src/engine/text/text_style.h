#pragma once

namespace duovex::engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  // The height of an em, in screen pixels.
  float size = 48;
  bool bold = false;
  Align align = Align::Center;
  VerticalAlign vertical_align = VerticalAlign::Middle;
  bool wrap = true;
  // Uses a smaller size, down to half, when the text would not fit its rectangle.
  bool shrink_to_fit = true;
  // Reads the tags color, b, u, link and br, and drops size, indent, margin, mark and s. Leave it
  // off for text from outside. Links are underlined.
  bool rich = false;
  float line_spacing = 1;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace duovex::engine
