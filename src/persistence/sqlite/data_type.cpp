#include "persistence/sqlite/data_type.h"

#include <algorithm>

#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"
#include "support/format.h"
#include "support/numbers.h"

namespace duovex::persistence::sqlite {
namespace {

using framework::LogLevel;

struct Column {
  DataType data_type;
  ValueType kind;
  const char* name;
  SqliteFieldType field_type;
};

constexpr Column kColumns[] = {
    {DataType::String, ValueType::String, "stringValue", SqliteFieldType::String},
    {DataType::Int, ValueType::Int, "intValue", SqliteFieldType::Int},
    {DataType::Float, ValueType::Float, "floatValue", SqliteFieldType::Float},
    {DataType::Bool, ValueType::Bool, "boolValue", SqliteFieldType::Int},
    {DataType::Long, ValueType::Long, "intValue", SqliteFieldType::Int},
};

const Column& ColumnOf(DataType type, LogLevel level, std::string_view purpose) {
  const auto* column = std::ranges::find(kColumns, type, &Column::data_type);
  if (column != std::end(kColumns)) return *column;
  framework::Logger::Factory::Create(kAdapterClassName)
      .Log(level, "DataType is not known for {0}: {1}", purpose, type);
  return kColumns[0];
}

int ParseInt(const std::string& text) {
  if (const auto number = support::ParseInt(text)) return *number;
  throw framework::FormatException("The value is not a 32-bit integer.");
}

}  // namespace

DataType DataTypeOf(ValueType type) {
  return std::ranges::find(kColumns, type, &Column::kind)->data_type;
}

std::optional<ValueType> KindOf(const BoxedValue& value) {
  if (!value) return std::nullopt;
  return TypeOf(*value);
}

std::string GetFieldName(DataType type) {
  return ColumnOf(type, LogLevel::Warn, "field name").name;
}

ValueType GetFieldType(DataType type) { return ColumnOf(type, LogLevel::Warn, "field type").kind; }

SqliteFieldType ConvertDataTypeToSqliteFieldType(DataType type) {
  return ColumnOf(type, LogLevel::Debug, "SqlFieldType").field_type;
}

BoxedValue Box(const StoredValue& value) {
  if (value == StoredValue(NullableString())) return std::nullopt;
  return value;
}

BoxedValue BoxColumn(const SqliteValue& value) {
  return std::visit(
      []<class T>(const T& content) -> BoxedValue {
        if constexpr (std::same_as<T, std::monostate>) {
          return std::nullopt;
        } else {
          return StoredValue(content);
        }
      },
      value);
}

SqliteValue ToColumn(const StoredValue& value) {
  return std::visit(
      []<class T>(const T& content) -> SqliteValue {
        if constexpr (std::same_as<T, NullableString>) {
          return content ? SqliteValue(*content) : SqliteValue();
        } else if constexpr (std::same_as<T, bool>) {
          return content ? 1 : 0;
        } else {
          return content;
        }
      },
      value);
}

BoxedValue GetSqliteBoxedValue(const BoxedValue& value, DataType type) {
  if (type == DataType::Int) return ParseInt(support::ToText(value));
  if (type == DataType::Bool) {
    const std::string text = support::ToText(value);
    const auto word = support::ParseBool(text);
    return (word ? *word : ParseInt(text) != 0) ? 1 : 0;
  }
  if ((type == DataType::Float || type == DataType::Long) && KindOf(value) != GetFieldType(type)) {
    throw framework::InvalidCastException("The value is of another type.");
  }
  return value;
}

}  // namespace duovex::persistence::sqlite
