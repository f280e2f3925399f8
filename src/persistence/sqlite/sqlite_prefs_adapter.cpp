#include "persistence/sqlite/sqlite_prefs_adapter.h"

#include <exception>
#include <utility>

#include "framework/util/util.h"
#include "persistence/sqlite/query/sqlite_query_builder.h"
#include "support/format.h"
#include "support/numbers.h"

namespace duovex::persistence::sqlite {
namespace {

constexpr std::string_view kQueryFailed =
    "Querying data from SQLite is failed with following error.";

SqliteTable KeyValueTable() {
  using enum SqliteFieldType;
  SqliteTable table(std::string(SqlitePrefsAdapter::kTableName), "key", String);
  table.AddField("type", Int);
  table.AddField("stringValue", String, true);
  table.AddField("intValue", Int, true);
  table.AddField("boolValue", Int, true);
  table.AddField("floatValue", Float, true);
  table.AddField("updatedAt", Int);
  table.AddField("revision", Int);
  return table;
}

std::string SelectStatement(const std::vector<std::string>& fields,
                            const std::vector<std::string>& conditions) {
  SqliteQueryBuilder builder;
  return builder.Select(SqlitePrefsAdapter::kTableName)
      .Fields(fields)
      .Where(conditions)
      .GetCommandText();
}

BoxedValue ColumnValue(const SqliteQueryResultRow& row, std::string_view column) {
  const SqliteValue* value = row.Find(column);
  return value ? BoxColumn(*value) : std::nullopt;
}

// The row's value as the type it was written with; nothing for a NULL that is not a null text.
std::optional<StoredValue> AsStored(const RowReading& reading) {
  if (reading.stored_type == DataType::Bool) return reading.value == BoxedValue(1);
  if (reading.stored_type == DataType::String && !reading.value)
    return StoredValue(NullableString());
  return reading.value;
}

}  // namespace

SqlitePrefsAdapter::SqlitePrefsAdapter(std::string prefix) : prefix_(std::move(prefix)) {
  try {
    database_.emplace(SqliteSchema(kDbName, {KeyValueTable()}));
  } catch (const std::exception& error) {
    logger_.Error("Initializing of SQLite Database is failed with following error", error);
  }
}

std::optional<StoredValue> SqlitePrefsAdapter::Get(std::string_view key,
                                                   const std::optional<StoredValue>& def) {
  return GetValue(key, def, DataType::Object);
}

bool SqlitePrefsAdapter::HasKey(std::string_view key) {
  return IsSafeToUseAPI() &&
         !Run(SelectStatement({"key"}, {"key = @key"}), {KeyField(key)}, kQueryFailed).empty();
}

void SqlitePrefsAdapter::Remove(std::string_view key) {
  if (!IsSafeToUseAPI()) return;
  try {
    database_->DeleteRowInTable(kTableName, KeyField(key));
  } catch (const std::exception& error) {
    logger_.Error("Removing value from SQLite is failed with following error.", error);
  }
}

void SqlitePrefsAdapter::DeleteAll() {
  if (!IsSafeToUseAPI()) return;
  Run("DELETE FROM " + std::string(kTableName), {},
      "Deleting all data from SQLite is failed with following error.");
}

std::vector<std::string> SqlitePrefsAdapter::GetKeys() {
  if (!IsSafeToUseAPI()) return {};
  std::vector<std::string> keys;
  for (const auto& row : Run(SelectStatement({"key"}, {}), {}, kQueryFailed)) {
    std::string key = support::ToText(ColumnValue(row, "key"));
    if (key.starts_with(prefix_)) key.erase(0, prefix_.size());
    logger_.Debug("Getting Key Name: {0}", key);
    keys.push_back(std::move(key));
  }
  return keys;
}

void SqlitePrefsAdapter::MigrateFrom(contracts::IDataStoreAdapter& source, bool force) {
  if (source.HasKey(kMigrationCompletedKey) && !force) {
    return logger_.Warn("Adapter {0} already migrated", source.ClassName());
  }
  const std::vector<std::string> keys = source.GetKeys();
  if (keys.empty()) return logger_.Warn("There is no data to migrate from {0}", source.ClassName());

  logger_.Debug("Starting migration process for adapter {0}", source.ClassName());
  int lost = 0;
  for (const std::string& key : keys) {
    if (!SetValue(key, source.Get(key).value_or(NullableString()))) ++lost;
  }
  if (lost > 0) {
    return logger_.Error("Migration from {0} is incomplete: {1} of {2} values were not stored.",
                         source.ClassName(), lost, keys.size());
  }
  logger_.Debug("Marking adapter as migrated.");
  source.SetBool(kMigrationCompletedKey, true);
  source.PersistData();
}

StoredValue SqlitePrefsAdapter::Read(std::string_view key, const StoredValue& def) {
  return GetValue(key, def, DataTypeOf(TypeOf(def))).value();
}

bool SqlitePrefsAdapter::IsSafeToUseAPI() const {
  if (database_) return true;
  logger_.Error(
      "Cannot use Set, Get nor Delete APIs from SQLitePrefsAdapter because SQLDatabase couldn't "
      "initialized.");
  return false;
}

SqliteField SqlitePrefsAdapter::KeyField(std::string_view key) const {
  return {"key", SqliteFieldType::String, prefix_ + std::string(key)};
}

// A failure is logged with the given text, and gives no rows.
SqlitePrefsAdapter::Rows SqlitePrefsAdapter::Run(const std::string& sql,
                                                 const SqliteRow& parameters,
                                                 std::string_view failure) {
  try {
    return database_->Query(sql, parameters).value_or(SqliteQueryResult()).rows;
  } catch (const std::exception& error) {
    logger_.Error(failure, error);
    return {};
  }
}

bool SqlitePrefsAdapter::SetValue(std::string_view key, const StoredValue& value) {
  if (!IsSafeToUseAPI()) return false;
  const DataType type = DataTypeOf(TypeOf(value));
  const SqliteRow row = {
      KeyField(key),
      {"type", SqliteFieldType::Int, static_cast<int>(type)},
      {GetFieldName(type), ConvertDataTypeToSqliteFieldType(type), ToColumn(value)},
      {"updatedAt", SqliteFieldType::Int, framework::Util::GetTime()},
      {"revision", SqliteFieldType::Int, kRevision},
  };
  bool stored = false;
  try {
    stored = database_->ReplaceRowInTable(kTableName, row) == 1;
  } catch (const std::exception& error) {
    logger_.Error("Writing value to SQLite is failed with following error", error);
  }
  statistics_.SetValue(key, value);
  return stored;
}

std::optional<StoredValue> SqlitePrefsAdapter::GetValue(std::string_view key,
                                                        const std::optional<StoredValue>& def,
                                                        DataType requested) {
  if (!IsSafeToUseAPI()) return def;
  const Rows rows = Run(SelectStatement({}, {"key = @key"}), {KeyField(key)},
                        "Getting value from SQLite is failed with following error.");
  RowReading reading;
  std::optional<StoredValue> result;
  if (!rows.empty()) {
    reading = ReadRow(rows.front());
    if (requested == DataType::Object || requested == reading.stored_type) {
      result = AsStored(reading);
    } else {
      reading.differing_kind = GetFieldType(reading.stored_type);
      result = Convert(key, reading, GetFieldType(requested));
    }
  }
  // A damaged row may hold something other than what its type says.
  if (!result || (requested != DataType::Object && KindOf(result) != KindOf(def))) result = def;
  statistics_.GetValue(key, requested, result, reading);
  return result;
}

RowReading SqlitePrefsAdapter::ReadRow(const SqliteQueryResultRow& row) const {
  RowReading reading;
  const auto type_number = support::ParseInt(support::ToText(ColumnValue(row, "type")));
  reading.stored_type = static_cast<DataType>(type_number.value_or(-1));
  reading.field_name = GetFieldName(reading.stored_type);
  reading.raw_value = ColumnValue(row, reading.field_name);
  try {
    reading.value = GetSqliteBoxedValue(reading.raw_value, reading.stored_type);
  } catch (const framework::Exception& error) {
    logger_.Error("error during GetSqliteBoxedValue({0}. {1})", reading.raw_value,
                  reading.stored_type, error);
    reading.value = reading.raw_value;
  }
  return reading;
}

std::optional<StoredValue> SqlitePrefsAdapter::Convert(std::string_view key,
                                                       const RowReading& reading,
                                                       ValueType wanted) const {
  if (reading.stored_type != DataType::String) {
    logger_.Error("Prefs key '{0}' cannot be converted from {1} to {2}.", key,
                  TypeName(*reading.differing_kind), TypeName(wanted));
    return std::nullopt;
  }
  auto parsed = ParseValue(wanted, support::ToText(reading.value));
  if (!parsed) {
    logger_.Error(
        "Converter failed.",
        framework::FormatException("The text is no " + std::string(TypeName(wanted)) + "."));
  }
  return parsed;
}

}  // namespace duovex::persistence::sqlite
