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
  // Writes the pending list unless the file holds it already, so a start that cancels nothing
  // costs no synced write.
  void Save();

  std::filesystem::path file_;
  std::string saved_;
  std::string activity_class_;
  support::JsonValue pending_ = support::JsonValue::object();
};

}  // namespace duovex::platform
