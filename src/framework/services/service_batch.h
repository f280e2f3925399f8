#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "framework/services/service_key.h"

namespace duovex::framework {

// Services to be booted together, in order, each with the key it will be found under.
class ServiceBatch {
 public:
  struct Entry {
    ServiceKey key;
    std::shared_ptr<IService> service;
  };

  // Makes a Service to be registered under Key.
  template <class Key, std::derived_from<Key> Service = Key, class... Args>
  Service& Emplace(Args&&... args) {
    return Add<Key>(std::make_shared<Service>(std::forward<Args>(args)...));
  }

  // Takes a unique_ptr or a shared_ptr.
  template <class Key, class Pointer>
  auto& Add(Pointer service) {
    auto& added = *service;
    Add(ServiceKey::Of<Key>(), std::move(service));
    return added;
  }

  void Add(ServiceKey key, std::shared_ptr<IService> service) {
    entries_.push_back({key, std::move(service)});
  }

  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace duovex::framework
