#pragma once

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
  virtual void Update() {}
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

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace duovex::engine
