#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers and booleans to and from text, whatever the C locale is.
namespace duovex::support {

// At most 15 significant digits for a double and 7 for a float: "0.1", "1E+15", "1.5E-07", "NaN",
// "Infinity", "-Infinity". A double whose 15 digits would pass the largest takes the fewest digits
// that read back: "1.7976931348623157E+308".
std::string FormatDouble(double value);
std::string FormatFloat(float value);

// Each allows blanks around the text and a leading sign, and gives nothing for any other stray
// character or a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

// Rounds to the nearest integer; a half goes to the even one.
int RoundToInt(double value);

}  // namespace duovex::support
