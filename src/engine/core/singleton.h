#pragma once

#include <memory>

namespace duovex::engine {

namespace detail {

// `make` doubles as the key.
void* FindOrMakeSingleton(std::shared_ptr<void> (*make)());

template <class T>
std::shared_ptr<void> MakeSingleton() {
  return std::make_shared<T>();
}

}  // namespace detail

// The running engine's one T, made on first use. This is where the state behind a static facade
// lives, so that a new engine starts afresh. Singletons are freed after the scene, newest first.
// Callable from any thread.
template <class T>
T& Singleton() {
  return *static_cast<T*>(detail::FindOrMakeSingleton(&detail::MakeSingleton<T>));
}

// Whether an engine exists. Without one, only the console and the wall clock work.
bool HasEngine();

}  // namespace duovex::engine
