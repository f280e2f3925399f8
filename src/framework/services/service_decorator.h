#pragma once

#include "framework/services/abstract_service.h"

namespace duovex::framework {

// The registry's view of one service: runs each life-cycle step and keeps the status in step.
class ServiceDecorator final : public IService {
 public:
  // Refuses a null service, and one that does not derive from AbstractService.
  explicit ServiceDecorator(IService* service);

  IService& GetOriginalService() const { return *service_; }
  AbstractService& GetAbstractService() const { return *service_; }

  void Awake() override;
  void Start() override;
  void Destroy() override;

 private:
  AbstractService* service_;
};

}  // namespace duovex::framework
