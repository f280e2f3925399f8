#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace duovex::engine {

// Text with its tags taken out and turned into spans. Nothing here is ever handed on as markup.
struct RichText {
  struct Span {
    enum class Kind { Color, Bold, Underline, Link };

    Kind kind;
    // Byte offsets into `text`.
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
    std::string link;
  };

  // An unclosed tag lasts to the end, a stray closing tag is dropped, an unknown tag is plain text.
  static RichText Parse(std::string_view markup);

  std::string text;
  // In the order they open, so a later one overrides an earlier.
  std::vector<Span> spans;
};

// The value of a colour tag: "#rrggbb" or a plain name, perhaps in quotes.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace duovex::engine
