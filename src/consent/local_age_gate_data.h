#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/date_time.h"

namespace duovex::consent {

// The age entry that the player made on this device.
struct LocalAgeGateData {
  std::optional<std::string> age;
  std::int64_t entry_utc_date_timestamp = 0;
  std::optional<std::string> country_code;

  support::DateTime EntryUtcDate() const {
    return support::DateTime::FromUnixSeconds(entry_utc_date_timestamp);
  }
  std::string EntryLocalDateRfc3339Format() const {
    return EntryUtcDate().ToLocal().ToString("yyyy-MM-dd'T'HH:mm:ss.fffzzz");
  }
};

}  // namespace duovex::consent
