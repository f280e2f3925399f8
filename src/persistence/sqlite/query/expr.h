#pragma once

#include <string>
#include <utility>

#include "persistence/sqlite/query/helper.h"
#include "persistence/sqlite/query/scope.h"
#include "support/text.h"

namespace duovex::persistence::sqlite {

template <class Parent>
class SqliteSubQueryBuilder;

// One comparison of a field or an aggregate; making it closes the expression. The forms with two
// names compare with another column.
template <class Parent>
class Expr : public Scope<Parent> {
 public:
  Expr(Parent& parent, std::string left, Sink sink, Sink sub_select_sink)
      : Scope<Parent>(parent, std::move(sink)),
        left_(std::move(left)),
        sub_select_sink_(std::move(sub_select_sink)) {}

  // Not negates any comparison; EqualsOr turns > into >= and < into <=.
  Expr& Not() { return negated_ = true, *this; }
  Expr& EqualsOr() { return or_equal_ = true, *this; }

  Parent& Equals(const Literal& value) { return Write(EqualOperator(), value.Sql()); }
  Parent& GreaterThan(const Literal& value) { return Write(OrderOperator(true), value.Sql()); }
  Parent& LowerThan(const Literal& value) { return Write(OrderOperator(false), value.Sql()); }

  Parent& Equals(Name field_alias, Name field) {
    return Write(EqualOperator(), Helper::ApplyFieldAlias(field, field_alias));
  }
  Parent& GreaterThan(Name field_alias, Name field) {
    return Write(OrderOperator(true), Helper::ApplyFieldAlias(field, field_alias));
  }
  Parent& LowerThan(Name field_alias, Name field) {
    return Write(OrderOperator(false), Helper::ApplyFieldAlias(field, field_alias));
  }

  Parent& EqualsToNull() { return Write("IS", Negatable("NULL")); }
  Parent& Like(const Literal& wildcard) { return Write(Negatable("LIKE"), wildcard.Sql()); }
  Parent& Glob(const Literal& wildcard) { return Write(Negatable("GLOB"), wildcard.Sql()); }
  Parent& Between(const Literal& from, const Literal& to) {
    return Write(Negatable("BETWEEN"), from.Sql() + " AND " + to.Sql());
  }
  Parent& In(const Literals& values) {
    return Write(Negatable("IN"),
                 "(" + support::Join(Helper::ApplyLiteralList(values), ", ") + ")");
  }
  SqliteSubQueryBuilder<Parent> In() {
    return {this->parent_, left_ + " " + Negatable("IN"), sub_select_sink_};
  }

 private:
  std::string Negatable(const std::string& word) const { return negated_ ? "NOT " + word : word; }
  std::string EqualOperator() const { return negated_ ? "!=" : "="; }
  std::string OrderOperator(bool greater) const {
    return std::string(greater != negated_ ? ">" : "<") + (or_equal_ != negated_ ? "=" : "");
  }

  Parent& Write(const std::string& operation, const std::string& right) {
    return this->Hand(left_ + " " + operation + " " + right);
  }

  std::string left_;
  Sink sub_select_sink_;
  bool negated_ = false;
  bool or_equal_ = false;
};

// A scope that holds a single comparison; the last one made wins.
template <class Parent>
class ExprScope : public Scope<Parent> {
 public:
  using Scope<Parent>::Scope;

  sqlite::Expr<ExprScope> Expr(Name field) { return Expr("", field); }
  sqlite::Expr<ExprScope> Expr(Name field_alias, Name field) {
    const Sink keep = [this](std::string token) { token_ = std::move(token); };
    return {*this, Helper::ApplyFieldAlias(field, field_alias), keep, keep};
  }

  Parent& End() { return this->Hand(token_); }

 private:
  std::string token_;
};

}  // namespace duovex::persistence::sqlite
