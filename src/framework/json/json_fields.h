#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/errors/exceptions.h"
#include "support/enum_names.h"
#include "support/json.h"

// Records to and from JSON. A record lists its members once, for both directions:
//
//   struct Offer {
//     int price = 0;
//     std::optional<std::string> title;
//     void Describe(JsonFields& fields) { fields("price", price)("title", title); }
//   };
//
// A member may be a bool, number, enum, string, JsonValue or record, an optional, vector or
// string-keyed map of those, or any type with nlohmann's to_json and from_json.
//
// Writing gives every member: enums as numbers, empty optionals as null. Reading is lenient:
// unknown members are ignored, a missing one keeps its preset (as does a null that the member
// cannot hold), names match in any case, and scalars convert ("12" reads as a number, 12 as a
// text). What cannot be made to fit throws JsonException.
namespace duovex::framework {

template <class T>
support::JsonValue ToJsonValue(const T& value);
template <class T>
void FromJsonValue(const support::JsonValue& json, T& value);

class JsonFields {
 public:
  static JsonFields Writing(support::JsonValue& object) { return {nullptr, &object}; }
  static JsonFields Reading(const support::JsonValue& object) { return {&object, nullptr}; }

  bool IsReading() const { return source_ != nullptr; }

  template <class T>
  JsonFields& operator()(std::string_view name, T& member) {
    if (target_) {
      (*target_)[std::string(name)] = ToJsonValue(member);
    } else if (const support::JsonValue* json = Find(name)) {
      FromJsonValue(*json, member);
    }
    return *this;
  }

  // For a member that is left out, rather than written as null, when it is empty.
  template <class T>
  JsonFields& OmitNull(std::string_view name, std::optional<T>& member) {
    return IsReading() || member ? (*this)(name, member) : *this;
  }

 private:
  JsonFields(const support::JsonValue* source, support::JsonValue* target)
      : source_(source), target_(target) {}

  const support::JsonValue* Find(std::string_view name) const;

  const support::JsonValue* source_;
  support::JsonValue* target_;
};

namespace json_detail {

template <class T>
concept Record = requires(T& record, JsonFields& fields) {
  record.Describe(fields);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = std::same_as<typename T::key_type, std::string> && requires {
  typename T::mapped_type;
};
template <class T>
concept List = requires(T& list, typename T::value_type item) {
  list.push_back(std::move(item));
};

[[noreturn]] void ThrowMismatch(const support::JsonValue& json, std::string_view wanted);
bool ReadBool(const support::JsonValue& json);
std::int64_t ReadInteger(const support::JsonValue& json);
double ReadDouble(const support::JsonValue& json);
std::string ReadText(const support::JsonValue& json);
// The double with the same shortest digits, so that 0.1f is written as 0.1.
double Widen(float value);

template <class Enum>
Enum ReadEnum(const support::JsonValue& json) {
  if constexpr (support::NamedEnum<Enum>) {
    if (json.is_string()) {
      if (const auto member = support::ParseEnum<Enum>(json.get<std::string>())) return *member;
    }
  }
  std::underlying_type_t<Enum> number{};
  FromJsonValue(json, number);
  return static_cast<Enum>(number);
}

}  // namespace json_detail

template <class T>
support::JsonValue ToJsonValue(const T& value) {
  if constexpr (std::same_as<T, support::JsonValue> || std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::same_as<T, float>) {
    return json_detail::Widen(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (json_detail::Record<T>) {
    auto object = support::JsonValue::object();
    auto fields = JsonFields::Writing(object);
    const_cast<T&>(value).Describe(fields);  // Writing only reads the members.
    return object;
  } else if constexpr (json_detail::Optional<T>) {
    return value ? ToJsonValue(*value) : support::JsonValue();
  } else if constexpr (json_detail::Map<T>) {
    auto object = support::JsonValue::object();
    for (const auto& [key, item] : value) object[key] = ToJsonValue(item);
    return object;
  } else if constexpr (json_detail::List<T>) {
    auto array = support::JsonValue::array();
    for (const typename T::value_type& item : value) array.push_back(ToJsonValue(item));
    return array;
  } else {
    return support::JsonValue(value);
  }
}

template <class T>
void FromJsonValue(const support::JsonValue& json, T& value) {
  if constexpr (std::same_as<T, support::JsonValue>) {
    value = json;
  } else if constexpr (json_detail::Optional<T>) {
    if (json.is_null()) return value.reset();
    FromJsonValue(json, value ? *value : value.emplace());
  } else if (json.is_null()) {
    return;
  } else if constexpr (std::same_as<T, bool>) {
    value = json_detail::ReadBool(json);
  } else if constexpr (std::integral<T>) {
    const std::int64_t number = json_detail::ReadInteger(json);
    if (!std::in_range<T>(number)) json_detail::ThrowMismatch(json, "an integer of that size");
    value = static_cast<T>(number);
  } else if constexpr (std::floating_point<T>) {
    value = static_cast<T>(json_detail::ReadDouble(json));
  } else if constexpr (std::same_as<T, std::string>) {
    value = json_detail::ReadText(json);
  } else if constexpr (std::is_enum_v<T>) {
    value = json_detail::ReadEnum<T>(json);
  } else if constexpr (json_detail::Record<T>) {
    if (!json.is_object()) json_detail::ThrowMismatch(json, "an object");
    auto fields = JsonFields::Reading(json);
    value.Describe(fields);
  } else if constexpr (json_detail::Map<T>) {
    if (!json.is_object()) json_detail::ThrowMismatch(json, "an object");
    value.clear();
    for (const auto& member : json.items()) FromJsonValue(member.value(), value[member.key()]);
  } else if constexpr (json_detail::List<T>) {
    if (!json.is_array()) json_detail::ThrowMismatch(json, "an array");
    value.clear();
    for (const auto& element : json) {
      typename T::value_type item{};
      FromJsonValue(element, item);
      value.push_back(std::move(item));
    }
  } else {
    try {
      json.get_to(value);
    } catch (const support::JsonValue::exception& error) {
      throw JsonException(error.what());
    }
  }
}

}  // namespace duovex::framework
