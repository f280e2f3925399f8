#pragma once

#include <string>
#include <utility>

#include "persistence/sqlite/query/helper.h"
#include "persistence/sqlite/query/scope.h"
#include "support/text.h"

// The lists of ORDER BY and GROUP BY.
namespace duovex::persistence::sqlite {

template <class Parent>
class SelectOrderBy : public Scope<Parent> {
 public:
  using Scope<Parent>::Scope;

  SelectOrderBy& Asc(Name field) { return Asc("", field); }
  SelectOrderBy& Asc(Name field_alias, Name field) {
    return Add(Helper::ApplyFieldAlias(field, field_alias) + " ASC");
  }
  SelectOrderBy& Desc(Name field) { return Desc("", field); }
  SelectOrderBy& Desc(Name field_alias, Name field) {
    return Add(Helper::ApplyFieldAlias(field, field_alias) + " DESC");
  }
  SelectOrderBy& Random() { return Add("RANDOM()"); }

  Parent& End() { return this->Hand(support::Join(tokens_, ", ")); }

 private:
  SelectOrderBy& Add(std::string token) {
    tokens_.push_back(std::move(token));
    return *this;
  }

  Tokens tokens_;
};

template <class Parent>
class SelectGroupBy : public Scope<Parent> {
 public:
  using Scope<Parent>::Scope;

  SelectGroupBy& SetField(Name field) { return SetField("", field); }
  SelectGroupBy& SetField(Name field_alias, Name field) {
    tokens_.push_back(Helper::ApplyFieldAlias(field, field_alias));
    return *this;
  }

  Parent& End() { return this->Hand(support::Join(tokens_, ", ")); }

 private:
  Tokens tokens_;
};

}  // namespace duovex::persistence::sqlite
