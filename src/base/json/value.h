#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "support/ordered_map.h"

// The JSON library. Its texts are UTF-8 at the edge; inside, positions count UTF-16 units.
namespace duovex::base::json {

// Parsers, and the splicer when it pretty-prints, refuse containers nested deeper than this.
inline constexpr int kMaxDepth = 512;

class Value;
using List = std::vector<Value>;
using Map = support::OrderedMap<std::string, Value>;

// A node of a JSON tree; null by default. Integers stay apart from doubles. No parser makes a float
// or an unsigned number, but both can be written.
class Value {
 public:
  using Variant = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double,
                               std::string, List, Map>;

  Value() = default;
  Value(bool flag) : value_(flag) {}
  Value(char character) : value_(std::string(1, character)) {}
  Value(std::signed_integral auto number) : value_(std::int64_t{number}) {}
  Value(std::unsigned_integral auto number) : value_(std::uint64_t{number}) {}
  Value(float number) : value_(number) {}
  Value(double number) : value_(number) {}
  Value(const char* text) : value_(std::string(text)) {}
  Value(std::string text) : value_(std::move(text)) {}
  Value(List list) : value_(std::move(list)) {}
  Value(Map map) : value_(std::move(map)) {}

  bool IsNull() const { return value_.index() == 0; }

  // Null when the value is of another kind.
  template <class T>
  T* As() {
    return std::get_if<T>(&value_);
  }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value_);
  }
  const Variant& Content() const { return value_; }

  bool operator==(const Value&) const = default;

 private:
  Variant value_;
};

}  // namespace duovex::base::json
