#pragma once

#include <functional>
#include <string>
#include <utility>

#include "framework/errors/exceptions.h"
#include "persistence/sqlite/query/helper.h"
#include "persistence/sqlite/query/scope.h"

// The select items that take more than one call to spell: function calls and CASE.
namespace duovex::persistence::sqlite {

// A function with all its arguments but the first.
struct FunctionCall {
  // Without a name, the argument alone.
  std::string With(const std::string& argument) const;

  std::string name;
  Literals further_arguments;
};

// Waits for a function's first argument, a column or a value; setting it closes the scope.
template <class Parent>
class SqliteFunctionParams {
 public:
  using Apply = std::function<void(const std::string& argument, Name as_alias)>;

  SqliteFunctionParams(Parent& parent, Apply apply) : parent_(parent), apply_(std::move(apply)) {}
  SqliteFunctionParams(const SqliteFunctionParams&) = delete;
  SqliteFunctionParams& operator=(const SqliteFunctionParams&) = delete;

  Parent& SetField(Name field, Name as_alias = "") { return SetField("", field, as_alias); }
  Parent& SetField(Name field_alias, Name field, Name as_alias) {
    apply_(Helper::ApplyFieldAlias(field, field_alias), as_alias);
    return parent_;
  }
  Parent& SetExpr(const Literal& value, Name as_alias = "") {
    return SetField(value.Sql(), as_alias);
  }

 protected:
  Parent& parent_;

 private:
  Apply apply_;
};

// One function call. Its first argument may itself be an IFNULL or NULLIF of a column:
//   Sum().IfNull("score").SetExpr(0, "total").End() gives SUM(IFNULL(score, 0)) AS total.
template <class Parent>
class SqliteAggregateFunctionParams : public SqliteFunctionParams<Parent> {
 public:
  using NullScope = SqliteFunctionParams<SqliteAggregateFunctionParams>;

  SqliteAggregateFunctionParams(Parent& parent, FunctionCall call, Sink sink)
      : SqliteFunctionParams<Parent>(
            parent, [call, sink, used = false](const std::string& argument, Name as_alias) mutable {
              if (std::exchange(used, true)) {
                throw framework::InvalidOperationException("This method is already used.");
              }
              sink(Helper::ApplyAsAlias(call.With(argument), as_alias));
            }) {}

  NullScope IfNull(Name field) { return IfNull("", field); }
  NullScope IfNull(Name field_alias, Name field) { return Wrap("IFNULL", field_alias, field); }
  NullScope NullIf(Name field) { return NullIf("", field); }
  NullScope NullIf(Name field_alias, Name field) { return Wrap("NULLIF", field_alias, field); }

  // Writes nothing itself.
  Parent& End() { return this->parent_; }

 private:
  NullScope Wrap(const std::string& function, Name field_alias, Name field) {
    const std::string opening = function + "(" + Helper::ApplyFieldAlias(field, field_alias) + ", ";
    return {*this, [this, opening](const std::string& argument, Name as_alias) {
              this->SetField(opening + argument + ")", as_alias);
            }};
  }
};

// CASE field WHEN ... THEN ... END, closed by Else or by End.
template <class Parent>
class SelectCaseWhenThen : public Scope<Parent> {
 public:
  SelectCaseWhenThen(Parent& parent, const std::string& field, Name as_alias, Sink sink)
      : Scope<Parent>(parent, std::move(sink)), text_("CASE " + field), as_alias_(as_alias) {}

  SelectCaseWhenThen& When(const Literal& value, const Literal& then_value) {
    text_ += " WHEN " + value.Sql() + " THEN " + then_value.Sql();
    return *this;
  }

  Parent& Else(const Literal& value) {
    text_ += " ELSE " + value.Sql();
    return End();
  }

  Parent& End() { return this->Hand(Helper::ApplyAsAlias(text_ + " END", as_alias_)); }

 private:
  std::string text_;
  std::string as_alias_;
};

}  // namespace duovex::persistence::sqlite
