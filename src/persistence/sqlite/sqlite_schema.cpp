#include "persistence/sqlite/sqlite_schema.h"

#include <algorithm>

#include "persistence/sqlite/sqlite_utilities.h"

namespace duovex::persistence::sqlite {

SqliteDatabaseInfo SqliteDatabaseInfo::FromPath(const std::filesystem::path& path) {
  return {path, path.stem()};
}

SqliteDatabaseInfo SqliteDatabaseInfo::FromName(std::string_view name) {
  return {SqliteUtilities::GetPathToDatabaseFile(name), std::string(name)};
}

const SqliteTable* SqliteSchema::GetTable(std::string_view table_name) const {
  const auto table = std::ranges::find(tables, table_name, &SqliteTable::Name);
  return table == tables.end() ? nullptr : &*table;
}

std::vector<std::string> SqliteSchema::GetCreateCommands() const {
  std::vector<std::string> commands;
  for (const SqliteTable& table : tables) commands.push_back(table.GetCreateCommand());
  return commands;
}

}  // namespace duovex::persistence::sqlite
