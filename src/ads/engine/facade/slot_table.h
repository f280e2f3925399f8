#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "support/signal.h"

namespace duovex::ads::engine {

// Owns the one ad or loader of each slot, together with the connections that pass its events on.
template <class T>
class SlotTable {
 public:
  T* Get(const std::string& slot) const {
    const auto entry = entries_.find(slot);
    return entry == entries_.end() ? nullptr : entry->second.object.get();
  }

  void Add(const std::string& slot, std::shared_ptr<T> object, support::Connections connections) {
    entries_.emplace(slot, Entry{std::move(object), std::move(connections)});
  }

  void Destroy(const std::string& slot) {
    auto node = entries_.extract(slot);
    if (!node) return;
    node.mapped().connections.Clear();
    node.mapped().object->Dispose();
  }

  void DestroyAll() {
    while (!entries_.empty()) Destroy(entries_.begin()->first);
  }

 private:
  struct Entry {
    std::shared_ptr<T> object;
    support::Connections connections;
  };

  std::map<std::string, Entry> entries_;
};

}  // namespace duovex::ads::engine
