#include "online/sanctions/ofac_varnox_adapter.h"

#include <exception>
#include <utility>

#include "engine/core/settings.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/util/extensions.h"
#include "online/rest_support.h"

namespace duovex::online {
namespace {

using framework::StringExtensions;

constexpr char kClientKey[] = "kelvra";
constexpr float kHttpTimeout = 5;

struct VarnoxOFACResponse : framework::RestBaseResponse {
  void Describe(framework::JsonFields& fields) override {
    RestBaseResponse::Describe(fields);
    fields("success", success)("prob_cb", prob_cb)("action", action)("reason", reason)("error",
                                                                                       error);
  }
  std::string CreateValidationString(std::string_view) const override { return ""; }

  bool success = false;
  std::string prob_cb;
  std::string action;
  std::string reason;
  std::string error;
};

CheckIpResponse ToResult(const VarnoxOFACResponse& reply) {
  return {.response_status = reply.success,
          .action = reply.success ? reply.action : VarnoxOFACActions::kUnknown,
          .reason = reply.success ? reply.reason : reply.error,
          .raw_response = reply.raw_response};
}

// The service has no sandbox.
framework::UrlMapping RiskUrls() {
  framework::UrlMapping urls;
  for (const auto environment : support::EnumValues<framework::Environment>())
    urls[environment] = engine::Setting("hosts.risk") + "/risk";
  return urls;
}

}  // namespace

OFACVarnoxAdapter::OFACVarnoxAdapter(const std::string& shared_secret)
    : AbstractApiAdapter("KelvraGames.Framework.Services.OFAC.OFACVarnoxAdapter",
                         {"OFAC-API", "4.3.0", shared_secret, RiskUrls()},
                         MakeHttpAdapter(kHttpTimeout, kSmallReply)) {}

void OFACVarnoxAdapter::CheckIp(const std::string& ip,
                                const std::function<void(const CheckIpResponse&)>& on_result,
                                framework::InternalErrorHandler on_error) {
  try {
    // The blank after the colon is part of what is signed.
    const std::string json = "{\"ip_address\": " + support::DumpJson(ip) + "}";
    const std::string message = StringExtensions::Base64ToUrl(framework::EncodeBase64(json));
    const std::string signature = StringExtensions::Base64ToUrl(
        framework::CryptoExtensions::ToHMACSHA1(message, adapter_data_.shared_secret_key));
    Get<VarnoxOFACResponse>(
        "/riskservice/riskservice", {{"client", kClientKey}, {"msg", message}, {"sig", signature}},
        [on_result](const VarnoxOFACResponse& reply) { on_result(ToResult(reply)); },
        std::move(on_error), /*skip_validation=*/true);
  } catch (const std::exception& error) {
    on_result({.reason = "MALFORMED_RESPONSE", .detail = error.what()});
  }
}

}  // namespace duovex::online
