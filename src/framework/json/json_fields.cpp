/*
 * Looks up members by name and converts JSON scalars for the templates of json_fields.h. Each
 * reader tries the matching JSON kinds first, then a text that parses, and ends in ThrowMismatch
 * when neither fits.
 */
#include "framework/json/json_fields.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "support/numbers.h"
#include "support/text.h"

namespace duovex::framework {

using support::JsonValue;

// An exact match wins at once. Otherwise the last key met that differs only in case is used. The
// pointer leads into the source object, which must outlive its use.
const JsonValue* JsonFields::Find(std::string_view name) const {
  const JsonValue* other_case = nullptr;
  for (auto member = source_->begin(); member != source_->end(); ++member) {
    if (member.key() == name) return &*member;
    if (support::EqualsIgnoreCase(member.key(), name)) other_case = &*member;
  }
  return other_case;
}

namespace json_detail {
namespace {

template <class T>
T ParseText(const JsonValue& json, std::optional<T> (*parse)(std::string_view),
            std::string_view wanted) {
  if (json.is_string()) {
    if (const auto value = parse(json.get_ref<const std::string&>())) return *value;
  }
  ThrowMismatch(json, wanted);
}

}  // namespace

void ThrowMismatch(const JsonValue& json, std::string_view wanted) {
  throw JsonException(fmt::format("Cannot read a JSON {} as {}.", json.type_name(), wanted));
}

bool ReadBool(const JsonValue& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Any number but zero is true, so 0.5 is too.
  if (json.is_number()) return json.get<double>() != 0;
  return ParseText(json, support::ParseBool, "a boolean");
}

std::int64_t ReadInteger(const JsonValue& json) {
  if (json.is_number_float()) {
    const double number = json.get<double>();
    // The bound keeps the cast within range, since 2^63 itself would overflow. 3.0 gives 3, while
    // 3.5 falls through and throws.
    if (std::abs(number) < 0x1p63 && number == std::trunc(number)) {
      return static_cast<std::int64_t>(number);
    }
  } else if (json.is_number_unsigned()) {
    if (std::in_range<std::int64_t>(json.get<std::uint64_t>())) return json.get<std::int64_t>();
  } else if (json.is_number()) {
    return json.get<std::int64_t>();
  }
  return ParseText(json, support::ParseLong, "an integer");
}

double ReadDouble(const JsonValue& json) {
  return json.is_number() ? json.get<double>() : ParseText(json, support::ParseDouble, "a number");
}

std::string ReadText(const JsonValue& json) {
  // Objects and arrays are refused; other non-strings give their JSON text, so 12 becomes "12".
  if (json.is_structured()) ThrowMismatch(json, "a text");
  return json.is_string() ? json.get<std::string>() : support::DumpJson(json);
}

double Widen(float value) { return support::ParseDouble(fmt::to_string(value)).value_or(value); }

}  // namespace json_detail
}  // namespace duovex::framework
