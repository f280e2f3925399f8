#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/analytics/event_data.h"
#include "framework/services/iservice.h"

namespace duovex::online {

// Both services need both callbacks: without the success callback the error callback runs, and
// without that one the call throws.

// What the CRM server knows about the player.
class ICRMService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "ICRMService";

  using AttributesCallback = std::function<void(const contracts::ObjectMap&)>;

  virtual void GetServerUserAttributes(AttributesCallback on_success,
                                       std::function<void()> on_error) = 0;

  // Whether requests for experiments and offers should include the attributes. Off at first.
  virtual void SetUserAttributesEnabled(bool enabled) = 0;
  virtual bool IsUserAttributesEnabled() const = 0;
};

// The segments that the CRM server counts the player in.
class ICRMUserSegmentationService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "ICRMUserSegmentationService";

  virtual void FetchUserSegments(std::function<void()> on_success,
                                 std::function<void()> on_error) = 0;

  // Those of the last successful fetch.
  virtual std::vector<std::string> GetUserSegments() const = 0;
};

}  // namespace duovex::online
