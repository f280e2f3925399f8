#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "support/date_time.h"
#include "support/enum_names.h"
#include "support/numbers.h"

namespace duovex::support {

// A value as log lines and stored texts show it: "True" and "False", an enum member's name, "" for
// null, and `ToString()` for a class that has one.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::integral<T>) {
    return std::to_string(value);
  } else if constexpr (std::same_as<T, float>) {
    return FormatFloat(value);
  } else if constexpr (std::floating_point<T>) {
    return FormatDouble(value);
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t> ||
                       std::same_as<T, std::monostate>) {
    return "";
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::derived_from<T, std::exception>) {
    return value.what();
  } else if constexpr (requires { value.has_value(); }) {
    return value.has_value() ? ToText(*value) : "";
  } else if constexpr (requires { value.valueless_by_exception(); }) {
    return std::visit([](const auto& alternative) { return ToText(alternative); }, value);
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? std::string(value) : "";
  } else {
    return std::string(value);
  }
}

// One argument of Format. Integers and dates keep their value, since a format can apply to them.
class FormatArgument {
 public:
  template <class T>
  explicit FormatArgument(const T& value) {
    if constexpr (std::same_as<T, DateTime>) {
      value_ = value;
    } else if constexpr (std::signed_integral<T> && !std::same_as<T, char>) {
      value_ = static_cast<std::int64_t>(value);
    } else {
      value_ = ToText(value);
    }
  }

  std::string Render(std::string_view format) const;

 private:
  std::variant<std::string, std::int64_t, DateTime> value_;
};

// Nothing when the pattern is malformed or names an argument that is missing.
std::optional<std::string> TryFormat(std::string_view pattern,
                                     std::span<const FormatArgument> arguments);

// Fills in "{0}", "{1:X4}", "{2:D2}" and "{3:yyyy-MM-dd}"; "{{" and "}}" are braces. A pattern that
// does not fit its arguments is returned as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
  auto text = TryFormat(pattern, {arguments.begin(), arguments.size()});
  return text ? std::move(*text) : std::string(pattern);
}

}  // namespace duovex::support
