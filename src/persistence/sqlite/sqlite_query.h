#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/sqlite/sqlite_field.h"
#include "support/ordered_map.h"

namespace duovex::persistence::sqlite {

// Anything that spells a statement.
class ISqliteCommandBuilder {
 public:
  virtual ~ISqliteCommandBuilder() = default;

  virtual std::string GetCommandText() const = 0;
};

enum class SqliteOrderType { Ascending, Descending };

// The simplest SELECT: whole rows of one table. Its texts are raw SQL.
struct SqliteQuery final : ISqliteCommandBuilder {
  explicit SqliteQuery(std::string table) : table_name(std::move(table)) {}

  std::string GetCommandText() const override;
  std::string_view OrderKeyword() const;

  std::string table_name;
  std::string order_by_field_name;
  SqliteOrderType order_type = SqliteOrderType::Ascending;
  int limit = 0;  // 0 for none.
  std::string condition;
};

struct SqliteQueryResultRow {
  // The value of the first column of this name; null when there is no such column.
  const SqliteValue* Find(std::string_view column) const;

  // By column name and declared type. Integers are 64-bit.
  support::OrderedMap<SqliteField, SqliteValue> fields;
};

struct SqliteQueryResult {
  std::vector<SqliteQueryResultRow> rows;
};

}  // namespace duovex::persistence::sqlite
