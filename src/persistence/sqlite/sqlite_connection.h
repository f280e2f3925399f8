#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/errors/exceptions.h"
#include "persistence/sqlite/sqlite_field.h"
#include "persistence/sqlite/sqlite_query.h"

struct sqlite3;

namespace duovex::persistence::sqlite {

DUOVEX_EXCEPTION(SqliteException);

// An open database file: the only code that speaks to the SQLite library. Each call runs one
// statement, with every parameter's value bound to "@" + its name. Failures throw SqliteException;
// a locked file fails at once rather than stalling the frame.
class SqliteConnection {
 public:
  // Creates the file if it is missing.
  explicit SqliteConnection(const std::filesystem::path& path);

  SqliteQueryResult Query(const std::string& sql, const SqliteRow& parameters = {});

  // For an INSERT, UPDATE or DELETE, returns the number of rows changed.
  int Execute(const std::string& sql, const SqliteRow& parameters = {});

 private:
  void Check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace duovex::persistence::sqlite
