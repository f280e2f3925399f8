#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_fields.h"

namespace duovex::framework {

// Compact JSON text of a value and back, by the rules of json_fields.h. Failures throw
// JsonException.
class Json {
 public:
  template <class T>
  static std::string Serialize(const T& value) {
    return support::DumpJson(ToJsonValue(value));
  }

  // A blank text and "null" give a default-made T; ask for an optional to tell them apart.
  template <class T>
  static T Deserialize(std::string_view text) {
    T value{};
    FromJsonValue(Parse(text), value);
    return value;
  }

  // A blank text is null.
  static support::JsonValue Parse(std::string_view text);
};

// The same, but a failure is logged and gives nothing.
class JsonExtensions {
 public:
  template <class T>
  static std::optional<std::string> Serialize(const T& value) {
    try {
      return Json::Serialize(value);
    } catch (const std::exception& error) {
      if constexpr (requires { T::kClassName; }) {
        LogSerializeFailure(T::kClassName, error);
      } else {
        LogSerializeFailure("object", error);
      }
      return std::nullopt;
    }
  }

  // A blank text and "null" give nothing too, without a log line.
  template <class T>
  static std::optional<T> Deserialize(std::string_view text) {
    try {
      return Json::Deserialize<std::optional<T>>(text);
    } catch (const std::exception& error) {
      LogDeserializeFailure(text, error);
      return std::nullopt;
    }
  }

 private:
  static void LogSerializeFailure(std::string_view type_name, const std::exception& error);
  static void LogDeserializeFailure(std::string_view text, const std::exception& error);
};

}  // namespace duovex::framework
