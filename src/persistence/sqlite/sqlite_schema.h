#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/sqlite/sqlite_table.h"

namespace duovex::persistence::sqlite {

// Where a database lives.
struct SqliteDatabaseInfo {
  static SqliteDatabaseInfo FromPath(const std::filesystem::path& path);
  // In the app's data folder.
  static SqliteDatabaseInfo FromName(std::string_view name);

  std::filesystem::path db_path;
  std::string db_name;
};

// A database file and its tables.
struct SqliteSchema {
  SqliteSchema() = default;
  explicit SqliteSchema(SqliteDatabaseInfo location, std::vector<SqliteTable> definitions = {})
      : info(std::move(location)), tables(std::move(definitions)) {}
  explicit SqliteSchema(std::string_view db_name, std::vector<SqliteTable> definitions = {})
      : SqliteSchema(SqliteDatabaseInfo::FromName(db_name), std::move(definitions)) {}

  void AddTable(SqliteTable table) { tables.push_back(std::move(table)); }
  const SqliteTable* GetTable(std::string_view table_name) const;
  std::vector<std::string> GetCreateCommands() const;

  SqliteDatabaseInfo info;
  std::vector<SqliteTable> tables;
};

}  // namespace duovex::persistence::sqlite
