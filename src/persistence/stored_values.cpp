#include "persistence/stored_values.h"

#include <cmath>

#include <fmt/format.h>

#include "support/format.h"
#include "support/numbers.h"

namespace duovex::persistence {
namespace {

template <class T>
std::optional<StoredValue> Wrap(const std::optional<T>& value) {
  if (!value) return std::nullopt;
  return StoredValue(*value);
}

}  // namespace

std::string_view TypeName(ValueType type) {
  static constexpr std::string_view kNames[kValueTypeCount] = {
      "System.Int32", "System.Int64", "System.Single", "System.String", "System.Boolean"};
  return kNames[static_cast<std::size_t>(type)];
}

std::string TextForm(const StoredValue& value) {
  const std::string text = support::ToText(value);
  const float* number = std::get_if<float>(&value);
  if (!number || !std::isfinite(*number) || support::ParseFloat(text) == *number) return text;
  return fmt::format("{:.9G}", *number);
}

std::optional<StoredValue> ParseValue(ValueType type, std::string_view text) {
  switch (type) {
    case ValueType::Int:
      return Wrap(support::ParseInt(text));
    case ValueType::Long:
      return Wrap(support::ParseLong(text));
    case ValueType::Float:
      return Wrap(support::ParseFloat(text));
    case ValueType::Bool:
      return Wrap(support::ParseBool(text));
    case ValueType::String:
      break;
  }
  return StoredValue(NullableString(text));
}

StoredValue ReadTyped(contracts::IRDataStore& store, std::string_view key, const StoredValue& def) {
  switch (TypeOf(def)) {
    case ValueType::Int:
      return store.GetInt(key, std::get<int>(def));
    case ValueType::Long:
      return store.GetLong(key, std::get<std::int64_t>(def));
    case ValueType::Float:
      return store.GetFloat(key, std::get<float>(def));
    case ValueType::Bool:
      return store.GetBool(key, std::get<bool>(def));
    case ValueType::String:
      break;
  }
  return store.GetNullableString(key, std::get<NullableString>(def));
}

void WriteTyped(contracts::IWDataStore& store, std::string_view key, const StoredValue& value,
                bool flush) {
  switch (TypeOf(value)) {
    case ValueType::Int:
      return store.SetInt(key, std::get<int>(value), flush);
    case ValueType::Long:
      return store.SetLong(key, std::get<std::int64_t>(value), flush);
    case ValueType::Float:
      return store.SetFloat(key, std::get<float>(value), flush);
    case ValueType::Bool:
      return store.SetBool(key, std::get<bool>(value), flush);
    case ValueType::String:
      return store.SetNullableString(key, std::get<NullableString>(value), flush);
  }
}

StoredValue ZeroOf(ValueType type) {
  const StoredValue zeros[kValueTypeCount] = {0, std::int64_t{0}, 0.f, NullableString(""), false};
  return zeros[static_cast<std::size_t>(type)];
}

}  // namespace duovex::persistence
