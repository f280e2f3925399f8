/*
 * Checks the reminders that are scheduled when the player leaves and cancelled when the player
 * returns or the app starts again. BootReminders boots the provider over the desktop plugin, which
 * keeps its list in reminders.json, and Pending reads that file back. Leaving is played as
 * minimizing, quitting or being killed in the background, and the harness clock decides which
 * reminders are still to come.
 */
#include <algorithm>
#include <chrono>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "platform/notifications/desktop_notifications.h"
#include "services/notifications/notification_provider.h"
#include "support/files.h"
#include "tests/support/disk_calls.h"
#include "tests/support/fakes/fake_high_score.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using namespace contracts;

class NotificationsTest : public test::ServiceFixture {
 protected:
  INotification& BootReminders() {
    // A process that starts reads what the last one wrote, which had finished writing by then.
    if (plugin_) plugin_->Flush();
    Boot<IHighScore, test::FakeHighScore>().high_score = 1520;
    plugin_ = std::make_shared<platform::DesktopNotifications>(harness.DataFolder());
    return Boot<INotification, NotificationProvider>(plugin_);
  }

  // Waits for the plugin's writes before it reads. A file that does not exist counts as an empty
  // list.
  support::JsonValue Pending() {
    if (plugin_) plugin_->Flush();
    return *support::ParseJson(
        support::ReadFile(harness.DataFolder() / "reminders.json").value_or("{}"));
  }

 private:
  // Kept by the fixture as well as by the provider, so that its writes can still be waited for
  // after a restart has ended the services.
  std::shared_ptr<platform::DesktopNotifications> plugin_;
};

TEST_F(NotificationsTest, LeavingSchedulesBothAndReturningCancelsThoseStillToCome) {
  BootReminders();
  harness.Minimize();
  auto pending = Pending();
  EXPECT_EQ(pending["1"]["body"], "Duovex is waiting for you!");
  EXPECT_EQ(pending["1"]["fireAt"], engine::Time::UnixSeconds() + 86400);
  EXPECT_EQ(pending["7"]["body"], "Try to beat your score! 1520");
  EXPECT_EQ(pending["7"]["fireAt"], engine::Time::UnixSeconds() + 7 * 86400);

  // Two days on, the reminder for day 1 is already due and stays in the list, while the one for
  // day 7 is still to come and is cancelled.
  harness.Clock().Advance(2 * 86400);
  harness.Restore();
  EXPECT_TRUE(Pending().contains("1"));
  EXPECT_FALSE(Pending().contains("7"));
}

TEST_F(NotificationsTest, TheNextStartCancelsWhatQuitScheduled) {
  BootReminders();
  // Quitting schedules both reminders without a minimize before it.
  Restart();
  EXPECT_EQ(Pending().size(), 2u);
  BootReminders();
  EXPECT_EQ(Pending().size(), 0u);
}

TEST_F(NotificationsTest, AStartAfterAKillInTheBackgroundCancelsWhatThatPauseScheduled) {
  BootReminders();
  harness.Minimize();
  ASSERT_EQ(Pending().size(), 2u);
  KillAndRestart();
  // One minute before the first reminder is due, so both still lie ahead and both must be
  // cancelled.
  harness.Clock().Advance(86400 - 60);
  BootReminders();
  EXPECT_EQ(Pending(), support::JsonValue::object());
}

// What a start cancels is written beside the frame; what leaving schedules, before it goes on.
TEST_F(NotificationsTest, OnlyLeavingWaitsForTheDisk) {
  using namespace std::chrono_literals;
  BootReminders();
  Restart();
  ASSERT_EQ(Pending().size(), 2u);
  const test::DiskCalls disk(harness.DataFolder(), 30ms);
  BootReminders();
  // The boot has a cancellation to write, but its own thread must not spend the time of a slow
  // sync on it.
  EXPECT_LT(disk.OwnThreadSyncTime(), 30ms);
  EXPECT_EQ(Pending().size(), 0u);
  harness.Minimize();
  // Read directly and not through Pending, whose flush would wait for a late write and so hide it.
  const auto written =
      support::ParseJson(support::ReadFile(harness.DataFolder() / "reminders.json").value_or(""));
  EXPECT_EQ(written.value_or(nullptr).size(), 2u);
}

TEST_F(NotificationsTest, LeavingWritesTheListOnce) {
  BootReminders();
  const test::DiskCalls disk(harness.DataFolder());
  harness.Minimize();
  // Two reminders are scheduled but the list is replaced once: it is written to a temporary file,
  // which is then renamed over the old one.
  EXPECT_EQ(std::ranges::count(disk.Calls(), "rename reminders.json.tmp reminders.json"), 1)
      << testing::PrintToString(disk.Calls());
}

TEST_F(NotificationsTest, AStartWithNothingPendingWritesNothing) {
  BootReminders();
  // A kill and not a quit, since a quit would schedule reminders and leave something to cancel.
  KillAndRestart();
  const test::DiskCalls disk(harness.DataFolder());
  BootReminders();
  EXPECT_EQ(Pending().size(), 0u);
  EXPECT_TRUE(disk.Calls().empty()) << testing::PrintToString(disk.Calls());
}

TEST_F(NotificationsTest, NothingIsScheduledWhileDisabled) {
  auto& reminders = BootReminders();
  harness.Minimize();
  // Disabling also cancels the two reminders that the minimize has just scheduled, and the quit
  // that follows adds none.
  reminders.SetEnabled(false);
  Restart();
  EXPECT_EQ(Pending().size(), 0u);
  // The default of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(store.GetLong("n_day7timestamp", -1), 0);

  // The setting outlives the restart, so leaving this run schedules nothing either.
  EXPECT_FALSE(BootReminders().IsEnabled());
  harness.Minimize();
  EXPECT_EQ(Pending().size(), 0u);
}

}  // namespace
}  // namespace duovex::services
