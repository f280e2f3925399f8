#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/errors/exceptions.h"
#include "persistence/sqlite/query/condition_scopes.h"
#include "persistence/sqlite/query/helper.h"
#include "persistence/sqlite/query/list_scopes.h"
#include "persistence/sqlite/query/scope.h"
#include "persistence/sqlite/query/select_clauses.h"
#include "persistence/sqlite/query/select_fields.h"
#include "persistence/sqlite/sqlite_query.h"
#include "support/enum_names.h"

// Builds SELECT statements from chains that read like them. A call with arguments adds an item; the
// same call without opens a scope, which End() closes:
//
//   SqliteQueryBuilder query;
//   query.Select("scores").Where().Expr("name").Equals(name).End().Limit(10);
//
// Only values are quoted. Names, aliases and raw expressions are written as given, and nothing is
// checked until SQLite runs the statement.
namespace duovex::persistence::sqlite {

DUOVEX_ENUM(OrderType, ASC, DESC);

template <class Parent>
class SqliteCombineQueryBuilder;

// What a statement, a sub-select and the second half of a compound query all offer.
template <class Self>
class BasicSelect : public ISqliteCommandBuilder {
 public:
  BasicSelect() = default;
  // Open scopes refer to it.
  BasicSelect(const BasicSelect&) = delete;
  BasicSelect& operator=(const BasicSelect&) = delete;

  std::string GetCommandText() const override { return clauses_.ToSql(); }

  Self& Select(Name table, Name as_alias = "") {
    clauses_.table = Helper::ApplyTableAlias(table, as_alias);
    return Me();
  }

  Self& Fields(const Tokens& fields) { return Add(clauses_.fields, fields); }
  SelectFields<Self> Fields() { return {Me(), AppendTo(clauses_.fields)}; }

#define DUOVEX_JOIN(Method, word)                                                              \
  Self& Method(Name table, Name as_alias, Name expression) {                                   \
    return Add(clauses_.joins, {JoinOpening(word, table, as_alias).append(expression) + ")"}); \
  }                                                                                            \
  ConditionalExprScope<Self> Method(Name table, Name as_alias) {                               \
    return OpenJoin(JoinOpening(word, table, as_alias));                                       \
  }
  DUOVEX_JOIN(LeftJoin, "LEFT JOIN")
  DUOVEX_JOIN(RightJoin, "RIGHT JOIN")
  DUOVEX_JOIN(InnerJoin, "INNER JOIN")
  DUOVEX_JOIN(CrossJoin, "CROSS JOIN")
  DUOVEX_JOIN(FullOuterJoin, "FULL OUTER JOIN")
#undef DUOVEX_JOIN

  // Raw conditions are joined by AND. A scope brings no operator of its own, so open only one.
  Self& Where(const Tokens& expressions) { return Add(clauses_.where, expressions, "AND "); }
  ConditionalExprScope<Self> Where() { return {Me(), AppendTo(clauses_.where)}; }

  Self& GroupBy(Name field) { return GroupBy("", field); }
  Self& GroupBy(Name field_alias, Name field) {
    return GroupBy().SetField(field_alias, field).End();
  }
  SelectGroupBy<Self> GroupBy() { return {Me(), AppendTo(clauses_.group_by)}; }

  // Raw conditions after the first must bring their own operator.
  Self& Having(const Tokens& expressions) { return Add(clauses_.having, expressions); }
  HavingExprScope<Self> Having() { return {Me(), AppendTo(clauses_.having)}; }

  Self& OrderBy(Name field, OrderType order) { return OrderBy("", field, order); }
  Self& OrderBy(Name field_alias, Name field, OrderType order) {
    return Add(clauses_.order_by,
               {Helper::ApplyFieldAlias(field, field_alias) + " " + support::EnumName(order)});
  }
  SelectOrderBy<Self> OrderBy() { return {Me(), AppendTo(clauses_.order_by)}; }

  Self& Limit(int first, int skip = 0) {
    clauses_.limit_first = first;
    clauses_.limit_skip = skip;
    return Me();
  }

  // At most one of these for each builder; a second throws.
  SqliteCombineQueryBuilder<Self>& Union() { return Combine("UNION"); }
  SqliteCombineQueryBuilder<Self>& UnionAll() { return Combine("UNION ALL"); }
  SqliteCombineQueryBuilder<Self>& Except() { return Combine("EXCEPT"); }
  SqliteCombineQueryBuilder<Self>& Intercept() { return Combine("INTERSECT"); }

 private:
  Self& Me() { return static_cast<Self&>(*this); }

  Self& Add(Tokens& clause, const Tokens& items, const char* prefix = "") {
    for (const std::string& item : items) clause.push_back(prefix + item);
    return Me();
  }

  static std::string JoinOpening(const std::string& word, Name table, Name as_alias) {
    return word + " " + Helper::ApplyTableAlias(table, as_alias) + " ON (";
  }

  ConditionalExprScope<Self> OpenJoin(const std::string& opening) {
    return {Me(), [this, opening](std::string condition) {
              clauses_.joins.push_back(opening + Helper::LeftLogicalOprTrim(condition) + ") ");
            }};
  }

  SqliteCombineQueryBuilder<Self>& Combine(const char* keyword) {
    if (clauses_.combined) {
      throw framework::InvalidOperationException("Cannot use combined Query second time.");
    }
    auto second = std::make_unique<SqliteCombineQueryBuilder<Self>>(Me());
    auto& builder = *second;
    clauses_.combine_keyword = keyword;
    clauses_.combined = std::move(second);
    return builder;
  }

  SelectClauses clauses_;
};

class SqliteQueryBuilder final : public BasicSelect<SqliteQueryBuilder> {};

// The SELECT inside IN (...) or EXISTS (...).
template <class Parent>
class SqliteSubQueryBuilder final : public BasicSelect<SqliteSubQueryBuilder<Parent>>,
                                    public Scope<Parent> {
 public:
  // `lead` is what stands before the bracket.
  SqliteSubQueryBuilder(Parent& parent, std::string lead, Sink sink)
      : Scope<Parent>(parent, std::move(sink)), lead_(std::move(lead)) {}

  Parent& End() { return this->Hand(lead_ + " (" + this->GetCommandText() + ") "); }

 private:
  std::string lead_;
};

// The second SELECT of a compound query. Its parent owns it, and writes it whether it is closed or
// not.
template <class Parent>
class SqliteCombineQueryBuilder final : public BasicSelect<SqliteCombineQueryBuilder<Parent>> {
 public:
  explicit SqliteCombineQueryBuilder(Parent& parent) : parent_(parent) {}

  Parent& End() { return parent_; }

 private:
  Parent& parent_;
};

}  // namespace duovex::persistence::sqlite
