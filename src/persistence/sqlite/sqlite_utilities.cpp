#include "persistence/sqlite/sqlite_utilities.h"

#include <sqlite3.h>

#include "engine/core/console.h"
#include "engine/core/runtime.h"

namespace duovex::persistence::sqlite {

std::string SqliteUtilities::GetSqliteVersion() { return sqlite3_libversion(); }

std::string SqliteUtilities::GetConnectionString(const SqliteDatabaseInfo& info) {
  return "URI=file:" + info.db_path.string();
}

std::filesystem::path SqliteUtilities::GetPathToDatabaseFile(std::string_view db_name) {
  return engine::Runtime::DataFolder().string() + "/" + std::string(db_name) + ".db";
}

void SqliteUtilities::DeleteDatabaseFile(std::string_view db_name) {
  DeleteDatabaseFile(SqliteDatabaseInfo::FromName(db_name));
}

void SqliteUtilities::DeleteDatabaseFile(const SqliteDatabaseInfo& info) {
  if (std::filesystem::remove(info.db_path)) {
    engine::Console::LogWarning("[SQLITE] deleted database file: " + info.db_path.string());
  } else {
    engine::Console::Log("[SQLITE] database file does not exist: " + info.db_path.string());
  }
}

}  // namespace duovex::persistence::sqlite
