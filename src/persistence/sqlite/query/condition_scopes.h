#pragma once

#include <string>
#include <utility>

#include "persistence/sqlite/query/expr.h"
#include "persistence/sqlite/query/helper.h"
#include "persistence/sqlite/query/scope.h"
#include "support/text.h"

// The conditions of WHERE, ON and HAVING. A scope's text may begin with AND or OR; whoever writes
// it first in a clause or a bracket takes that off.
namespace duovex::persistence::sqlite {

// Comparisons joined to each other, and to what comes before, by one operator.
template <class Parent>
class ConditionalExprInnerScope : public Scope<Parent> {
 public:
  ConditionalExprInnerScope(Parent& parent, std::string group_operator, Sink sink)
      : Scope<Parent>(parent, std::move(sink)), operator_(std::move(group_operator)) {}

  sqlite::Expr<ConditionalExprInnerScope> Expr(Name field) { return Expr("", field); }
  sqlite::Expr<ConditionalExprInnerScope> Expr(Name field_alias, Name field) {
    return {*this, Helper::ApplyFieldAlias(field, field_alias), AppendTo(tokens_),
            AppendTo(tokens_)};
  }

  Parent& End() {
    return this->Hand(operator_ + " " + support::Join(tokens_, " " + operator_ + " "));
  }

 private:
  std::string operator_;
  Tokens tokens_;
};

// What all condition scopes offer. Comparisons, batches and sub-selects are joined by AND.
template <template <class> class Kind, class Parent>
class BasicConditionScope : public Scope<Parent> {
 public:
  using Self = Kind<Parent>;
  using Scope<Parent>::Scope;

  sqlite::Expr<Self> Expr(Name field) { return Expr("", field); }
  sqlite::Expr<Self> Expr(Name field_alias, Name field) {
    return Compare(Helper::ApplyFieldAlias(field, field_alias));
  }

  // Raw conditions.
  Self& And(const Tokens& expressions) { return Add("AND " + support::Join(expressions, " AND ")); }
  Self& Or(const Tokens& expressions) { return Add("OR " + support::Join(expressions, " OR ")); }

  ConditionalExprInnerScope<Self> And() { return {Me(), "AND", AppendTo(tokens_)}; }
  ConditionalExprInnerScope<Self> Or() { return {Me(), "OR", AppendTo(tokens_)}; }

  // Conditions in brackets.
  Kind<Self> Batch() {
    return {Me(),
            [this](std::string text) { Add("AND (" + Helper::LeftLogicalOprTrim(text) + ")"); }};
  }

  SqliteSubQueryBuilder<Self> Exists() { return {Me(), "EXISTS", SubSelectSink()}; }

  Parent& End() { return this->Hand(support::Join(tokens_, " ")); }

 protected:
  sqlite::Expr<Self> Compare(std::string left) {
    const Sink sink = [this](std::string text) { Add(tokens_.empty() ? text : "AND " + text); };
    return {Me(), std::move(left), sink, SubSelectSink()};
  }

 private:
  Self& Me() { return static_cast<Self&>(*this); }

  Self& Add(std::string token) {
    tokens_.push_back(std::move(token));
    return Me();
  }

  Sink SubSelectSink() {
    return [this](std::string query) { Add("AND " + query); };
  }

  Tokens tokens_;
};

// WHERE, and the ON of a join.
template <class Parent>
class ConditionalExprScope : public BasicConditionScope<ConditionalExprScope, Parent> {
 public:
  using BasicConditionScope<sqlite::ConditionalExprScope, Parent>::BasicConditionScope;
};

// HAVING, which can compare aggregates too: Count("id").GreaterThan(5).
template <class Parent>
class HavingExprScope : public BasicConditionScope<HavingExprScope, Parent> {
 public:
  using BasicConditionScope<sqlite::HavingExprScope, Parent>::BasicConditionScope;

#define DUOVEX_HAVING_AGGREGATE(Method, word)                                           \
  sqlite::Expr<HavingExprScope> Method(Name field) { return Method("", field); }        \
  sqlite::Expr<HavingExprScope> Method(Name field_alias, Name field) {                  \
    return this->Compare(word "(" + Helper::ApplyFieldAlias(field, field_alias) + ")"); \
  }
  DUOVEX_HAVING_AGGREGATE(Count, "COUNT")
  DUOVEX_HAVING_AGGREGATE(Sum, "SUM")
  DUOVEX_HAVING_AGGREGATE(Avg, "AVG")
  DUOVEX_HAVING_AGGREGATE(Max, "MAX")
  DUOVEX_HAVING_AGGREGATE(Min, "MIN")
#undef DUOVEX_HAVING_AGGREGATE
};

}  // namespace duovex::persistence::sqlite
