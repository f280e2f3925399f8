#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "support/enum_names.h"

namespace duovex::persistence::sqlite {

DUOVEX_ENUM(SqliteFieldType, Undefined, Int, Float, String);

// A column's value; the first alternative is NULL.
using SqliteValue = std::variant<std::monostate, int, std::int64_t, float, std::string>;

// One column, or one column's value in a row.
struct SqliteField {
  SqliteField(std::string field_name, SqliteFieldType field_type, SqliteValue field_value = {})
      : name(std::move(field_name)), type(field_type), value(std::move(field_value)) {}
  // From SQLite's own name of the type; an unknown one is logged and gives Undefined.
  SqliteField(std::string field_name, std::string_view native_type, SqliteValue field_value = {});

  // "INTEGER", "REAL" or "TEXT"; anything else is logged and gives "UNDEFINED".
  std::string_view SqliteNativeType() const;

  std::string GetStringValue() const;
  // These throw InvalidCastException unless the value is of exactly that type.
  int GetIntValue() const;
  float GetFloatValue() const;

  bool operator==(const SqliteField&) const = default;
  std::uint32_t GetHashCode() const;

  std::string name;
  SqliteFieldType type;
  SqliteValue value;
};

using SqliteRow = std::vector<SqliteField>;

}  // namespace duovex::persistence::sqlite
