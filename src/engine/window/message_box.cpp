#include "engine/window/message_box.h"

#include <SDL.h>

#include <string_view>

#include "engine/window/box_signals.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

// The desktop's box is as wide as its longest line, and a reason that names a path runs off the
// screen, so a long line is broken at its last space within this many bytes.
constexpr std::size_t kWidestLine = 100;

std::string BrokenIntoLines(std::string_view message) {
  std::string lines;
  for (std::string_view line : support::Split(message, "\n")) {
    while (line.size() > kWidestLine) {
      const auto space = line.rfind(' ', kWidestLine);
      if (space == line.npos || space == 0) break;
      lines.append(line.substr(0, space)).push_back('\n');
      line.remove_prefix(space + 1);
    }
    lines.append(line).push_back('\n');
  }
  lines.pop_back();
  return lines;
}

}  // namespace

void ShowMessageBox(const char* title, const std::string& message, const ShowBox& show_box) {
  const BoxSignals signals;
  if (show_box) return show_box(message);
  // Centred on the screen: without a window manager, SDL puts a box with a parent beside it.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, BrokenIntoLines(message).c_str(), nullptr);
}

}  // namespace duovex::engine
