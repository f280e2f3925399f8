#pragma once

#include <functional>
#include <memory>

#include "consent/player_deletion.h"
#include "platform/notifications/local_notifications.h"

// Deleting what the app keeps about the player: what the device does for the deletion that the
// consent service and the start share. Main thread only.
namespace duovex::app {

// The one deletion of the player's data of this run, made on first use.
std::shared_ptr<consent::PlayerDeletion> PlayerDeletion(
    platform::ILocalNotifications& notifications);

// For the start, before any service or request: see consent::PlayerDeletion::Settle.
void SettleOwedDeletion(platform::ILocalNotifications& notifications, std::function<void()> then);
// The wipe that is owed, at the quit, with the services already gone; nothing is written after it.
void FinishOwedDeletionAtQuit(platform::ILocalNotifications& notifications);

}  // namespace duovex::app
