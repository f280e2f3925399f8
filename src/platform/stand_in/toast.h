#pragma once

#include <string>

namespace duovex::platform {

// How a stand-in says what it did: a note low on the screen that fades after a few seconds and
// never takes the pointer. It replaces the one before it.
void ShowToast(std::string heading, std::string message);

}  // namespace duovex::platform
