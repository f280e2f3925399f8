#pragma once

#include <functional>
#include <utility>

namespace duovex::social {

// Calls a callback that the caller was free to leave empty.
template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace duovex::social
