#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "contracts/services/inotification.h"
#include "framework/services/abstract_service.h"
#include "platform/notifications/local_notifications.h"
#include "support/signal.h"

namespace duovex::services {

// Schedules the two reminders whenever the player leaves, and cancels them on the way back in.
class NotificationProvider : public framework::AbstractService, public contracts::INotification {
 public:
  explicit NotificationProvider(std::shared_ptr<platform::ILocalNotifications> plugin);

  void Start() override;
  void Destroy() override;

  bool IsEnabled() const override { return is_enabled_; }
  void SetEnabled(bool enabled) override;
  void RegisterNotificationService() override {}
  void OnPlayerDataDeleted() override;

 private:
  struct Reminder {
    int id;
    std::chrono::seconds delay;
    const char* timestamp_key;
    // When it fires, in Unix seconds; 0 once cancelled. Stored at quit only.
    std::int64_t timestamp = 0;
  };

  void OnPause(bool paused);
  void ScheduleAll();
  void Schedule(Reminder& reminder, const std::string& body);
  void CancelAll();

  std::shared_ptr<platform::ILocalNotifications> plugin_;
  bool is_enabled_ = true;
  // Cleared when the player's data is deleted; whatever is pending is cancelled along with it.
  bool keeps_reminders_ = true;
  Reminder day1_{1, std::chrono::days(1), "n_day1timestamp"};
  Reminder day7_{7, std::chrono::days(7), "n_day7timestamp"};
  support::ScopedConnection pause_listener_;
};

}  // namespace duovex::services
