/*
 * Converts between calendar fields, Unix counts and text through one count of milliseconds on the
 * clock's own time. Dates and times of day come from splitting that count at midnight, and
 * instants from taking the offset off it. Parsing checks the fields before building from them, and
 * formatting consumes its pattern one field at a time.
 */
#include "support/date_time.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "support/text.h"

namespace duovex::support {
namespace {

namespace chrono = std::chrono;

// The first and last second of years 1 to 9999.
constexpr std::int64_t kEarliestSecond = -62'135'596'800;
constexpr std::int64_t kLatestSecond = 253'402'300'799;

chrono::year_month_day MakeDate(int year, int month, int day) {
  return chrono::year(year) / month / day;
}

std::string FormatOffset(chrono::seconds offset) {
  // The sign is written apart from the digits, so -12600 seconds becomes 210 minutes and then
  // -03:30.
  const auto minutes = std::abs(offset.count()) / 60;
  return fmt::format("{}{:02}:{:02}", offset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

// The value of the field that `pattern` begins with, and the length of the field's name.
std::pair<std::string, std::size_t> FormatField(const DateTime& time, std::string_view pattern) {
  const chrono::hh_mm_ss clock(time.TimeOfDay());
  // A name's length is also the width its value is padded to: 7 milliseconds under fff give 007.
  const std::pair<std::string_view, std::int64_t> fields[] = {{"yyyy", time.Year()},
                                                              {"MM", time.Month()},
                                                              {"dd", time.Day()},
                                                              {"HH", clock.hours().count()},
                                                              {"mm", clock.minutes().count()},
                                                              {"ss", clock.seconds().count()},
                                                              {"fff", clock.subseconds().count()}};
  for (const auto& [name, value] : fields) {
    if (pattern.starts_with(name)) return {fmt::format("{:0{}}", value, name.size()), name.size()};
  }
  if (pattern.starts_with("zzz")) return {FormatOffset(time.UtcOffset()), 3};
  // A quote with no partner falls through and is copied like other plain characters. The pattern
  // must not be empty here, which ToString's loop ensures.
  if (const auto end = pattern.find('\'', 1); pattern[0] == '\'' && end != pattern.npos) {
    return {std::string(pattern.substr(1, end - 1)), end + 1};
  }
  return {std::string(1, pattern[0]), 1};
}

}  // namespace

DateTime::DateTime() : reading_(chrono::seconds(kEarliestSecond)) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  const auto midnight = chrono::sys_days(MakeDate(year, month, day)).time_since_epoch();
  // The time is added as durations with no range check, so hour 25 would run into the next day.
  return {midnight + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second), {}};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  return {Duration(std::clamp(milliseconds, kEarliestSecond * 1000, kLatestSecond * 1000)), {}};
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Clamping before the multiplication keeps it from overflowing.
  return FromUnixMilliseconds(std::clamp(seconds, kEarliestSecond, kLatestSecond) * 1000);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::string trimmed(Trim(text));
  const char* rest = trimmed.c_str();
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
  // sscanf does not count %n, so a full match gives 3. For 2024-05-06 the first form stops after
  // reading 20 as the month, and the second overwrites that.
  if (std::sscanf(rest, "%2d/%2d/%4d%n", &month, &day, &year, &used) != 3 &&
      std::sscanf(rest, "%4d-%2d-%2d%n", &year, &month, &day, &used) != 3) {
    return std::nullopt;
  }
  rest += used;
  // On a partial match rest stays at the end of the date, so the check for the end of the text
  // refuses 2024-05-06 10:20.
  if (std::sscanf(rest, "%*1[ T]%2d:%2d:%2d%n", &hour, &minute, &second, &used) == 3) rest += used;

  // Year 0 is valid to chrono and %d accepts a minus sign, hence the lower bounds. ok() refuses
  // days such as 30 February.
  const bool valid = *rest == '\0' && year >= 1 && MakeDate(year, month, day).ok() && hour >= 0 &&
                     hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
  if (!valid) return std::nullopt;
  return FromParts(year, month, day, hour, minute, second);
}

chrono::year_month_day DateTime::Calendar() const {
  // Rounds down, not towards zero, so one millisecond before 1970 falls on 31 December 1969 and
  // TimeOfDay is never negative.
  return chrono::sys_days(chrono::floor<chrono::days>(reading_));
}

int DateTime::Year() const { return static_cast<int>(Calendar().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }

DateTime::Duration DateTime::TimeOfDay() const {
  return reading_ - chrono::floor<chrono::days>(reading_);
}

std::int64_t DateTime::UnixSeconds() const {
  return chrono::floor<chrono::seconds>(reading_ - offset_).count();
}

DateTime DateTime::ToLocal() const {
  const std::time_t instant = UnixSeconds();
  std::tm local{};
  localtime_r(&instant, &local);
  const chrono::seconds offset(local.tm_gmtoff);
  // The old offset comes off before the new one goes on, so a reading that is already local is not
  // shifted twice.
  return {reading_ - offset_ + offset, offset};
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const auto [value, length] = FormatField(*this, pattern);
    text += value;
    pattern.remove_prefix(length);
  }
  return text;
}

}  // namespace duovex::support
