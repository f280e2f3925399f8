#pragma once

#include "platform/notifications/local_notifications.h"

namespace duovex::app {

// Deletes from the device what the app keeps about the player, once the maker's server has deleted
// its records too: the services forget the player and write nothing more in this run, the pending
// reminders are cancelled, and the data folder is emptied of everything but what stands for the
// phone or for a server, the removals made durable. Says whether all of it held; when not, another
// call does all of it again. Main thread only.
[[nodiscard]] bool DeletePlayerData(platform::ILocalNotifications& notifications);

}  // namespace duovex::app
