#pragma once

#include <memory>
#include <optional>
#include <string>

#include "persistence/sqlite/query/scope.h"
#include "persistence/sqlite/sqlite_query.h"

namespace duovex::persistence::sqlite {

// The items that a builder has collected, clause by clause, and the statement they make.
struct SelectClauses {
  std::string ToSql() const;

  Tokens fields;
  std::string table;
  Tokens joins;
  Tokens where;
  Tokens group_by;
  Tokens having;
  Tokens order_by;
  std::optional<int> limit_first;
  int limit_skip = 0;
  std::string combine_keyword;
  std::unique_ptr<ISqliteCommandBuilder> combined;
};

}  // namespace duovex::persistence::sqlite
