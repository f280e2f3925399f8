#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/sqlite/sqlite_connection.h"
#include "persistence/sqlite/sqlite_query.h"
#include "persistence/sqlite/sqlite_schema.h"

namespace duovex::persistence::sqlite {

enum class ConnectionState { Closed, Open };

// A database with its tables made. Values are always bound; table and column names go into the
// statements as they are. A failed replace or delete is written to the console and gives kFailed.
class SqliteDatabase {
 public:
  static constexpr int kFailed = -1;

  // Whether every database checks names and types against its schema before a replace or delete.
  static bool EnableSchemaValidation();
  static void SetEnableSchemaValidation(bool enable);

  // Opens the file and creates the missing tables; throws when either fails.
  explicit SqliteDatabase(SqliteSchema schema);

  // Null while closed.
  SqliteConnection* Connection() { return connection_ ? &*connection_ : nullptr; }
  ConnectionState GetConnectionState() const;
  bool IsConnectionOpen() const { return connection_.has_value(); }
  // Closes an open connection first.
  void OpenConnection();
  // Says whether there was a connection to close.
  bool TryCloseConnection();
  void CloseConnectionImmediately() { connection_.reset(); }

  // Nothing while closed; a failing statement throws. A parameter named "key" is bound to "@key".
  std::optional<SqliteQueryResult> Query(const std::string& query,
                                         const SqliteRow& parameters = {});
  std::optional<SqliteQueryResult> Query(const ISqliteCommandBuilder& builder) {
    return Query(builder.GetCommandText());
  }
  std::optional<SqliteQueryResult> QueryTable(const ISqliteCommandBuilder& builder) {
    return Query(builder);
  }

  // Each returns the number of rows written or deleted. Several rows are written all or not at all.
  int ReplaceRowInTable(std::string_view table_name, const SqliteRow& row);
  int ReplaceRowsInTable(std::string_view table_name, const std::vector<SqliteRow>& rows);
  int DeleteRowInTable(std::string_view table_name, const SqliteField& index);

 private:
  // A complaint, if validation is on and has one.
  std::optional<std::string> ValidateSchemaTable(std::string_view table_name,
                                                 const SqliteRow& row) const;
  std::optional<std::string> ValidateSchemaPrimaryKey(std::string_view table_name,
                                                      const SqliteField& index) const;
  std::string TableNotFound(std::string_view table_name) const;

  int ReplaceInTransaction(std::string_view table_name, const std::vector<SqliteRow>& rows);
  void RollBack();

  SqliteSchema schema_;
  std::optional<SqliteConnection> connection_;
};

}  // namespace duovex::persistence::sqlite
