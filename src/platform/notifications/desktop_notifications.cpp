#include "platform/notifications/desktop_notifications.h"

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "support/files.h"

namespace duovex::platform {

DesktopNotifications::DesktopNotifications(const std::filesystem::path& data_folder)
    : file_(data_folder / kFileName) {
  saved_ = support::ReadFile(file_).value_or("");
  const auto stored = support::ParseJson(saved_);
  if (!stored || !stored->is_object()) return;
  // Those whose time has come would have been shown by now.
  for (const auto& [id, entry] : stored->items()) {
    if (entry.contains("fireAt") && entry["fireAt"] > engine::Time::UnixSeconds())
      pending_[id] = entry;
  }
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  pending_[std::to_string(notification.id)] = {
      {"title", notification.title},
      {"body", notification.body},
      {"fireAt", engine::Time::UnixSeconds() + notification.delay.count()},
      {"defaults", notification.defaults},
      {"alertOnlyOnce", notification.alert_only_once},
      {"autoCancel", notification.auto_cancel},
      {"largeIcon", notification.large_icon},
      {"smallIcon", notification.small_icon},
      {"activity", activity_class_},
  };
  Save();
}

void DesktopNotifications::Cancel(int id) {
  if (pending_.erase(std::to_string(id)) > 0) Save();
}

void DesktopNotifications::CancelAll() {
  pending_ = support::JsonValue::object();
  Save();
}

void DesktopNotifications::Save() {
  std::string text = support::DumpJson(pending_, 2);
  std::error_code ignored;
  if (text == saved_ && std::filesystem::exists(file_, ignored)) return;
  if (const auto error = support::WriteFileAtomically(file_, text)) {
    engine::Console::LogWarning("Cannot write " + file_.string() + ": " + error.message());
  } else {
    saved_ = std::move(text);
  }
}

}  // namespace duovex::platform
