/*
 * Converts a server's date and time to Unix seconds by splitting off the fraction and the zone,
 * parsing the rest and then applying the zone's offset.
 */
#include "consent/rest/server_time.h"

#include <re2/re2.h>

#include "support/date_time.h"

namespace duovex::consent {

// An offset east of UTC is subtracted: "2024-05-01T10:00:00.5+02:00" is read as 10:00:00 less 7200
// seconds, which is 08:00 UTC. Text that cannot be parsed gives nullopt.
std::optional<std::int64_t> ParseServerTime(const std::string& text) {
  static const RE2 kPattern(R"((.+:\d\d)(?:\.\d+)?(?:Z|([+-])(\d\d):?(\d\d)))");
  std::string reading, sign, hours, minutes;
  // Without a zone the pattern fails and the groups stay empty, so only a fraction is cut off and
  // the offset is zero.
  if (!RE2::FullMatch(text, kPattern, &reading, &sign, &hours, &minutes)) {
    reading = text.substr(0, text.find('.'));
  }
  const auto time = support::DateTime::Parse(reading);
  if (!time) return std::nullopt;
  const int offset = sign.empty() ? 0 : std::stoi(hours) * 3600 + std::stoi(minutes) * 60;
  return time->UnixSeconds() + (sign == "-" ? offset : -offset);
}

}  // namespace duovex::consent
