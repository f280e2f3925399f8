#include "framework/services/service_locator.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/singleton.h"
#include "framework/errors/kg_exception_helper.h"

namespace duovex::framework {
namespace {

AbstractService& CheckDeclaration(const ServiceKey& key, IService* service) {
  auto* base = dynamic_cast<AbstractService*>(service);
  // Only an AbstractService knows its own name.
  const std::string name = base ? base->ClassName() : std::string(key.Name());
  if (!service || !key.Accepts(*service)) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kServiceDeclarationError,
                                             "Invalid interface declared for Service, {0} ({1})",
                                             {name, name});
  }
  if (!base) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kServiceDeclarationError,
                                             "Service '{0}' is not extending from AbstractService",
                                             {name});
  }
  return *base;
}

}  // namespace

ServiceLocator& ServiceLocator::Instance() { return engine::Singleton<ServiceLocator>(); }

ServiceLocator::ServiceLocator()
    : logger_(Logger::Factory::Create("KelvraGames.Framework.Core.Services.Base.ServiceLocator")) {}

ServiceLocator::~ServiceLocator() {
  waiting_.clear();
  booted_.clear();
  available_.clear();
  // Newest first, so that a service is freed before those it may rely on.
  while (!owned_.empty()) {
    const auto last = std::move(owned_.back());
    owned_.pop_back();
  }
}

bool ServiceLocator::LoadServices(ServiceBatch services,
                                  const ConfigurationFunction& load_post_callback) {
  // Owned before anything can throw: the caller may have kept references to them.
  for (const auto& entry : services.Entries()) owned_.push_back(entry.service);
  for (const auto& [key, service] : services.Entries()) {
    if (!available_.TryAdd(key, service.get())) {
      throw ArgumentException("An item with the same key has already been added. Key: " +
                              std::string(key.Name()));
    }
  }
  for (const auto& [key, service] : services.Entries()) {
    AbstractService& checked = CheckDeclaration(key, service.get());
    if (!HasService(key)) InitService(key, checked);
  }
  if (std::exchange(first_run_, false)) is_booted_ = true;

  const bool result = !load_post_callback || load_post_callback();
  logger_.Info("Loading services {0}", result ? "completed successfully!" : "failed!");
  RunQueuedCallbacks();
  return result;
}

IService& ServiceLocator::GetService(const ServiceKey& key) const {
  if (const auto* service = booted_.Find(key)) return service->GetOriginalService();
  const KGException error = KGExceptionHelper::CreateException(
      KGCoreErrors::kServiceNotInitializedOrNotFound, ErrorSource(key.Name()),
      {std::string(key.Name().empty() ? "UNKNOWN" : key.Name())});
  logger_.Error(error.what());
  throw error;
}

bool ServiceLocator::IsServiceStarted(const ServiceKey& key) const {
  return GetServiceStatus(key) == ServiceStatus::Started;
}

ServiceStatus ServiceLocator::GetServiceStatus(const ServiceKey& key) const {
  const auto* service = booted_.Find(key);
  return service ? service->GetAbstractService().Status() : ServiceStatus::NotStarted;
}

void ServiceLocator::Destroy() {
  // A copy, since a Destroy step may come back here; the status keeps each to one call.
  for (auto [key, service] : support::OrderedMap(booted_)) {
    if (service.GetAbstractService().Status() != ServiceStatus::Started) continue;
    try {
      service.Destroy();
    } catch (const std::exception& error) {
      logger_.Error("Unable to destroy service {0}", service.GetAbstractService().ClassName(),
                    error);
    }
  }
  booted_.clear();
  available_.clear();
  is_booted_ = false;
}

void ServiceLocator::WhenStarted(const ServiceKey& key, ServiceCallback callback) {
  if (IsServiceStarted(key)) return callback(GetService(key));
  waiting_[key].push_back(std::move(callback));
}

void ServiceLocator::InitService(const ServiceKey& key, AbstractService& service) {
  in_progress_.push_back(key);
  try {
    for (const auto& slot : service.slots_) Inject(slot, service);
    BootService(key, service);
  } catch (...) {
    in_progress_.pop_back();
    throw;
  }
  in_progress_.pop_back();
}

void ServiceLocator::Inject(const AbstractService::Slot& slot, AbstractService& service) {
  const std::string wanted(slot.key.Name());
  if (std::ranges::count(in_progress_, slot.key) > 0) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kServiceCircularDependencyError,
                                             "Circular dependency found between {0} and {1}",
                                             {service.ClassName(), wanted});
  }
  if (!HasService(slot.key)) {
    IService* const* candidate = available_.Find(slot.key);
    if (!candidate) {
      throw KGExceptionHelper::CreateException(
          KGCoreErrors::kServiceDependencyNotInitializedOrNotFound,
          ErrorSource(service.ClassName()), {wanted});
    }
    InitService(slot.key, CheckDeclaration(slot.key, *candidate));
  }
  auto& dependency = dynamic_cast<AbstractService&>(GetService(slot.key));
  slot.fill(dependency);
  logger_.Info("Injecting service \"{0}\" as dependency to \"{1}\"", dependency.ClassName(),
               service.ClassName());
}

void ServiceLocator::BootService(const ServiceKey& key, AbstractService& service) {
  if (HasService(key)) return;
  try {
    ServiceDecorator decorator(&service);
    decorator.Awake();
    logger_.Info("Service '{0}' is awake!", key.Name());
    decorator.Start();
    logger_.Info("Service '{0}' is started!", key.Name());
    booted_.TryAdd(key, decorator);
  } catch (const std::exception& error) {
    logger_.Error("Unable to initialize service {0}", service.ClassName(), error);
  }
}

void ServiceLocator::RunQueuedCallbacks() {
  // Each list is taken out before it runs: a callback may queue more, or load a batch itself.
  for (const ServiceKey& key : waiting_.Keys()) {
    if (!IsServiceStarted(key)) continue;
    for (const auto& callback : std::exchange(waiting_[key], {})) {
      try {
        callback(GetService(key));
      } catch (const std::exception& error) {
        logger_.Error("Executing a callback for non-loaded yet services throws an exception: {0}",
                      ExceptionInfo::Of(error));
      }
    }
  }
}

}  // namespace duovex::framework
