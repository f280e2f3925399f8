#pragma once

#include <functional>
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

  // Has what `make` returns registered under Key in place of the real service. It is called when
  // that service's turn comes, so the earlier tiers are there.
  template <class Key>
  void Replace(std::function<std::shared_ptr<Key>()> make) {
    replacements_.Set(framework::ServiceKey::Of<Key>(), std::move(make));
  }

  // Adds a new Service to the batch under Key, or its replacement.
  template <class Key, class Service = Key, class... Args>
  Key& Add(framework::ServiceBatch& batch, Args&&... args) const {
    if (const auto* replacement = replacements_.Find(framework::ServiceKey::Of<Key>())) {
      return batch.Add<Key>(std::dynamic_pointer_cast<Key>((*replacement)()));
    }
    return batch.Emplace<Key, Service>(std::forward<Args>(args)...);
  }

 private:
  using Factory = std::function<std::shared_ptr<framework::IService>()>;

  support::OrderedMap<framework::ServiceKey, Factory> replacements_;
};

}  // namespace duovex::app
