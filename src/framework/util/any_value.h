#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/errors/exceptions.h"

namespace duovex::framework {

// A value of any copyable type, or null. Whatever kind of text goes in is held as a std::string;
// nothing else is converted, so an int is not read back as a long.
class AnyValue {
 public:
  AnyValue() = default;
  AnyValue(std::nullptr_t) {}

  template <class T>
  requires(!std::same_as<std::decay_t<T>, AnyValue> && !std::same_as<std::decay_t<T>, std::any> &&
           !std::is_null_pointer_v<std::decay_t<T>>) AnyValue(T&& value) {
    if constexpr (std::convertible_to<T, std::string_view>) {
      value_ = std::string(std::forward<T>(value));
    } else {
      value_ = std::forward<T>(value);
    }
  }

  bool IsNull() const { return !value_.has_value(); }

  template <class T>
  bool Is() const {
    return std::any_cast<T>(&value_) != nullptr;
  }

  // Throws InvalidCastException for null and for another type.
  template <class T>
  T As() const {
    if (const T* value = std::any_cast<T>(&value_)) return *value;
    throw InvalidCastException("Specified cast is not valid.");
  }

  // Nothing for null and for another type.
  template <class T>
  std::optional<T> TryAs() const {
    if (const T* value = std::any_cast<T>(&value_)) return *value;
    return std::nullopt;
  }

  // `fallback` for null; another type throws.
  template <class T>
  T ValueOr(T fallback) const {
    return IsNull() ? std::move(fallback) : As<T>();
  }

 private:
  std::any value_;
};

}  // namespace duovex::framework
