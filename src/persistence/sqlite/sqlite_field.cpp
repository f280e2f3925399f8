#include "persistence/sqlite/sqlite_field.h"

#include <functional>

#include "engine/core/console.h"
#include "framework/errors/exceptions.h"
#include "support/format.h"

namespace duovex::persistence::sqlite {
namespace {

constexpr std::pair<SqliteFieldType, std::string_view> kNativeTypes[] = {
    {SqliteFieldType::Int, "INTEGER"},
    {SqliteFieldType::Float, "REAL"},
    {SqliteFieldType::String, "TEXT"},
};

void LogUndefinedType(std::string_view name) {
  engine::Console::LogError("[SQLITE] Tried to get undefined SQLite field type=" +
                            std::string(name));
}

SqliteFieldType FromNativeType(std::string_view native_type) {
  for (const auto& [type, name] : kNativeTypes) {
    if (name == native_type) return type;
  }
  LogUndefinedType(native_type);
  return SqliteFieldType::Undefined;
}

template <class T>
T Exactly(const SqliteField& field) {
  if (const T* value = std::get_if<T>(&field.value)) return *value;
  throw framework::InvalidCastException("The field '" + field.name + "' holds another type.");
}

}  // namespace

SqliteField::SqliteField(std::string field_name, std::string_view native_type,
                         SqliteValue field_value)
    : SqliteField(std::move(field_name), FromNativeType(native_type), std::move(field_value)) {}

std::string_view SqliteField::SqliteNativeType() const {
  for (const auto& [known, native_name] : kNativeTypes) {
    if (known == type) return native_name;
  }
  LogUndefinedType(support::EnumName(type));
  return "UNDEFINED";
}

std::string SqliteField::GetStringValue() const { return support::ToText(value); }

int SqliteField::GetIntValue() const { return Exactly<int>(*this); }

float SqliteField::GetFloatValue() const { return Exactly<float>(*this); }

std::uint32_t SqliteField::GetHashCode() const {
  constexpr std::size_t kMixer = 397;
  const std::size_t column =
      std::hash<std::string>()(name) * kMixer ^ static_cast<std::size_t>(type);
  const std::size_t content = value == SqliteValue() ? 0 : std::hash<SqliteValue>()(value);
  return static_cast<std::uint32_t>(column * kMixer ^ content);
}

}  // namespace duovex::persistence::sqlite
