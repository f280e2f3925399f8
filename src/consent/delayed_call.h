#pragma once

#include <functional>

namespace duovex::consent {

// Runs the action after this much game time; even after none, it is in a later frame.
void DelayedCall(double seconds, std::function<void()> action);

}  // namespace duovex::consent
