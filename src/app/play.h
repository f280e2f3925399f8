#pragma once

#include "engine/window/message_box.h"

namespace duovex::app {

// Runs the game for this user, from the start to the quit, and returns the process's exit status.
// A start that cannot go on (a malformed settings file, a data folder that is not the player's
// alone, no display) is told in the log and in the desktop's box, or in `show_box`.
int Play(const engine::ShowBox& show_box = {});

}  // namespace duovex::app
