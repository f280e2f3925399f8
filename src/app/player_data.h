#pragma once

#include <functional>

#include "platform/notifications/local_notifications.h"
#include "support/json.h"

// Deleting what the app keeps about the player. A deletion is marked in the data folder before its
// request goes out, with the request itself; the mark notes when the server has confirmed it, and
// goes once the wipe that it owes has held, or the server refused. While the server has not
// answered, nothing else goes out. Main thread only; the disk's waits are on other threads, and
// each `done` comes in a later frame.
namespace duovex::app {

using Done = std::function<void(bool held)>;

// Marks the deletion of the player whom `request` names; says whether the mark will outlast a
// power cut.
void OweDeletion(const support::JsonValue& request, Done done);
void CancelDeletion();

// Once the maker's server has deleted its records too: marks that, the services forget the player,
// the pending reminders are cancelled, and the data folder is emptied of everything but what stands
// for the phone or for a server, the removals made durable. From then on nothing else is written
// into the folder in this run. Says whether all of it held; when not, the quit and the next start
// do it again.
void DeletePlayerData(platform::ILocalNotifications& notifications, Done done);

// For the start, before any service or request: asks the server again for a deletion that it has
// not answered, and wipes what an earlier run owed, so that the run begins as a first one. Then
// `then`, at once when nothing is owed.
void SettleOwedDeletion(platform::ILocalNotifications& notifications, std::function<void()> then);
// The wipe that is owed, at the quit, with the services already gone; nothing is written after it.
void FinishOwedDeletionAtQuit(platform::ILocalNotifications& notifications);

}  // namespace duovex::app
