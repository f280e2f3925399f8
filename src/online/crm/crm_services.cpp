#include "online/crm/crm_services.h"

#include <memory>

#include <fmt/format.h>

#include "framework/context/context.h"
#include "framework/errors/kg_core_errors.h"
#include "online/crm/crm_consts.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::online {
namespace {

using Keys = CRMServiceConsts::Context;

class CRMServiceContextDef : public framework::ISubContextDef {
 public:
  void Init() override {}

  bool Validate(std::string& reason) override {
    if (framework::Context::GetInstance().HasContext(Keys::kName)) return true;
    reason = fmt::format("Context {}is missing.", Keys::kName);
    return false;
  }
};

contracts::ObjectMap CurrentPayload() {
  contracts::ObjectMap values;
  const auto functions = framework::Context::GetInstance().GetData(Keys::kName, Keys::kKeyPayload);
  for (const auto& [key, function] : functions.ValueOr(CRMPayload())) values.Set(key, function());
  return values;
}

// Says whether the call can go ahead.
bool CheckCallbacks(bool has_success_callback, const std::function<void()>& on_error,
                    const char* method, const framework::AbstractService& service) {
  if (!on_error) {
    throw framework::KGException(
        framework::KGCoreErrors::kGenericException,
        support::Format(
            "CRMService.{0} method cannot be executed! errorCallback cannot be found! [source:{1}]",
            method, service.ClassName()));
  }
  if (!has_success_callback) on_error();
  return has_success_callback;
}

}  // namespace

CRMService::CRMService()
    : AbstractService("KelvraGames.Framework.Services.CRM.CRMService",
                      std::make_unique<CRMServiceContextDef>()) {}

void CRMService::GetServerUserAttributes(AttributesCallback on_success,
                                         std::function<void()> on_error) {
  if (!CheckCallbacks(on_success != nullptr, on_error, "GetServerUserAttributes", *this)) return;

  const auto on_reply = [this, on_success](const GetUserAttributesResponse& reply) {
    if (!reply.data)
      logger_.Error("Could not parse response data. Error details: {0}", "The reply has no data.");
    on_success(reply.data.value_or(contracts::ObjectMap()));
  };
  const auto on_failure = [this, on_error](const framework::RestErrorResponse& error) {
    logger_.Error("Could not get the data from server. Error response: {0}",
                  support::Excerpt(error.raw_response));
    on_error();
  };
  adapter_->GetUserAttributes({user_->GetUserId(), CurrentPayload()}, lifetime_.Guard(on_reply),
                              lifetime_.Guard(on_failure));
}

CRMUserSegmentationService::CRMUserSegmentationService()
    : AbstractService("KelvraGames.Framework.Services.CRM.CRMUserSegmentationService") {}

void CRMUserSegmentationService::FetchUserSegments(std::function<void()> on_success,
                                                   std::function<void()> on_error) {
  if (!CheckCallbacks(on_success != nullptr, on_error, "FetchUserSegments", *this)) return;

  const auto on_reply = [this, on_success](const FetchUserSegmentsResponse& reply) {
    segments_ = reply.user_segments;
    if (!segments_.empty())
      analytics_->TrackEvent("segment", {{"segments", framework::Json::Serialize(segments_)}});
    on_success();
  };
  adapter_->FetchUserSegments(FetchUserSegmentsRequest(user_->GetUserId()),
                              lifetime_.Guard(on_reply),
                              lifetime_.Guard([on_error](const auto&) { on_error(); }));
}

}  // namespace duovex::online
