#pragma once

#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The reminders that invite the player back a day and a week after leaving.
class INotification : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "INotification";

  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  // Local reminders need no registration, so this does nothing on Android.
  virtual void RegisterNotificationService() = 0;

  // The player's data has been deleted: no reminder is scheduled for the rest of the run.
  virtual void OnPlayerDataDeleted() = 0;
};

}  // namespace duovex::contracts
