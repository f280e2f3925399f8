#pragma once

#include "platform/notifications/local_notifications.h"

// Deleting what the app keeps about the player. A deletion is noted in the data folder before its
// request goes out, and the note goes only once the wipe it owes has held, or the server refused.
// Main thread only.
namespace duovex::app {

// Writes the note and waits for the disk; says whether it will outlast a power cut.
[[nodiscard]] bool OweDeletion();
void CancelDeletion();

// Once the maker's server has deleted its records too: the services forget the player and write
// nothing more in this run, the pending reminders are cancelled, and the data folder is emptied of
// everything but what stands for the phone or for a server, the removals made durable. Says whether
// all of it held; when not, another call does all of it again.
[[nodiscard]] bool DeletePlayerData(platform::ILocalNotifications& notifications);

// For the start, before any service: wipes what an earlier run owed, so that the run begins as a
// first one. What does not hold stays owed.
void FinishOwedDeletion(platform::ILocalNotifications& notifications);
// The same at the quit, with the services already gone; nothing is written after it.
void FinishOwedDeletionAtQuit(platform::ILocalNotifications& notifications);

}  // namespace duovex::app
