#include "persistence/sqlite/sqlite_connection.h"

#include <sqlite3.h>

namespace duovex::persistence::sqlite {
namespace {

// Texts are not copied: the parameters outlive the statement.
struct Binder {
  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(int value) const { return sqlite3_bind_int(statement, index, value); }
  int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(float value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(const std::string& value) const {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), nullptr, SQLITE_UTF8);
  }

  sqlite3_stmt* statement;
  int index;
};

SqliteValue ReadValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(statement, column));
    default:
      break;
  }
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

SqliteQueryResultRow ReadRow(sqlite3_stmt* statement) {
  SqliteQueryResultRow row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const char* declared_type = sqlite3_column_decltype(statement, column);
    row.fields.Set({sqlite3_column_name(statement, column), declared_type ? declared_type : ""},
                   ReadValue(statement, column));
  }
  return row;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path)
    : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  handle_.reset(handle);  // Even a failed attempt leaves a handle to close.
  Check(result);
}

SqliteQueryResult SqliteConnection::Query(const std::string& sql, const SqliteRow& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
  if (!statement) return {};  // Nothing but blanks and comments.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement,
                                                                        sqlite3_finalize);

  for (const SqliteField& parameter : parameters) {
    const int index = sqlite3_bind_parameter_index(statement, ("@" + parameter.name).c_str());
    Check(std::visit(Binder{statement, index}, parameter.value));
  }
  SqliteQueryResult result;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) result.rows.push_back(ReadRow(statement));
  Check(step);
  return result;
}

int SqliteConnection::Execute(const std::string& sql, const SqliteRow& parameters) {
  Query(sql, parameters);
  return sqlite3_changes(handle_.get());
}

void SqliteConnection::Check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE)
    throw SqliteException(sqlite3_errmsg(handle_.get()));
}

}  // namespace duovex::persistence::sqlite
