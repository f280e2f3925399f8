#pragma once

#include <filesystem>
#include <string>

#include "platform/notifications/local_notifications.h"
#include "support/json.h"

namespace duovex::platform {

// The stand-in: it lists the pending notifications by id in "reminders.json" and never shows one.
class DesktopNotifications : public ILocalNotifications {
 public:
  static constexpr char kFileName[] = "reminders.json";

  explicit DesktopNotifications(const std::filesystem::path& data_folder);

  void SetActivityClass(const std::string& class_name) override { activity_class_ = class_name; }
  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;

 private:
  void Save() const;

  std::filesystem::path file_;
  std::string activity_class_;
  support::JsonValue pending_ = support::JsonValue::object();
};

}  // namespace duovex::platform
