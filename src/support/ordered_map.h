#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace duovex::support {

namespace ordered_map_detail {

template <class Key>
struct Hash : std::hash<Key> {};

// Finds a text key by any kind of text, without making a string of it.
template <>
struct Hash<std::string> {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>()(text);
  }
};

}  // namespace ordered_map_detail

// A map that keeps its keys in the order they were first added, for wherever the order shows: on
// the wire, in a file, in a log. Past a few entries, keys that can be hashed are found through an
// index, so that filling a map is linear; other keys are looked for one by one. A key must not be
// changed through an iterator.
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
    return Append(std::move(key), std::move(value));
  }

  // Adds only a new key, and says whether it did.
  bool TryAdd(Key key, Value value) {
    if (Contains(key)) return false;
    Append(std::move(key), std::move(value));
    return true;
  }

  Value& operator[](const Key& key) {
    if (Value* existing = Find(key)) return *existing;
    return Append(key, Value());
  }

  template <class K>
  bool Remove(const K& key) {
    const auto entry = Locate(key);
    if (entry == entries_.cend()) return false;
    entries_.erase(entry);
    Reindex();
    return true;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void clear() {
    entries_.clear();
    index_.clear();
  }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  using Hash = ordered_map_detail::Hash<Key>;
  static constexpr bool kHashable = requires(const Key& key) { Hash()(key); };
  // Below this many entries a scan is quicker than the index, which is then left empty.
  static constexpr std::size_t kIndexedFrom = 16;

  // Whether the index can look for this kind of key.
  template <class K>
  static constexpr bool kIndexable = kHashable &&
                                     (std::same_as<K, Key> ||
                                      (std::same_as<Key, std::string> &&
                                       std::convertible_to<const K&, std::string_view>));

  template <class K>
  const_iterator Locate(const K& key) const {
    if constexpr (kIndexable<K>) {
      if (entries_.size() >= kIndexedFrom) {
        const auto found = index_.find(key);
        return found == index_.end() ? end() : begin() + found->second;
      }
    }
    return std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
  }

  Value& Append(Key key, Value value) {
    entries_.emplace_back(std::move(key), std::move(value));
    if constexpr (kHashable) {
      if (entries_.size() == kIndexedFrom) {
        Reindex();
      } else if (entries_.size() > kIndexedFrom) {
        index_.emplace(entries_.back().first, entries_.size() - 1);
      }
    }
    return entries_.back().second;
  }

  void Reindex() {
    if constexpr (kHashable) {
      index_.clear();
      if (entries_.size() < kIndexedFrom) return;
      for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }
  }

  struct NoIndex {
    void clear() {}
  };
  using Index =
      std::conditional_t<kHashable, std::unordered_map<Key, std::size_t, Hash, std::equal_to<>>,
                         NoIndex>;

  std::vector<value_type> entries_;
  // Where each key lies in the list.
  Index index_;
};

}  // namespace duovex::support
