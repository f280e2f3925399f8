#include "persistence/sqlite/sqlite_database.h"

#include <algorithm>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "persistence/sqlite/sqlite_utilities.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::persistence::sqlite {
namespace {

using engine::Console;
using support::Format;

struct SchemaValidation {
  bool enabled = false;
};

template <class... Args>
int Fail(std::string_view pattern, const Args&... args) {
  Console::LogError(Format(pattern, args...));
  return SqliteDatabase::kFailed;
}

std::string ReplaceCommand(std::string_view table_name, const SqliteRow& row) {
  std::vector<std::string> names;
  for (const SqliteField& field : row) names.push_back(field.name);
  return Format("INSERT OR REPLACE INTO {0} ({1}) VALUES (@{2});", table_name,
                support::Join(names, ", "), support::Join(names, ", @"));
}

}  // namespace

bool SqliteDatabase::EnableSchemaValidation() {
  return engine::HasEngine() && engine::Singleton<SchemaValidation>().enabled;
}

void SqliteDatabase::SetEnableSchemaValidation(bool enable) {
  engine::Singleton<SchemaValidation>().enabled = enable;
}

SqliteDatabase::SqliteDatabase(SqliteSchema schema) : schema_(std::move(schema)) {
  OpenConnection();
  for (const std::string& command : schema_.GetCreateCommands()) connection_->Execute(command);
}

ConnectionState SqliteDatabase::GetConnectionState() const {
  return IsConnectionOpen() ? ConnectionState::Open : ConnectionState::Closed;
}

void SqliteDatabase::OpenConnection() {
  connection_.emplace(schema_.info.db_path);
  Console::Log("[SQLITE] opened connection to database: " +
               SqliteUtilities::GetConnectionString(schema_.info));
}

bool SqliteDatabase::TryCloseConnection() {
  const bool was_open = IsConnectionOpen();
  CloseConnectionImmediately();
  return was_open;
}

std::optional<SqliteQueryResult> SqliteDatabase::Query(const std::string& query,
                                                       const SqliteRow& parameters) {
  if (!connection_) return std::nullopt;
  return connection_->Query(query, parameters);
}

int SqliteDatabase::ReplaceRowInTable(std::string_view table_name, const SqliteRow& row) {
  if (!connection_) {
    return Fail("[SQLITE] tried to replace row in table {0} but database connection is closed",
                table_name);
  }
  if (row.empty()) {
    return Fail("[SQLITE] tried to replace row in table {0} but no data was provided", table_name);
  }
  if (const auto complaint = ValidateSchemaTable(table_name, row)) {
    return Fail("[SQLITE] INSERT OR REPLACE single row failed -- validation error: {0}", complaint);
  }
  const std::string command = ReplaceCommand(table_name, row);
  try {
    const int changed = connection_->Execute(command, row);
    if (changed == 1) return changed;
    return Fail("[SQLITE] Tried to update a row in table {0} but got unexpected result={1}",
                table_name, changed);
  } catch (const SqliteException& error) {
    Console::LogException(error);
    return Fail("[SQLITE] INSERT command failed, reason={0}, command={1}", error, command);
  }
}

int SqliteDatabase::ReplaceRowsInTable(std::string_view table_name,
                                       const std::vector<SqliteRow>& rows) {
  if (!connection_) {
    return Fail("[SQLITE] tried to replace rows in table {0} but database connection is closed",
                table_name);
  }
  if (rows.size() == 1) return ReplaceRowInTable(table_name, rows.front());
  if (rows.empty()) {
    return Fail("[SQLITE] tried to replace rows in table {0} but no data was provided", table_name);
  }
  for (const SqliteRow& row : rows) {
    if (const auto complaint = ValidateSchemaTable(table_name, row)) {
      return Fail("[SQLITE] INSERT OR REPLACE multiple rows failed -- validation error: {0}",
                  complaint);
    }
  }
  return ReplaceInTransaction(table_name, rows);
}

int SqliteDatabase::DeleteRowInTable(std::string_view table_name, const SqliteField& index) {
  if (!connection_) {
    return Fail("[SQLITE] tried to delete rows in table {0} but database connection is closed",
                table_name);
  }
  if (index.value == SqliteValue()) {
    Console::LogWarning(
        Format("[SQLITE]  tried to delete rows in table {0} but no data was provided", table_name));
    return kFailed;
  }
  if (const auto complaint = ValidateSchemaPrimaryKey(table_name, index)) {
    return Fail("[SQLITE] DELETE command failed -- validation error: {0}", complaint);
  }
  const std::string command = Format("DELETE FROM {0} WHERE {1} = @{1};", table_name, index.name);
  try {
    const int changed = connection_->Execute(command, {index});
    if (changed <= 1) return changed;
    return Fail("[SQLITE] Tried to DELETE a row in table {0} but got unexpected result={1}",
                table_name, changed);
  } catch (const SqliteException& error) {
    Console::LogException(error);
    return Fail("[SQLITE] DELETE command failed, reason='{0}', command={1}", error, command);
  }
}

std::optional<std::string> SqliteDatabase::ValidateSchemaTable(std::string_view table_name,
                                                               const SqliteRow& row) const {
  if (!EnableSchemaValidation()) return std::nullopt;
  const SqliteTable* table = schema_.GetTable(table_name);
  return table ? table->ValidateSchema(row) : TableNotFound(table_name);
}

std::optional<std::string> SqliteDatabase::ValidateSchemaPrimaryKey(
    std::string_view table_name, const SqliteField& index) const {
  if (!EnableSchemaValidation()) return std::nullopt;
  const SqliteTable* table = schema_.GetTable(table_name);
  return table ? table->ValidatePrimaryKey(index) : TableNotFound(table_name);
}

std::string SqliteDatabase::TableNotFound(std::string_view table_name) const {
  return Format("[SQLITE] schema validation failed: table {0} not found in database {1}",
                table_name, schema_.info.db_name);
}

int SqliteDatabase::ReplaceInTransaction(std::string_view table_name,
                                         const std::vector<SqliteRow>& rows) {
  const auto replace = [&](const SqliteRow& row) {
    return ReplaceRowInTable(table_name, row) == 1;
  };
  bool begun = false;
  try {
    connection_->Execute("BEGIN IMMEDIATE");
    begun = true;
    if (std::ranges::all_of(rows, replace)) {
      connection_->Execute("COMMIT");
      return static_cast<int>(rows.size());
    }
  } catch (const SqliteException& error) {
    Console::LogException(error);
    Fail("SQLITE] INSERT OR REPLACE multiple rows failed with exception: {0}", error);
  }
  if (begun) RollBack();
  return kFailed;
}

void SqliteDatabase::RollBack() {
  Console::LogError("[SQLITE] Transaction failed -- rolling back");
  try {
    connection_->Execute("ROLLBACK");
  } catch (const SqliteException& error) {
    Console::LogException(error);
    Fail("[SQLITE] Rollback failed with exception: {0}", error);
  }
}

}  // namespace duovex::persistence::sqlite
