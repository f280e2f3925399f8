#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/data_file.h"
#include "platform/notifications/local_notifications.h"
#include "support/background_file_writer.h"
#include "support/json.h"

namespace duovex::platform {

// The stand-in: it lists the pending notifications by id in "reminders.json" and never shows one.
// The list goes to the disk on a thread of its own, so that a change costs the frame no synced
// write; while the app is paused a change waits for the disk, as a kill may follow, or in the pause
// or the quit itself, leaves the wait to their end. Only the main thread calls.
class DesktopNotifications : public ILocalNotifications {
 public:
  static constexpr char kFileName[] = "reminders.json";
  static constexpr std::uintmax_t kLargestFile = 1 << 20;

  explicit DesktopNotifications(const std::filesystem::path& data_folder);

  void SetActivityClass(const std::string& class_name) override { activity_class_ = class_name; }
  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;

  // Waits until the file holds every change, and says whether it does.
  bool Flush() override;
  std::shared_future<std::error_code> Written() override { return writer_.Written(); }

 private:
  DesktopNotifications(std::filesystem::path file, const engine::DataFile& read);

  // Hands the pending list over; the writer skips a list that the file holds already, so a start
  // that cancels nothing costs no write.
  void Save();
  void LogFailures();

  std::filesystem::path file_;
  // Set when the file is there but cannot be read: the list then lasts only this session.
  bool left_alone_;
  std::string activity_class_;
  support::JsonValue pending_ = support::JsonValue::object();
  // Last, so that it writes the final list before anything else goes.
  support::BackgroundFileWriter writer_;
};

}  // namespace duovex::platform
