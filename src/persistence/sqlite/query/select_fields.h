#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "persistence/sqlite/query/function_scopes.h"
#include "persistence/sqlite/query/helper.h"
#include "persistence/sqlite/query/scope.h"

namespace duovex::persistence::sqlite {

// The items between SELECT and FROM. A method that returns a Call leaves the function's first
// argument to be set on it: Substr(1, 3).SetField("name") gives SUBSTR(name, 1, 3).
template <class Parent>
class SelectFields : public Scope<Parent> {
 public:
  using Call = SqliteAggregateFunctionParams<SelectFields>;
  using Scope<Parent>::Scope;

  SelectFields& Field(Name field, Name as_alias = "") {
    tokens_.push_back(Helper::ApplyAsAlias(field, as_alias));
    return *this;
  }
  SelectFields& Field(Name field_alias, Name field, Name as_alias) {
    return Field(Helper::ApplyFieldAlias(field, field_alias), as_alias);
  }
  SelectFields& Batch(Name field_alias, const Tokens& fields) {
    for (const std::string& field : fields) Field(field_alias, field, "");
    return *this;
  }

#define DUOVEX_SELECT_AGGREGATE(Method, word)                                                  \
  Call Method() { return Open(word); }                                                         \
  SelectFields& Method(Name field, Name as_alias = "") { return Method("", field, as_alias); } \
  SelectFields& Method(Name field_alias, Name field, Name as_alias) {                          \
    return Method().SetField(field_alias, field, as_alias);                                    \
  }
  DUOVEX_SELECT_AGGREGATE(Count, "COUNT")
  DUOVEX_SELECT_AGGREGATE(Sum, "SUM")
  DUOVEX_SELECT_AGGREGATE(Distinct, "DISTINCT")
  DUOVEX_SELECT_AGGREGATE(Avg, "AVG")
  DUOVEX_SELECT_AGGREGATE(Max, "MAX")
  DUOVEX_SELECT_AGGREGATE(Min, "MIN")
#undef DUOVEX_SELECT_AGGREGATE

  Call GroupConcat(const Literal& separator) { return Open("GROUP_CONCAT", {separator}); }
  // In these two an empty separator leaves the choice to SQLite.
  SelectFields& GroupConcat(Name field, std::string_view separator, Name as_alias = "") {
    return GroupConcat("", field, separator, as_alias);
  }
  SelectFields& GroupConcat(Name field_alias, Name field, std::string_view separator,
                            Name as_alias) {
    return GroupConcat(separator.empty() ? Literal() : separator)
        .SetField(field_alias, field, as_alias);
  }

  Call Substr(int start, int length) { return Open("SUBSTR", {start, length}); }
  Call Trim(const Literal& chars = {}) { return Open("TRIM", {chars}); }
  Call Ltrim(const Literal& chars = {}) { return Open("LTRIM", {chars}); }
  Call Rtrim(const Literal& chars = {}) { return Open("RTRIM", {chars}); }
  Call Length() { return Open("LENGTH"); }
  Call Replace(const Literal& pattern, const Literal& replacement) {
    return Open("REPLACE", {pattern, replacement});
  }
  Call Upper() { return Open("UPPER"); }
  Call Lower() { return Open("LOWER"); }
  Call Instr(const Literal& substr) { return Open("INSTR", {substr}); }

  Call Coalesce(const Literals& values) { return Open("COALESCE", values); }
  Call IfNull(const Literal& right) { return Open("IFNULL", {right}); }
  Call NullIf(const Literal& right) { return Open("NULLIF", {right}); }

  Call Date(const Literals& modifiers = {}) { return Open("DATE", modifiers); }
  Call Time(const Literals& modifiers = {}) { return Open("TIME", modifiers); }
  Call DateTime(const Literals& modifiers = {}) { return Open("DATETIME", modifiers); }
  Call Strftime(std::string_view format, Literals modifiers = {}) {
    modifiers.insert(modifiers.begin(), format);
    return Open("STRFTIME", modifiers);
  }
  SelectFields& JulianDay(Name as_alias = "") { return Field("JulianDay()", as_alias); }

  Call Abs() { return Open("Abs"); }
  Call Round(int precision) { return Open("Round", {precision}); }
  SelectFields& Random(Name as_alias = "") { return Field("Random()", as_alias); }

  SelectCaseWhenThen<SelectFields> Case(Name field, Name as_alias = "") {
    return Case("", field, as_alias);
  }
  SelectCaseWhenThen<SelectFields> Case(Name field_alias, Name field, Name as_alias) {
    return {*this, Helper::ApplyFieldAlias(field, field_alias), as_alias, AppendTo(tokens_)};
  }

  // No function: the argument itself is the item.
  Call Expr() { return Open(""); }

  Parent& End() {
    for (const std::string& token : tokens_) this->Hand(token);
    return this->parent_;
  }

 private:
  Call Open(std::string function, const Literals& further_arguments = {}) {
    return {*this, {std::move(function), further_arguments}, AppendTo(tokens_)};
  }

  Tokens tokens_;
};

}  // namespace duovex::persistence::sqlite
