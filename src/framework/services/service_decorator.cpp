#include "framework/services/service_decorator.h"

#include "framework/errors/kg_exception_helper.h"

namespace duovex::framework {

ServiceDecorator::ServiceDecorator(IService* service)
    : service_(dynamic_cast<AbstractService*>(service)) {
  if (!service_) {
    throw KGExceptionHelper::CreateException(KGCoreErrors::kServiceDeclarationError,
                                             "Invalid service passed to ServiceDecorator: {0} ",
                                             {service ? "IService" : ""});
  }
}

void ServiceDecorator::Awake() {
  service_->status_ = ServiceStatus::Awaking;
  service_->InitSubContextDef();
  service_->Awake();
  service_->status_ = ServiceStatus::Awake;
}

void ServiceDecorator::Start() {
  service_->status_ = ServiceStatus::Starting;
  service_->Start();
  service_->status_ = ServiceStatus::Started;
}

void ServiceDecorator::Destroy() {
  service_->status_ = ServiceStatus::Destroying;
  service_->Destroy();
  service_->status_ = ServiceStatus::Destroyed;
}

}  // namespace duovex::framework
