#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace duovex::engine {

// The state behind Singleton<T>().
class SingletonStore {
 public:
  using Maker = std::shared_ptr<void> (*)();

  void* FindOrMake(Maker make);
  // Frees newest first. One that is being freed can still be found, by its own members too.
  void Clear();

 private:
  struct Entry {
    Maker make;
    void* address;
    std::shared_ptr<void> owner;
  };

  std::recursive_mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace duovex::engine
