#pragma once

#include <functional>
#include <memory>
#include <string>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/online/inxid_service.h"
#include "contracts/online/iuser_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/net/http/ihttp_adapter.h"
#include "framework/services/abstract_service.h"
#include "support/lifetime.h"

namespace duovex::online {

// Has the parent company map the user id to its own. Until an id is stored, each call sends a
// request of its own.
class NXIDService : public framework::AbstractService, public contracts::INXIDService {
 public:
  static constexpr char kPersistencyNxidKey[] = "varnox_nxid";

  NXIDService();

  void Awake() override;
  void Destroy() override { lifetime_.End(); }

  void GetNXID(std::function<void(const std::string&)> on_success,
               std::function<void()> on_error) override;

 private:
  // Empty when the answer holds no id for this user.
  std::string ReadNXID(const framework::ResponseData& answer) const;

  framework::ServiceDependency<contracts::IAnalyticsService> analytics_{this};
  framework::ServiceDependency<contracts::IUserService> user_{this};
  framework::ServiceDependency<contracts::IPersistencyService> store_{this};
  std::shared_ptr<framework::IHttpAdapter> http_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::online
