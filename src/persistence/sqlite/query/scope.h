#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace duovex::persistence::sqlite {

// A name, an alias or a raw expression: written as it is.
using Name = std::string_view;
using Tokens = std::vector<std::string>;

// Takes a scope's finished text into its parent.
using Sink = std::function<void(std::string)>;

inline Sink AppendTo(Tokens& tokens) {
  return [&tokens](std::string token) { tokens.push_back(std::move(token)); };
}

// A piece of a statement being built. It is opened by a call on its parent and lives as a temporary
// within the chain, or in a variable (`auto`, never `auto&`); closing it hands its text to the
// parent and returns the parent. One that is never closed adds nothing.
template <class Parent>
class Scope {
 public:
  Scope(Parent& parent, Sink sink) : parent_(parent), sink_(std::move(sink)) {}
  // Open children refer to it.
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 protected:
  Parent& Hand(std::string text) {
    sink_(std::move(text));
    return parent_;
  }

  Parent& parent_;

 private:
  Sink sink_;
};

}  // namespace duovex::persistence::sqlite
