/*
 * Schedules the reminders when the game is paused or quit and cancels them when it resumes. Start
 * clears what an earlier run left and begins to listen for pauses. OnPause and Destroy both go
 * through ScheduleAll and CancelAll, which share the reminders' timestamps: they tell what is
 * still pending. The enabled flag is read when scheduling, so a change counts from the next pause
 * or quit.
 */
#include "services/notifications/notification_provider.h"

#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "framework/scene/scene_attachment.h"

namespace duovex::services {
namespace {

using contracts::GameServices;

constexpr char kEnabledKey[] = "notifications_enabled";

}  // namespace

NotificationProvider::NotificationProvider(std::shared_ptr<platform::ILocalNotifications> plugin)
    : AbstractService("KelvraGames.Framework.Services.Notifications.NotificationProvider"),
      plugin_(std::move(plugin)) {}

void NotificationProvider::Start() {
  auto& db = GameServices::GetDB();
  is_enabled_ = db.GetBool(kEnabledKey, true);
  engine::Console::Log(std::string("[NotificationProvider]: Notification Enabled Status: ") +
                       (is_enabled_ ? "ENABLED" : "DISABLED"));
  // A run killed in the background stored nothing of what its last pause scheduled, so each of
  // ours goes, whatever the stored times say. The next pause or quit schedules them again.
  for (Reminder* reminder : {&day1_, &day7_}) {
    // Cancelled directly, since the timestamps of a new object are 0 and CancelAll would pass over
    // both.
    plugin_->Cancel(reminder->id);
    reminder->timestamp = 0;
  }
  pause_listener_ =
      framework::GameSceneAttachment::AddPauseListener([this](bool paused) { OnPause(paused); });
}

void NotificationProvider::Destroy() {
  pause_listener_.Disconnect();
  // After the player's data is deleted, nothing more is scheduled and no timestamps are written
  // back to the store.
  if (!keeps_reminders_) return;
  // A pause may have scheduled the reminders already. They are cancelled and made anew so that
  // their delays count from the quit.
  CancelAll();
  if (is_enabled_) ScheduleAll();

  auto& db = GameServices::GetDB();
  for (const Reminder* reminder : {&day1_, &day7_})
    db.SetLong(reminder->timestamp_key, reminder->timestamp);
  db.PersistData();
}

void NotificationProvider::SetEnabled(bool enabled) {
  if (enabled == is_enabled_) return;
  is_enabled_ = enabled;
  GameServices::GetDB().SetBool(kEnabledKey, enabled, /*flush=*/true);
}

void NotificationProvider::OnPlayerDataDeleted() {
  keeps_reminders_ = false;
  pause_listener_.Disconnect();
}

void NotificationProvider::OnPause(bool paused) {
  if (paused && is_enabled_) {
    ScheduleAll();
  } else {
    // Also reached by a pause while notifications are disabled, which removes any reminder still
    // pending.
    CancelAll();
  }
}

void NotificationProvider::ScheduleAll() {
  Schedule(day1_, "Duovex is waiting for you!");
  // The score is read at each scheduling, so the text shows the record as the player leaves.
  Schedule(day7_, "Try to beat your score! " +
                      std::to_string(GameServices::GetHighScore().GetHighScore()));
}

void NotificationProvider::Schedule(Reminder& reminder, const std::string& body) {
  // The plugin takes a delay, while CancelAll needs the absolute time. A one-day reminder made at
  // 1000 gets 1000 + 86400 = 87400.
  reminder.timestamp = engine::Time::UnixSeconds() + reminder.delay.count();
  plugin_->SetActivityClass(engine::Runtime::Identifier() + ".MainActivity");
  plugin_->Schedule({.id = reminder.id,
                     .title = "Duovex!",
                     .body = body,
                     .delay = reminder.delay,
                     .defaults = platform::LocalNotification::kAllDefaults,
                     .alert_only_once = true,
                     .auto_cancel = true,
                     .large_icon = "ic_launcher",
                     .small_icon = "ic_notification"});
}

void NotificationProvider::CancelAll() {
  for (Reminder* reminder : {&day1_, &day7_}) {
    // Passes over a reminder that is already due, and one cancelled before, whose timestamp is 0.
    // With a timestamp of 87400, it is cancelled at 5000 but left alone at 90000.
    if (engine::Time::UnixSeconds() >= reminder->timestamp) continue;
    plugin_->Cancel(reminder->id);
    reminder->timestamp = 0;
  }
}

}  // namespace duovex::services
