#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/sqlite/sqlite_field.h"
#include "persistence/stored_values.h"
#include "support/enum_names.h"

// How the store's five types map to the columns of the key-value table.
namespace duovex::persistence::sqlite {

inline constexpr std::string_view kAdapterClassName =
    "KelvraGames.Framework.Services.Persistence.Adapters.SqlitePrefsAdapter";
inline constexpr int kRevision = 1;

// The numbers are stored. Object is what the untyped read asks for.
DUOVEX_ENUM(DataType, Int, Float, String, Bool, Long, Object);

// A value on its way to or from a column; nothing stands for NULL.
using BoxedValue = std::optional<StoredValue>;

DataType DataTypeOf(ValueType type);
std::optional<ValueType> KindOf(const BoxedValue& value);

// Object and unknown numbers are logged, and treated as String.
std::string GetFieldName(DataType type);
ValueType GetFieldType(DataType type);
SqliteFieldType ConvertDataTypeToSqliteFieldType(DataType type);

// A null text boxes as NULL; a bool goes into its column as 1 or 0.
BoxedValue Box(const StoredValue& value);
BoxedValue BoxColumn(const SqliteValue& value);
SqliteValue ToColumn(const StoredValue& value);

// The value as its type's representative, which for Bool is the int 1 or 0. Throws when it cannot
// be.
BoxedValue GetSqliteBoxedValue(const BoxedValue& value, DataType type);

}  // namespace duovex::persistence::sqlite
