#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace duovex::engine {

// What objects and components share: a handle can tell when they are gone.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // True from the moment of Destroy(). The memory itself lasts until the frame's end.
  bool IsDestroyed() const { return destroyed_; }

  // Returns a callable that does nothing once this is destroyed.
  template <class Function>
  auto Guard(Function function) const {
    return [alive = alive_, function = std::move(function)](auto&&... args) mutable -> void {
      if (*alive) function(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  Entity() = default;
  ~Entity() { MarkDestroyed(); }
  void MarkDestroyed() {
    *alive_ = false;
    destroyed_ = true;
  }

 private:
  template <class T>
  friend class Handle;
  friend class Object;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The same as the shared flag, kept at hand for the walks of every frame.
  bool destroyed_ = false;
};

// A weak reference to an object or a component, null once its target is destroyed. Following a null
// handle throws std::logic_error.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : Handle(&target) {}
  Handle(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Entity*>(target)->alive_;
  }

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) throw std::logic_error("The object is missing or has been destroyed.");
    return *target_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace duovex::engine
