#pragma once

#include <string>

namespace duovex::ads::engine::debug {

// A test screen. The menu shows its object and then names the slot; its buttons do the rest.
class IOmbrixAdPanel {
 public:
  virtual ~IOmbrixAdPanel() = default;

  virtual const std::string& SlotName() const = 0;
  virtual void SetSlotName(std::string slot_name) = 0;

  // A screen ignores the steps that its kind of ad lacks.
  virtual void Create() {}
  virtual void Precache() {}
  virtual void Show() {}
  virtual void Hide() {}
  virtual void Dispose() {}
};

}  // namespace duovex::ads::engine::debug
