#include "persistence/sqlite/sqlite_query.h"

#include <fmt/format.h>

namespace duovex::persistence::sqlite {

std::string SqliteQuery::GetCommandText() const {
  std::string text = "SELECT * FROM " + table_name;
  if (!condition.empty()) text += " WHERE " + condition;
  if (!order_by_field_name.empty()) {
    text += fmt::format(" ORDER BY {} {}", order_by_field_name, OrderKeyword());
  }
  if (limit > 0) text += fmt::format(" LIMIT {}", limit);
  return text + ";";
}

std::string_view SqliteQuery::OrderKeyword() const {
  if (order_type == SqliteOrderType::Ascending) return "ASC";
  return order_type == SqliteOrderType::Descending ? "DESC" : "UNDEFINED";
}

const SqliteValue* SqliteQueryResultRow::Find(std::string_view column) const {
  for (const auto& [field, value] : fields) {
    if (field.name == column) return &value;
  }
  return nullptr;
}

}  // namespace duovex::persistence::sqlite
