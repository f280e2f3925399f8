#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/stored_values.h"
#include "support/text_map.h"

namespace duovex::persistence {

// The keys of the preferences' store: one list for each type, in the order the keys were listed,
// and the type each key was last given. Every list and the type share one copy of the key, found
// with one look-up, so that loading a large index costs one entry a key. A key keeps its type when
// it leaves every list. Main thread only, as the store.
class KeyLists {
 public:
  // Puts the key at the end of the type's list unless it is there already, and says whether it
  // did. A key that had no type takes this one.
  bool List(std::string_view key, ValueType type);
  // Lists the key and makes `type` its type, as a write does.
  bool ListAs(std::string_view key, ValueType type);
  // Takes the key out of the type's list, and says whether it was there.
  bool Unlist(ValueType type, std::string_view key);
  // Takes every key of `keys` out of the type's list, in one pass; says whether any went.
  bool UnlistAll(ValueType type, const std::set<std::string, std::less<>>& keys);
  void Clear();

  std::optional<ValueType> TypeOf(std::string_view key) const;
  bool Empty(ValueType type) const { return ListOf(type).empty(); }
  // The type's list, its keys joined by `separator`.
  std::string Joined(ValueType type, std::string_view separator) const;
  // Every list's keys, list by list in the types' order.
  std::vector<std::string> All() const;
  // Room for `more` keys in the type's list, each of them new.
  void Reserve(ValueType type, std::size_t more);

 private:
  struct Key {
    ValueType type;
    std::array<bool, kValueTypeCount> listed{};
  };
  using Keys = support::TextMap<Key>;
  // The entries of a map keep their places as it grows, so the lists point into it.
  using Sequence = std::vector<Keys::value_type*>;

  Sequence& ListOf(ValueType type) { return lists_[static_cast<std::size_t>(type)]; }
  const Sequence& ListOf(ValueType type) const { return lists_[static_cast<std::size_t>(type)]; }
  bool Append(Keys::value_type& entry, ValueType type);

  Keys keys_;
  std::array<Sequence, kValueTypeCount> lists_;
};

}  // namespace duovex::persistence
