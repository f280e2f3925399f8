#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/position_index.h"
#include "support/seeded_hash.h"

namespace duovex::support {

namespace ordered_map_detail {

// Text is hashed by its bytes under a key that nobody outside knows; any other key by its standard
// hash, which only code chooses.
template <class Key>
std::uint64_t HashOf(const Key& key) {
  if constexpr (std::convertible_to<const Key&, std::string_view>) {
    return SeededHash(std::string_view(key));
  } else {
    const std::size_t plain = std::hash<Key>()(key);
    return SeededHash(std::string_view(reinterpret_cast<const char*>(&plain), sizeof plain));
  }
}

template <class Key>
concept Hashable = requires(const Key& key) {
  std::hash<Key>()(key);
};

}  // namespace ordered_map_detail

// A map that keeps its keys in the order they were first added, for wherever the order shows: on
// the wire, in a file, in a log. Once it holds a few entries, keys that can be hashed are found
// through an index, so that filling it is linear in its keys' bytes; other keys, and those of a
// small map, are looked for one by one. A change that throws leaves the map as it was, unless
// moving a key or value throws. A key must not be changed through an iterator.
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
  OrderedMap(const OrderedMap& other)
      : entries_(other.entries_),
        index_(other.index_ ? std::make_unique<PositionIndex>(*other.index_) : nullptr) {}
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
  }

  // The value under `key`, or null. The pointer lasts until the next addition or removal.
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class K>
  const Value* Find(const K& key) const {
    const std::size_t position = Locate(key, HashFor(key));
    return position == kNone ? nullptr : &entries_[position].second;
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
    const std::uint64_t hash = HashFor(key, true);
    if (const std::size_t found = Locate(key, hash); found != kNone)
      return entries_[found].second = std::move(value);
    return Append(std::move(key), std::move(value), hash);
  }

  // Adds only a new key, and says whether it did.
  bool TryAdd(Key key, Value value) {
    const std::uint64_t hash = HashFor(key, true);
    if (Locate(key, hash) != kNone) return false;
    Append(std::move(key), std::move(value), hash);
    return true;
  }

  Value& operator[](const Key& key) {
    const std::uint64_t hash = HashFor(key, true);
    if (const std::size_t found = Locate(key, hash); found != kNone) return entries_[found].second;
    return Append(key, Value(), hash);
  }

  template <class K>
  bool Remove(const K& key) {
    const std::size_t position = Locate(key, HashFor(key));
    if (position == kNone) return false;
    try {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    } catch (...) {
      index_.reset();  // The list is no longer what the index knows; a later addition rebuilds it.
      throw;
    }
    if (index_) index_->Remove(position);
    return true;
  }

  // Removes in one pass every entry for which `unwanted(entry)` holds, where Remove would take a
  // pass for each. It asks about the entries in their order, once each. Returns how many went.
  template <class Predicate>
  std::size_t RemoveIf(Predicate unwanted) {
    const std::size_t before = entries_.size();
    std::erase_if(entries_, unwanted);
    if (entries_.size() == before) return 0;
    index_.reset();  // Should the new one fail, the next addition builds it.
    if constexpr (kHashable) {
      if (entries_.size() >= kIndexedFrom) {
        auto built = std::make_unique<PositionIndex>();
        built->Reserve(entries_.size());
        for (const auto& entry : entries_) built->Add(ordered_map_detail::HashOf(entry.first));
        index_ = std::move(built);
      }
    }
    return before - entries_.size();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  void clear() {
    entries_.clear();
    index_.reset();
  }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static constexpr std::size_t kNone = PositionIndex::kNone;
  static constexpr bool kHashable = ordered_map_detail::Hashable<Key>;
  // Below this many entries a scan is quicker than hashing, and there is no index.
  static constexpr std::size_t kIndexedFrom = 16;

  // Whether the index can look for this kind of key: text for a text key, or the key's own type.
  template <class K>
  static constexpr bool kIndexable = kHashable &&
                                     (std::same_as<K, Key> ||
                                      (std::same_as<Key, std::string> &&
                                       std::convertible_to<const K&, std::string_view>));

  // The key's hash where the index will be asked for it or given it, and 0 where not.
  template <class K>
  std::uint64_t HashFor(const K& key, bool adding = false) const {
    if constexpr (kIndexable<K>) {
      if (index_ || (adding && entries_.size() + 1 >= kIndexedFrom))
        return ordered_map_detail::HashOf(key);
    }
    return 0;
  }

  template <class K>
  std::size_t Locate(const K& key, std::uint64_t hash) const {
    if constexpr (kIndexable<K>) {
      if (index_) {
        return index_->Find(hash, [&](std::size_t at) { return entries_[at].first == key; });
      }
    }
    const auto found =
        std::find_if(begin(), end(), [&](const value_type& e) { return e.first == key; });
    return found == end() ? kNone : static_cast<std::size_t>(found - begin());
  }

  // Everything that can throw comes before the list or the index changes.
  Value& Append(Key key, Value value, std::uint64_t hash) {
    std::unique_ptr<PositionIndex> built;
    if constexpr (kHashable) {
      if (index_) {
        index_->Reserve(entries_.size() + 1);
      } else if (entries_.size() + 1 >= kIndexedFrom) {
        built = std::make_unique<PositionIndex>();
        built->Reserve(entries_.size() + 1);
        for (const auto& entry : entries_) built->Add(ordered_map_detail::HashOf(entry.first));
      }
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (built) index_ = std::move(built);
    if (index_) index_->Add(hash);
    return entries_.back().second;
  }

  std::vector<value_type> entries_;
  // Where each key lies in the list, once there are enough; null before.
  std::unique_ptr<PositionIndex> index_;
};

}  // namespace duovex::support
