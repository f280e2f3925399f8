#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/sqlite/sqlite_schema.h"

namespace duovex::persistence::sqlite {

struct SqliteUtilities {
  static std::string GetSqliteVersion();
  static std::string GetConnectionString(const SqliteDatabaseInfo& info);
  // "<data folder>/<name>.db".
  static std::filesystem::path GetPathToDatabaseFile(std::string_view db_name);

  // A missing file is only logged.
  static void DeleteDatabaseFile(std::string_view db_name);
  static void DeleteDatabaseFile(const SqliteDatabaseInfo& info);
};

}  // namespace duovex::persistence::sqlite
