#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/context/isub_context_def.h"
#include "framework/errors/kg_error.h"
#include "framework/logging/logger.h"
#include "framework/services/iservice.h"
#include "framework/services/service_key.h"
#include "support/enum_names.h"

namespace duovex::framework {

DUOVEX_ENUM(ServiceStatus, NotStarted, Awaking, Awake, Starting, Started, Destroying, Destroyed);

using ServiceErrorCallbackHandler = std::function<void(const KGError&)>;

template <class T>
class ServiceDependency;

// The base of every service: its name, logger, status and dependency slots. The three life-cycle
// steps do nothing unless overridden.
//
//   class StarService : public framework::AbstractService, public contracts::IStar {
//    public:
//     StarService() : AbstractService("KelvraGames.Framework.Services.StarService") {}
//     void Start() override { count_ = store_->GetInt("star_count", 0); }
//    private:
//     framework::ServiceDependency<contracts::IPersistencyService> store_{this};
//   };
class AbstractService : public virtual IService {
 public:
  AbstractService(const AbstractService&) = delete;
  AbstractService& operator=(const AbstractService&) = delete;

  void Awake() override {}
  void Start() override {}
  void Destroy() override {}

  ServiceStatus Status() const { return status_; }
  const std::string& ClassName() const { return class_name_; }

 protected:
  // `class_name` is the dotted name that logs and errors show.
  explicit AbstractService(std::string_view class_name,
                           std::unique_ptr<ISubContextDef> context_def = nullptr,
                           const ErrorMap& error_map = {});

  // The definition handed to the constructor, as the type it was made with.
  template <class Definition>
  Definition& ContextDef() const {
    return dynamic_cast<Definition&>(*context_def_);
  }

  Logger& logger_;

 private:
  friend class ServiceDecorator;
  friend class ServiceLocator;
  template <class T>
  friend class ServiceDependency;

  struct Slot {
    ServiceKey key;
    std::function<void(IService&)> fill;
  };

  void InitSubContextDef();

  std::string class_name_;
  ServiceStatus status_ = ServiceStatus::NotStarted;
  std::unique_ptr<ISubContextDef> context_def_;
  std::vector<Slot> slots_;
};

// A member that the registry points at the service registered under T before its owner wakes,
// booting that service first if need be. Slots are filled in the order they are declared.
template <class T>
class ServiceDependency {
 public:
  explicit ServiceDependency(AbstractService* owner) {
    owner->slots_.push_back(
        {ServiceKey::Of<T>(), [this](IService& found) { service_ = dynamic_cast<T*>(&found); }});
  }
  ServiceDependency(const ServiceDependency&) = delete;
  ServiceDependency& operator=(const ServiceDependency&) = delete;

  // Null until the owner is booted.
  T* Get() const { return service_; }
  T* operator->() const { return service_; }
  T& operator*() const { return *service_; }
  explicit operator bool() const { return service_ != nullptr; }

 private:
  T* service_ = nullptr;
};

}  // namespace duovex::framework
