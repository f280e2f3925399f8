#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "engine/scene/handle.h"

namespace duovex::engine {

class Object;

// A behaviour on a scene object, which owns it. An exception in a hook is logged and ends only that
// call. Owner() is not yet available in the constructor.
class Component : public Entity {
 public:
  virtual ~Component() = default;

  Object& Owner() const { return *owner_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, not destroyed, and on an object that is active in the hierarchy.
  bool IsLive() const;

  // What dynamic_cast gives, remembered: the walks of the scene that run every frame ask it of
  // every component, and a cast that fails costs a search of the class tree. Meant for those walks'
  // few kinds; past the 32nd kind asked about, it is a plain dynamic_cast.
  template <std::derived_from<Component> T>
  T* As() {
    return Is<T>() ? static_cast<T*>(this) : nullptr;
  }
  template <std::derived_from<Component> T>
  const T* As() const {
    return Is<T>() ? static_cast<const T*>(this) : nullptr;
  }

  // Removes this component alone. It reads as absent at once; its last hooks run at the frame's
  // end.
  void Destroy();

 protected:
  // As soon as it has an owner, active or not.
  virtual void OnAttached() {}
  // Once, synchronously, when the object is first active.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update. Within a frame, lower StartOrder first, then in order of waking.
  virtual void Start() {}
  // Every frame once started. A component that keeps this one, which does nothing, is not called
  // again, so an override must not call it.
  virtual void Update() { updates_ = false; }
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}
  // See Runtime::PostMessage.
  virtual void OnMessage(const std::string& /*method*/, const std::string& /*text*/) {}

  virtual int StartOrder() const { return 0; }
  // Whether Start and Update go on while the app is paused.
  virtual bool RunsWhilePaused() const { return false; }

 private:
  friend class Object;
  friend class World;

  // Calls Awake, OnEnable or OnDisable as the present state requires.
  void Refresh();
  template <class T>
  bool Is() const {
    static const std::uint32_t kind = NewKind();
    if (!kind) return dynamic_cast<const T*>(this);
    if (!(kinds_asked_ & kind)) {
      kinds_asked_ |= kind;
      if (dynamic_cast<const T*>(this)) kinds_ |= kind;
    }
    return kinds_ & kind;
  }
  // A bit of its own for each kind that As is asked about; 0 once the bits run out.
  static std::uint32_t NewKind();

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool updates_ = true;
  mutable std::uint32_t kinds_asked_ = 0;
  mutable std::uint32_t kinds_ = 0;
};

}  // namespace duovex::engine
