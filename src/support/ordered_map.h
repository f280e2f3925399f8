#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace duovex::support {

// A small map that keeps its keys in the order they were first added, for wherever the order shows:
// on the wire, in a file, in a log. Look-up is linear.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // The value under `key`, or null. The pointer lasts until the next addition or removal.
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class K>
  const Value* Find(const K& key) const {
    const auto entry = Locate(key);
    return entry == end() ? nullptr : &entry->second;
  }

  template <class K>
  bool Contains(const K& key) const {
    return Find(key) != nullptr;
  }

  template <class K>
  const Value& At(const K& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map.");
  }

  // Adds or replaces; a replaced key keeps its place.
  Value& Set(Key key, Value value) {
    if (Value* existing = Find(key)) return *existing = std::move(value);
    return entries_.emplace_back(std::move(key), std::move(value)).second;
  }

  // Adds only a new key, and says whether it did.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  Value& operator[](const Key& key) {
    if (Value* existing = Find(key)) return *existing;
    return entries_.emplace_back(key, Value()).second;
  }

  template <class K>
  bool Remove(const K& key) {
    const auto entry = Locate(key);
    if (entry == entries_.cend()) return false;
    entries_.erase(entry);
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  template <class K>
  const_iterator Locate(const K& key) const {
    return std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
  }

  std::vector<value_type> entries_;
};

}  // namespace duovex::support
