#pragma once

#include <string>

namespace duovex::contracts {

// One line item whose JSON payload the game draws itself. Whoever receives it must Dispose it.
class ICustomContent {
 public:
  virtual ~ICustomContent() = default;

  virtual std::string LineItemId() const = 0;
  virtual std::string SlotName() const = 0;
  virtual std::string PayloadJsonString() const = 0;

  virtual void TrackClicked(const std::string& url) = 0;
  // Also lets the ad SDK open the address; the outcome is an event of the custom-content API.
  virtual void TrackAndHandleClicked(const std::string& url) = 0;
  virtual void TrackDisplayed() = 0;
  virtual void TrackFailedToDisplay(const std::string& message) = 0;

  virtual void Dispose() = 0;
};

}  // namespace duovex::contracts
