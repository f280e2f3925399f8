#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "ads/engine/bridge/native_handle.h"

namespace duovex::ads::engine {

// Finds the object that a native message is about, by hash alone, without keeping it alive.
template <class T>
class WeakReferenceMap {
 public:
  // Ignores a handle without a native object, and throws when the hash is taken.
  void Add(const NativeHandle& key, const std::shared_ptr<T>& object) {
    if (key == NativeHandle::Zero()) return;
    if (!entries_.try_emplace(key.hash, object).second) {
      throw std::invalid_argument("An item with the same key has already been added.");
    }
  }

  std::shared_ptr<T> Get(const NativeHandle& key) const {
    const auto entry = entries_.find(key.hash);
    return entry == entries_.end() ? nullptr : entry->second.lock();
  }

  void Remove(const NativeHandle& key) { entries_.erase(key.hash); }
  bool ContainsKey(const NativeHandle& key) const { return entries_.contains(key.hash); }

 private:
  std::unordered_map<std::int32_t, std::weak_ptr<T>> entries_;
};

}  // namespace duovex::ads::engine
