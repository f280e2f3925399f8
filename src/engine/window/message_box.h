#pragma once

#include <functional>
#include <string>

namespace duovex::engine {

// Shows a message box in place of the desktop's; returns once it is closed.
using ShowBox = std::function<void(const std::string& message)>;

// Tells the player of a fault in the desktop's box, or in `show_box` when given, and returns once
// they close it or SIGTERM or SIGINT comes. Needs neither a window nor SDL started, so that a
// start that fails before either is told the same way. Main thread.
void ShowMessageBox(const char* title, const std::string& message, const ShowBox& show_box);

}  // namespace duovex::engine
