/*
 * Keeps the pending notifications as one JSON object keyed by id, and saves it whole after a
 * change. Construction reads the file, sets a damaged one aside and takes over the entries still
 * to come. Schedule, Cancel and CancelAll then edit the object in memory and call Save, which
 * passes its text to the background writer. Failed writes come to light only when a later call
 * collects the writer's results.
 */
#include "platform/notifications/desktop_notifications.h"

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "support/files.h"
#include "support/writer_threads.h"

namespace duovex::platform {
namespace {

// A list that is no JSON object is damaged.
engine::DataFile ReadList(const std::filesystem::path& file) {
  engine::DataFile read = engine::ReadDataFile(file, DesktopNotifications::kLargestFile);
  if (!read.text) return read;
  const auto stored = support::ParseJson(*read.text);
  if (!stored || !stored->is_object()) engine::SetAsideDamaged(file, read);
  return read;
}

}  // namespace

// Delegates so that one read serves the writable flag, the writer's starting text and the parsed
// list.
DesktopNotifications::DesktopNotifications(const std::filesystem::path& data_folder)
    : DesktopNotifications(data_folder / kFileName, ReadList(data_folder / kFileName)) {}

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const engine::DataFile& read)
    : file_(std::move(file)), left_alone_(!read.writable), writer_(file_, read.text) {
  const auto stored = support::ParseJson(read.text.value_or(""));
  if (!stored || !stored->is_object()) return;
  // Those whose time has come would have been shown by now.
  for (const auto& [id, entry] : stored->items()) {
    // At time 1000 an entry for 1000 is dropped and one for 1001 is kept. The dropped ones stay in
    // the file until the next save.
    if (entry.contains("fireAt") && entry["fireAt"] > engine::Time::UnixSeconds())
      pending_[id] = entry;
  }
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
  // The time is stored as a point, not a delay, so that a later start can compare it with the
  // clock: 60 seconds asked for at 1000 gives 1060. The activity class is copied too, so setting
  // another one leaves this entry as it is.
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

bool DesktopNotifications::Flush() {
  // The wait comes first, so that the results collected next include the write just finished.
  const std::error_code error = writer_.Wait();
  LogFailures();
  return !error;
}

void DesktopNotifications::Save() {
  if (left_alone_) return;
  // The text is made here and owned by the callback, so later edits of the list cannot reach the
  // writer's thread.
  writer_.Write([text = support::DumpJson(pending_, 2)] { return text; });
  // A pause or the quit waits for every file at its end.
  if (engine::Runtime::IsPaused() && !support::WriteHold::Active()) {
    Flush();
    return;
  }
  LogFailures();
}

void DesktopNotifications::LogFailures() {
  for (const std::error_code& error : writer_.TakeResults()) {
    if (error)
      engine::Console::LogWarning("Cannot write " + file_.string() + ": " + error.message());
  }
}

}  // namespace duovex::platform
