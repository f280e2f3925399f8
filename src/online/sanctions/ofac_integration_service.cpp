#include "online/sanctions/ofac_integration_service.h"

#include <exception>

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "online/callbacks.h"

namespace duovex::online {

OFACIntegrationService::OFACIntegrationService()
    : AbstractService("KelvraGames.Framework.Services.OFAC.OFACIntegrationService") {}

void OFACIntegrationService::Awake() {
  if (const std::string secret = engine::Setting("secrets.risk"); !secret.empty())
    adapter_.emplace(secret);
}

void OFACIntegrationService::Start() {
  CheckStatusForClient([this](bool allowed) {
    logger_.Debug("OFAC Varnox initial check result status: {0}", allowed);
  });
}

void OFACIntegrationService::Destroy() {
  lifetime_.End();
  adapter_.reset();
}

void OFACIntegrationService::CheckIp(const std::string& ip, ResultCallback on_result) {
  if (!adapter_) return Call(on_result, true);
  Ask(ip, on_result);
}

void OFACIntegrationService::CheckStatusForClient(ResultCallback on_result) {
  const ResultCallback answer = lifetime_.Guard([this, on_result](bool allowed) {
    Report(allowed);
    Call(on_result, allowed);
  });
  if (!instruments_) {
    logger_.Error("Unable to process request when the service is not initialized yet");
    return answer(true);
  }
  if (!adapter_) return answer(true);
  if (last_result_ && last_result_->IsActionValid() && IsCoolingDown())
    return answer(last_result_->IsAllowed());

  remote_last_called_time_ = engine::Time::RealTime();
  instruments_->GetPublicIp(
      lifetime_.Guard([this, answer](const std::string& ip) { last_result_ = Ask(ip, answer); }),
      [answer] { answer(true); });
}

std::shared_ptr<const CheckIpResponse> OFACIntegrationService::Ask(
    const std::string& ip, const ResultCallback& on_result) {
  const auto result = std::make_shared<CheckIpResponse>();
  adapter_->CheckIp(
      ip,
      [this, result, on_result](const CheckIpResponse& response) {
        logger_.Debug("Received response from Varnox server: {0} ({1})", response.action,
                      response.detail);
        *result = response;
        Call(on_result, response.IsAllowed());
      },
      [on_result](const framework::RestErrorResponse&) { Call(on_result, true); });
  return result;
}

bool OFACIntegrationService::IsCoolingDown() const {
  if (!remote_last_called_time_) return false;
  const double elapsed = engine::Time::RealTime() - *remote_last_called_time_;
  if (elapsed > kRefreshIntervalSeconds) return false;
  logger_.Debug("Waiting for cooldown period in order to make a new request, elapsed time: {0}",
                elapsed);
  return true;
}

void OFACIntegrationService::Report(bool allowed) const {
  if (!analytics_) return logger_.Warn("Analytics service not available");
  try {
    analytics_->TrackEvent("ofac_iap_status", {{"type", allowed ? "enabled" : "blocked"}});
  } catch (const std::exception& error) {
    logger_.Error("An exception thrown during analyticsService.TrackEvent('ofac_iap_status')",
                  error);
  }
}

}  // namespace duovex::online
