/*
 * Keeps one object per maker function, matched by the function's address, and frees them in
 * reverse order.
 */
#include "engine/core/singleton_store.h"

#include "engine/core/singleton.h"
#include "engine/engine_state.h"

namespace duovex::engine {

void* SingletonStore::FindOrMake(Maker make) {
  const std::lock_guard lock(mutex_);
  for (const Entry& entry : entries_) {
    if (entry.make == make) return entry.address;
  }
  // A constructor may ask for another singleton, which the recursive mutex allows; the inner one
  // is then stored first and freed later.
  auto made = make();
  return entries_.emplace_back(Entry{make, made.get(), made}).address;
}

void SingletonStore::Clear() {
  std::unique_lock lock(mutex_);
  while (!entries_.empty()) {
    // The entry stays listed until its object is gone. An index is kept, not an iterator, as
    // entries added meanwhile may move the storage.
    const auto index = entries_.size() - 1;
    auto owner = std::move(entries_[index].owner);
    // A destructor may join a thread that is asking for another singleton.
    lock.unlock();
    owner.reset();
    lock.lock();
    entries_.erase(entries_.begin() + index);
  }
}

void* detail::FindOrMakeSingleton(SingletonStore::Maker make) {
  return State().singletons.FindOrMake(make);
}

}  // namespace duovex::engine
