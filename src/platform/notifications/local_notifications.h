#pragma once

#include <chrono>
#include <future>
#include <string>
#include <system_error>

namespace duovex::platform {

struct LocalNotification {
  // Sound, vibration and lights.
  static constexpr int kAllDefaults = -1;

  int id = 0;
  std::string title;
  std::string body;
  std::chrono::seconds delay{};
  int defaults = 0;
  bool alert_only_once = false;
  // Whether a tap dismisses it.
  bool auto_cancel = false;
  std::string large_icon;
  std::string small_icon;
};

// The phone's scheduled notifications, which outlast the app.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  // The activity that a tap on a notification opens.
  virtual void SetActivityClass(const std::string& class_name) = 0;

  // Replaces a pending notification with the same id.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  // Every pending notification of the app, whoever scheduled it and when.
  virtual void CancelAll() = 0;
  // Waits until every change would outlast a kill of the app, and says whether it does.
  virtual bool Flush() = 0;
  // The same wait, for any thread to take: the future gives no error once every change so far
  // would outlast a kill.
  virtual std::shared_future<std::error_code> Written() = 0;
};

}  // namespace duovex::platform
