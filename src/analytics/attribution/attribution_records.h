#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/persistence/ipersistency_service.h"
#include "framework/json/json.h"
#include "framework/logging/logger.h"

// What attribution keeps in the key-value store, as JSON. Times are Unix seconds.
namespace duovex::analytics {

DUOVEX_ENUM(ZelvoAttributionSystemVersion, Version1 = 1, Version2 = 2);
DUOVEX_ENUM(ZelvoAttributionStatus, NotAttributed = 0, Attributed);

// The install time of players who came before it was recorded: the start of 2016.
inline constexpr std::int64_t kDefaultAttributionTimestamp = 1451606400;

struct ZelvoAppAttributionData {
  void Describe(framework::JsonFields& fields) {
    fields("fit", first_install_timestamp)("systemVersion", attribution_system_version);
  }

  std::int64_t first_install_timestamp = 0;
  ZelvoAttributionSystemVersion attribution_system_version{};
};

struct ZelvoAppAttributionProviderData {
  void Describe(framework::JsonFields& fields) {
    fields("id", attribution_provider_id)("ts", estimated_attribution_timestamp);
    fields("status", attribution_status);
  }

  std::string attribution_provider_id;
  std::int64_t estimated_attribution_timestamp = -1;
  ZelvoAttributionStatus attribution_status = ZelvoAttributionStatus::NotAttributed;
};

// The two providers' records differ only in what they call the conversion value.
template <const char* kConversionValueKey>
struct SkanProviderData : ZelvoAppAttributionProviderData {
  void Describe(framework::JsonFields& fields) {
    ZelvoAppAttributionProviderData::Describe(fields);
    fields("skanStarted", skan_started)("skanTS", skan_start_timestamp);
    fields(kConversionValueKey, current_conversion_value);
  }

  bool skan_started = false;  // The first-install value has been sent.
  std::int64_t skan_start_timestamp = -1;
  int current_conversion_value = -1;
};

inline constexpr char kAdjustValueKey[] = "skanCrrConversionValue";
inline constexpr char kAppleValueKey[] = "crrSkanConversionValue";
using ZelvoAdjustAppAttributionProviderData = SkanProviderData<kAdjustValueKey>;
using ZelvoAppleSKANAppAttributionProviderData = SkanProviderData<kAppleValueKey>;

// Nothing for a text that is empty or unreadable.
template <class Record>
std::optional<Record> ReadRecord(contracts::IPersistencyService& db, std::string_view key) {
  return framework::JsonExtensions::Deserialize<Record>(db.GetString(key));
}

// Flushes. False without a record, and when the store fails.
template <class Record>
bool PersistRecord(contracts::IPersistencyService& db, std::string_view key,
                   const std::optional<Record>& record, const framework::Logger& logger) {
  if (!record) return false;
  try {
    db.SetString(key, framework::Json::Serialize(*record), /*flush=*/true);
    return true;
  } catch (const std::exception& error) {
    logger.Error("Cannot persist app attribution data to disk, exception: {0}", error.what());
    return false;
  }
}

}  // namespace duovex::analytics
