#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace duovex::support {

// A calendar date and time of day, to the millisecond, from year 1 on. It is a clock's reading:
// UTC or local, with the zone's offset remembered. Comparing and subtracting use the reading alone.
// The present time comes from engine::Time.
class DateTime {
 public:
  using Duration = std::chrono::milliseconds;

  // 1 January of year 1, the earliest date.
  DateTime();

  // The reading as given, with no offset.
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);
  // UTC.
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static DateTime FromUnixSeconds(std::int64_t seconds);

  // Reads "MM/dd/yyyy" or "yyyy-MM-dd", each with an optional " HH:mm:ss" or "THH:mm:ss".
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const;
  int Month() const;
  int Day() const;
  Duration TimeOfDay() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  std::chrono::seconds UtcOffset() const { return offset_; }

  // The same instant on the device's clock, or in UTC.
  DateTime ToLocal() const;
  DateTime ToUtc() const { return {reading_ - offset_, {}}; }

  // The instant, with the offset taken off.
  std::int64_t UnixMilliseconds() const { return (reading_ - offset_).count(); }
  std::int64_t UnixSeconds() const;

  // Understands yyyy, MM, dd, HH, mm, ss, fff, zzz and 'quoted' text.
  std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
  std::string ToShortDateString() const { return ToString("MM/dd/yyyy"); }

  DateTime operator+(Duration duration) const { return {reading_ + duration, offset_}; }
  DateTime operator-(Duration duration) const { return {reading_ - duration, offset_}; }
  Duration operator-(const DateTime& other) const { return reading_ - other.reading_; }
  bool operator==(const DateTime& other) const { return reading_ == other.reading_; }
  auto operator<=>(const DateTime& other) const { return reading_ <=> other.reading_; }

 private:
  DateTime(Duration reading, std::chrono::seconds offset) : reading_(reading), offset_(offset) {}

  std::chrono::year_month_day Calendar() const;

  Duration reading_;  // Since 1970-01-01 00:00 on the same clock.
  std::chrono::seconds offset_{};
};

}  // namespace duovex::support
