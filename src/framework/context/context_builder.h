/*
 * Fills contexts in one expression: beginning a context gives a data builder bound to its name,
 * whose calls return that same builder, and ending it gives back the context builder for the next.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/context/context.h"

namespace duovex::framework {

class ContextDataBuilder;

// Writes contexts in a chain: ContextBuilder::Create().BeginContext("a").PutData("k", 1)...
class ContextBuilder {
 public:
  static ContextBuilder Create() { return {}; }

  // Creates the context if it is missing; an existing one keeps its data.
  ContextDataBuilder BeginContext(std::string_view context_name) const;
};

class ContextDataBuilder {
 public:
  // The name is copied, so the caller's text need not outlive the builder; the context is only
  // referred to.
  ContextDataBuilder(ContextBuilder builder, std::string_view context_name, Context& context)
      : builder_(builder), context_name_(context_name), context_(context) {}

  ContextDataBuilder& PutData(std::string_view key, AnyValue data, bool update_if_exists = false) {
    // The result is ignored: an empty key stores nothing and the chain goes on.
    context_.PutData(context_name_, key, std::move(data), update_if_exists);
    return *this;
  }

  ContextDataBuilder& RemoveData(std::string_view key) {
    context_.RemoveData(context_name_, key);
    return *this;
  }

  ContextBuilder EndContext() const { return builder_; }

 private:
  ContextBuilder builder_;
  std::string context_name_;
  Context& context_;
};

// Defined down here because returning a ContextDataBuilder by value needs its complete type.
inline ContextDataBuilder ContextBuilder::BeginContext(std::string_view context_name) const {
  Context& context = Context::GetInstance();
  context.CreateContext(context_name);
  return {*this, context_name, context};
}

}  // namespace duovex::framework
