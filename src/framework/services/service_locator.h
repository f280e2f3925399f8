#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/services/abstract_service.h"
#include "framework/services/service_batch.h"
#include "framework/services/service_decorator.h"
#include "framework/services/service_key.h"
#include "support/ordered_map.h"

namespace duovex::framework {

// The check that may follow a batch.
using ConfigurationFunction = std::function<bool()>;

// The registry: owns the services, boots them batch by batch and finds them by key type. A service
// may load a batch of its own while it starts. Main thread only.
class ServiceLocator {
 public:
  static ServiceLocator& Instance();

  ServiceLocator();
  ~ServiceLocator();

  // A service that fails to wake or start is logged and left out. A missing or circular dependency,
  // or a key handed over twice, throws and ends the batch. Returns the check's result.
  bool LoadServices(ServiceBatch services, const ConfigurationFunction& load_post_callback = {});

  // Logs and throws ServiceNotInitializedOrNotFound when nothing is registered under the key.
  IService& GetService(const ServiceKey& key) const;
  template <class T>
  T& GetService() const {
    return dynamic_cast<T&>(GetService(ServiceKey::Of<T>()));
  }

  // Null when nothing is registered under T.
  template <class T>
  T* FindService() const {
    return HasService<T>() ? &GetService<T>() : nullptr;
  }

  // Calls back at once if the service is started, otherwise at the end of the batch that starts it.
  template <class T>
  void GetServiceAsync(std::function<void(T&)> callback) {
    WhenStarted(ServiceKey::Of<T>(), [callback = std::move(callback)](IService& service) {
      callback(dynamic_cast<T&>(service));
    });
  }

  bool HasService(const ServiceKey& key) const { return booted_.Contains(key); }
  template <class T>
  bool HasService() const {
    return HasService(ServiceKey::Of<T>());
  }
  bool IsServiceStarted(const ServiceKey& key) const;
  ServiceStatus GetServiceStatus(const ServiceKey& key) const;

  // Runs every service's Destroy in boot order, then forgets them all. The objects themselves last
  // as long as the registry, because scene objects that go later may still point at them.
  void Destroy();

  bool IsBooted() const { return is_booted_; }

 private:
  using ServiceCallback = std::function<void(IService&)>;

  void WhenStarted(const ServiceKey& key, ServiceCallback callback);
  void InitService(const ServiceKey& key, AbstractService& service);
  void Inject(const AbstractService::Slot& slot, AbstractService& service);
  void BootService(const ServiceKey& key, AbstractService& service);
  void RunQueuedCallbacks();

  Logger& logger_;
  bool is_booted_ = false;
  bool first_run_ = true;
  std::vector<std::shared_ptr<IService>> owned_;
  support::OrderedMap<ServiceKey, IService*> available_;  // Handed over, whether booted or not.
  support::OrderedMap<ServiceKey, ServiceDecorator> booted_;
  support::OrderedMap<ServiceKey, std::vector<ServiceCallback>> waiting_;
  std::vector<ServiceKey> in_progress_;
};

}  // namespace duovex::framework
