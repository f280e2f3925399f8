#include "support/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "support/text.h"

namespace duovex::support {
namespace {

std::string FormatGeneral(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  return fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> ParseDigits(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
  using Limits = std::numeric_limits<Real>;
  text = Trim(text);
  if (text == "NaN") return Limits::quiet_NaN();
  if (text == "Infinity") return Limits::infinity();
  if (text == "-Infinity") return -Limits::infinity();
  const auto value = ParseDigits<Real>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

// Next to the largest double, 15 digits round past it and would read as out of range; 17 always
// read back.
std::string FormatDouble(double value) {
  std::string text = FormatGeneral(value, 15);
  for (int digits = 16; digits <= 17 && !ParseDouble(text); ++digits)
    text = FormatGeneral(value, digits);
  return text;
}
std::string FormatFloat(float value) { return FormatGeneral(value, 7); }

std::optional<int> ParseInt(std::string_view text) { return ParseDigits<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) {
  return ParseDigits<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

}  // namespace duovex::support
