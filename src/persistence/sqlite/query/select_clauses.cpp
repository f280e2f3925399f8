#include "persistence/sqlite/query/select_clauses.h"

#include "persistence/sqlite/query/helper.h"
#include "support/text.h"

namespace duovex::persistence::sqlite {
namespace {

using support::Join;

std::string Conditions(const Tokens& items) {
  return Helper::LeftLogicalOprTrim(Join(items, "\n\t"));
}

}  // namespace

std::string SelectClauses::ToSql() const {
  std::string sql = "SELECT " + (fields.empty() ? "* " : Join(fields, ", ")) + "\nFROM " + table;
  for (const std::string& join : joins) sql += "\n" + join + " ";
  if (!where.empty()) sql += "\nWHERE \n\t" + Conditions(where) + " ";
  if (!group_by.empty()) sql += "\nGROUP BY \n\t" + Join(group_by, ", ") + "\n ";
  if (!having.empty()) sql += "\nHAVING \n\t" + Conditions(having) + " ";
  if (!order_by.empty()) sql += "\nORDER BY \n\t" + Join(order_by, ", ") + " ";
  if (limit_first) {
    const std::string offset = limit_skip > 0 ? std::to_string(limit_skip) + ", " : "";
    sql += "\nLIMIT " + offset + std::to_string(*limit_first);
  }
  sql += "\n";
  if (combined) sql += combine_keyword + "\n" + combined->GetCommandText();
  return sql + "\n";
}

}  // namespace duovex::persistence::sqlite
