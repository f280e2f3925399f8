#pragma once

#include <string>
#include <vector>

namespace duovex::test {

// Each break that follows neither a space nor a line end, as "line / next line", one a line.
// `lines` are laid out as engine::TextLayout::Lines gives them.
inline std::string BreaksInsideWords(const std::vector<std::string>& lines) {
  std::string breaks;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].ends_with(' ') && !lines[i].ends_with('\n')) {
      breaks += lines[i] + " / " + lines[i + 1] + "\n";
    }
  }
  return breaks;
}

}  // namespace duovex::test
