#pragma once

#include <map>
#include <utility>

namespace duovex::framework {

// A named map whose writes say whether they may replace a value.
template <class Key, class Value>
class KeyValueContainer {
 public:
  KeyValueContainer() = default;
  explicit KeyValueContainer(Key container_key) : container_key_(std::move(container_key)) {}

  const Key& ContainerKey() const { return container_key_; }

  // A default-made value when the key is absent.
  Value Get(const Key& key) const {
    const auto entry = data_.find(key);
    return entry == data_.end() ? Value() : entry->second;
  }

  void Put(const Key& key, Value value, bool update_if_exists) {
    if (update_if_exists || !Contains(key)) data_.insert_or_assign(key, std::move(value));
  }

  void Remove(const Key& key) { data_.erase(key); }
  bool Contains(const Key& key) const { return data_.contains(key); }
  void Clear() { data_.clear(); }
  int Count() const { return static_cast<int>(data_.size()); }

 private:
  Key container_key_{};
  std::map<Key, Value> data_;
};

}  // namespace duovex::framework
