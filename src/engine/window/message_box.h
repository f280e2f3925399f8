#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace duovex::engine {

// Shows a message box in place of the desktop's; returns once it is closed.
using ShowBox = std::function<void(const std::string& message)>;

// Tells the player of a fault in the desktop's box, or in `show_box` when given, and returns once
// they close it or a signal asks the game to end (BoxSignals). Each line of the message is escaped
// as support::EscapedLine escapes it, and `show_box` gets those lines unbroken. Needs neither a
// window nor SDL started, so that a start that fails before either is told the same way. Main
// thread.
void ShowMessageBox(const char* title, const std::string& message, const ShowBox& show_box);

// The desktop's box is as wide as its longest line and as tall as its lines, with no scrolling, so
// a line is broken to at most kWidestBoxLine bytes: at its last space, or else after a slash in
// its second half, or else between two characters. Past kMostBoxLines lines, the longest runs
// without a space (the paths) lose their middles to "..." until the message fits, so that what
// follows a path, the reason, is always in sight.
inline constexpr std::size_t kWidestBoxLine = 100;
inline constexpr std::size_t kMostBoxLines = 40;
// The text of the desktop's box: the message's lines escaped, broken and fitted as above.
std::string BoxText(std::string_view message);

}  // namespace duovex::engine
