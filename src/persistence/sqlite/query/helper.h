#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "support/date_time.h"
#include "support/format.h"

namespace duovex::persistence::sqlite {

// A value spelt as SQL. This is the only thing that the query builder quotes, so outside input must
// travel as a Literal and never as a name or a raw expression.
class Literal {
 public:
  // A null text: '' in a comparison, and left out of a function's arguments.
  Literal(std::nullptr_t = nullptr) : sql_("''"), is_null_(true) {}

  Literal(std::string_view text);
  Literal(const std::string& text) : Literal(std::string_view(text)) {}
  Literal(const char* text) : Literal(text ? Literal(std::string_view(text)) : Literal()) {}
  Literal(const support::DateTime& time) : Literal(time.ToString("yyyy-MM-dd HH:mm:ss")) {}

  // Templates, so that nothing merely convertible to a bool or a number ends up here.
  Literal(std::same_as<bool> auto flag) : sql_(flag ? "1" : "0") {}
  template <class Number>
  requires(std::is_arithmetic_v<Number> && sizeof(Number) > 1) Literal(Number number)
      : sql_(support::ToText(number)) {}

  const std::string& Sql() const { return sql_; }
  bool IsNull() const { return is_null_; }

 private:
  std::string sql_;
  bool is_null_ = false;
};

using Literals = std::vector<Literal>;

// The small spellings that the builder's scopes share. An empty alias is no alias.
struct Helper {
  // "expression AS alias", "alias.expression" and "expression alias".
  static std::string ApplyAsAlias(std::string_view expression, std::string_view alias = "");
  static std::string ApplyFieldAlias(std::string_view expression, std::string_view alias = "");
  static std::string ApplyTableAlias(std::string_view expression, std::string_view alias = "");

  static std::string ApplyLiteral(const Literal& value) { return value.Sql(); }
  static std::vector<std::string> ApplyLiteralList(const Literals& values);

  template <class T>
  static Literals ToObjectArray(const std::vector<T>& values) {
    return Literals(values.begin(), values.end());
  }

  // Trims the text and takes one AND or OR off its very start. Nothing further in is touched, since
  // that may be inside a literal.
  static std::string LeftLogicalOprTrim(std::string_view token);
};

}  // namespace duovex::persistence::sqlite
