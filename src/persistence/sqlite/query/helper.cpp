#include "persistence/sqlite/query/helper.h"

#include <fmt/format.h>

#include "support/text.h"

namespace duovex::persistence::sqlite {

Literal::Literal(std::string_view text) : sql_("'" + support::ReplaceAll(text, "'", "''") + "'") {}

std::string Helper::ApplyAsAlias(std::string_view expression, std::string_view alias) {
  return alias.empty() ? std::string(expression) : fmt::format("{} AS {}", expression, alias);
}

std::string Helper::ApplyFieldAlias(std::string_view expression, std::string_view alias) {
  return alias.empty() ? std::string(expression) : fmt::format("{}.{}", alias, expression);
}

std::string Helper::ApplyTableAlias(std::string_view expression, std::string_view alias) {
  return alias.empty() ? std::string(expression) : fmt::format("{} {}", expression, alias);
}

std::vector<std::string> Helper::ApplyLiteralList(const Literals& values) {
  std::vector<std::string> texts;
  for (const Literal& value : values) texts.push_back(value.Sql());
  return texts;
}

std::string Helper::LeftLogicalOprTrim(std::string_view token) {
  token = support::Trim(token);
  for (const std::string_view word : {"AND", "OR"}) {
    if (token.size() > word.size() && token.starts_with(word) &&
        support::IsBlank(token.substr(word.size(), 1))) {
      return std::string(support::Trim(token.substr(word.size())));
    }
  }
  return std::string(token);
}

}  // namespace duovex::persistence::sqlite
