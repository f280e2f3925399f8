#pragma once

#include <functional>
#include <utility>

namespace duovex::online {

// Runs a callback that the caller was free to leave empty.
template <class... Parameters, class... Args>
void Call(const std::function<void(Parameters...)>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace duovex::online
