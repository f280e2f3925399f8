#pragma once

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/errors/exceptions.h"
#include "framework/util/any_value.h"
#include "support/enum_names.h"
#include "support/text.h"

// Small helpers on maps, arrays, enumerations and texts.
namespace duovex::framework {

struct DictionaryExtensions {
  // `optional` when the key is absent or its value is the type's default.
  template <class Map>
  static auto Get(const Map& map, const typename Map::key_type& key,
                  typename Map::mapped_type optional = {}) -> typename Map::mapped_type {
    const auto entry = std::ranges::find_if(map, [&](const auto& e) { return e.first == key; });
    return entry == map.end() || IsDefault(entry->second) ? optional : entry->second;
  }

 private:
  static bool IsDefault(const AnyValue& value) { return value.IsNull(); }
  // An empty text is a value; only a null one is missing.
  static bool IsDefault(const std::string&) { return false; }
  template <class T>
  static bool IsDefault(const T& value) {
    return value == T();
  }
};

struct ObjectExtensions {
  // The elements that are of type T, in their order.
  template <class T>
  static std::vector<T> As(const std::vector<AnyValue>& values) {
    std::vector<T> result;
    for (const AnyValue& value : values) {
      if (value.Is<T>()) result.push_back(ConvertTo<T>(value));
    }
    return result;
  }

  template <class T>
  static T ConvertTo(const AnyValue& value) {
    if (value.IsNull()) throw NullReferenceException("Can't convert!");
    return value.As<T>();
  }
};

struct ArrayExtensions {
  static void Shuffle(auto& array) {
    std::ranges::shuffle(array, std::mt19937(std::random_device()()));
  }
};

// A class carries attributes, and hands them down, as `static constexpr std::tuple
// kAttributes{...}`.
struct AttributeExtensions {
  // What `select` makes of the first Attribute on Type; a default value when there is none.
  template <class Attribute, class Type, class Selector>
  static auto GetAttributeValue(Selector select) {
    std::optional<std::decay_t<std::invoke_result_t<Selector, const Attribute&>>> value;
    if constexpr (requires { Type::kAttributes; }) {
      const auto consider = [&]<class Candidate>(const Candidate& candidate) {
        if constexpr (std::is_base_of_v<Attribute, Candidate>) {
          if (!value) value = select(candidate);
        }
      };
      std::apply([&](const auto&... all) { (consider(all), ...); }, Type::kAttributes);
    }
    return value.value_or(typename decltype(value)::value_type());
  }
};

struct EnumUtils {
  // Ignores case. An unknown name throws ArgumentException.
  template <support::NamedEnum E>
  static E Parse(std::string_view name) {
    for (const E member : support::EnumValues<E>()) {
      if (support::EqualsIgnoreCase(support::EnumName(member), name)) return member;
    }
    throw ArgumentException("Requested value '" + std::string(name) + "' was not found.");
  }

  template <support::NamedEnum E>
  static std::string ToString(E value, bool to_lower = false) {
    return to_lower ? support::ToLower(support::EnumName(value)) : support::EnumName(value);
  }

  template <support::NamedEnum E>
  static std::optional<std::string> ToString(std::optional<E> value, bool to_lower = false) {
    if (!value) return std::nullopt;
    return ToString(*value, to_lower);
  }
};

struct StringExtensions {
  // ASCII only, and false for an empty text.
  static bool IsAlpha(std::string_view input);
  static bool IsAlphaNumeric(std::string_view input);
  static bool IsAlphaNumericWithUnderscore(std::string_view input);

  static std::string ToBase64(std::string_view input);
  // Base64 in the alphabet of URLs, without padding.
  static std::string Base64ToUrl(std::string_view input);
};

}  // namespace duovex::framework
