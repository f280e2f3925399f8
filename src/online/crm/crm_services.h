/*
 * Two services wrap the CRM server's adapters, one for the player's attributes and one for the
 * player's segments. Each builds its adapter in Awake, so a fetch belongs after that call, and
 * ends its lifetime in Destroy. The attribute service also holds the switch that TAUQService reads
 * before it asks for attributes.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/online/iuser_service.h"
#include "framework/services/abstract_service.h"
#include "online/crm/crm_api_adapters.h"
#include "online/crm/icrm_service.h"
#include "support/lifetime.h"

namespace duovex::online {

// Fetches the attributes anew at every call. It needs the context "ctx/crmservice" to exist.
class CRMService : public framework::AbstractService, public ICRMService {
 public:
  CRMService();

  void Awake() override { adapter_.emplace(); }
  void Destroy() override { lifetime_.End(); }

  void GetServerUserAttributes(AttributesCallback on_success,
                               std::function<void()> on_error) override;
  // Only stores the flag and fetches nothing. TAUQService::Send reads it anew for each request, so
  // a change affects the next one.
  void SetUserAttributesEnabled(bool enabled) override { attributes_enabled_ = enabled; }
  bool IsUserAttributesEnabled() const override { return attributes_enabled_; }

 private:
  std::optional<KelvraCRMServiceApiAdapter> adapter_;
  framework::ServiceDependency<contracts::IUserService> user_{this};
  bool attributes_enabled_ = false;
  support::Lifetime lifetime_;
};

// Keeps the fetched segments for the rest of the run, and reports them to analytics.
class CRMUserSegmentationService : public framework::AbstractService,
                                   public ICRMUserSegmentationService {
 public:
  CRMUserSegmentationService();

  void Awake() override { adapter_.emplace(); }
  void Destroy() override { lifetime_.End(); }

  void FetchUserSegments(std::function<void()> on_success, std::function<void()> on_error) override;
  // Hands out a copy, so a list taken earlier does not change when a later fetch replaces the
  // segments. It is empty until a fetch has filled it.
  std::vector<std::string> GetUserSegments() const override { return segments_; }

 private:
  std::vector<std::string> segments_;
  std::optional<KelvraCRMUserSegmentationServiceApiAdapter> adapter_;
  framework::ServiceDependency<contracts::IUserService> user_{this};
  framework::ServiceDependency<contracts::IAnalyticsService> analytics_{this};
  support::Lifetime lifetime_;
};

}  // namespace duovex::online
