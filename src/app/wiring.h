#pragma once

#include <memory>
#include <utility>

#include "app/stand_ins.h"
#include "framework/services/service_batch.h"
#include "support/ordered_map.h"

namespace duovex::app {

// What the services are built from. A test may change it before the app starts.
class Wiring {
 public:
  StandIns sdks = StandIns::ForDesktop();

  // Has `service` registered under Key in place of the real one.
  template <class Key>
  void Replace(std::shared_ptr<Key> service) {
    replacements_.Set(framework::ServiceKey::Of<Key>(), std::move(service));
  }

  // Adds a new Service to the batch under Key, or its replacement.
  template <class Key, class Service = Key, class... Args>
  Key& Add(framework::ServiceBatch& batch, Args&&... args) const {
    if (const auto* replacement = replacements_.Find(framework::ServiceKey::Of<Key>())) {
      return batch.Add<Key>(std::dynamic_pointer_cast<Key>(*replacement));
    }
    return batch.Emplace<Key, Service>(std::forward<Args>(args)...);
  }

  // Has `service` registered under Key unless something else has been chosen.
  template <class Key>
  void ReplaceIfAbsent(std::shared_ptr<Key> service) {
    replacements_.TryAdd(framework::ServiceKey::Of<Key>(), std::move(service));
  }

 private:
  support::OrderedMap<framework::ServiceKey, std::shared_ptr<framework::IService>> replacements_;
};

}  // namespace duovex::app
