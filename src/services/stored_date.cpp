/*
 * Reads a date kept as text in the store and falls back to a default-constructed one, silently for
 * a missing key and with a warning for unreadable text.
 */
#include "services/stored_date.h"

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "engine/core/console.h"

namespace duovex::services {

support::DateTime ReadStoredDate(const std::string& key) {
  const auto text = contracts::GameServices::GetDB().GetNullableString(key);
  if (!text) return {};
  if (const auto date = support::DateTime::Parse(*text)) return *date;
  engine::Console::LogWarning("Ignoring " + key + ", which is not a date: '" + *text + "'");
  return {};
}

}  // namespace duovex::services
