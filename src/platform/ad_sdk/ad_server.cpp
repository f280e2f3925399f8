#include "platform/ad_sdk/ad_server.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "platform/ad_sdk/inative_ad_sdk.h"
#include "support/json.h"
#include "support/text.h"

namespace duovex::platform::ad_sdk {
namespace {

constexpr const char* kSource = "standin";

void SendText(std::string method, std::string text) {
  engine::Runtime::PostMessage(std::string(kAdMessageReceiverName), std::move(method),
                               std::move(text));
}

void SendJson(std::string method, const support::JsonValue& json) {
  SendText(std::move(method), support::DumpJson(json));
}

void RefuseCredit(const std::string& impression_id, const char* code, const char* reason) {
  SendJson("OnValidationFailure",
           {{"impressionId", impression_id}, {"errorCode", code}, {"errorMsg", reason}});
}

}  // namespace

AdOutcome ConfiguredOutcome(AdFormat format) {
  if (!engine::Device::IsNetworkReachable()) return AdOutcome::noFill;
  static constexpr std::array kKeys = {"ads.banner", "ads.interstitial", "ads.prestitial",
                                       "ads.rewarded", "ads.customContent"};
  const std::string value = engine::Setting(kKeys.at(static_cast<std::size_t>(format)));
  return support::ParseEnum<AdOutcome>(value).value_or(AdOutcome::noFill);
}

void SendMessage(std::string method, const std::vector<std::string>& fields, char separator) {
  std::vector<std::string> safe = fields;
  for (std::string& field : safe) std::ranges::replace(field, separator, '_');
  SendText(std::move(method), support::Join(safe, std::string(1, separator)));
}

std::string AdServer::NewImpressionId() { return "impression-" + std::to_string(++impressions_); }

void AdServer::TrackImpression(AdFormat format, const std::string& slot,
                               const std::string& impression_id) {
  const std::string json = support::DumpJson({
      {"impressionId", impression_id},
      {"slotName", slot},
      {"slotType", support::EnumName(format)},
      {"creativeType", "placeholder"},
      {"lineItemId", "1"},
      {"creativeId", "1"},
      {"providerId", kSource},
      {"network", "none"},
      {"attemptDate", engine::Time::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")},
      {"adGroupId", "1"},
  });
  (format == AdFormat::BannerAd ? last_banner_ : last_full_screen_) = json;
  SendText("OnDidTrackImpression", std::string(kSource) + ":" + json);
}

void AdServer::TrackCall(AdFormat format, std::string_view step, const std::string& subject,
                         const std::string& detail) {
  SendMessage("OnMakeTrackCall", {"ad_funnel", support::EnumName(format), std::string(step),
                                  subject, detail, "", "1", ""});
}

void AdServer::GrantCredit(const std::string& impression_id, const std::string& slot,
                           const std::string& surface, bool valid) {
  credits_[impression_id] = {.valid = valid};
  SendJson("OnCreditAvailable", {{"impressionId", impression_id},
                                 {"providerPayload", kSource},
                                 {"providerPayloadSignature", "unsigned"},
                                 {"rewardClaim", "claim-" + impression_id},
                                 {"rewardClaimSignature", "unsigned"},
                                 {"slotName", slot},
                                 {"surfaceName", surface}});
}

void AdServer::ValidateCredit(const std::string& impression_id) {
  const auto credit = credits_.find(impression_id);
  if (credit == credits_.end() || !credit->second.valid) {
    return RefuseCredit(impression_id, "40962", "Invalid signature");
  }
  if (credit->second.processed) return RefuseCredit(impression_id, "40964", "Already claimed");
  SendJson("OnValidationSuccess", {{"impressionId", impression_id},
                                   {"reward",
                                    {{"type", "placeholder"},
                                     {"value", "1"},
                                     {"validity", "session"},
                                     {"validitySignature", "proof-of-" + impression_id}}}});
}

void AdServer::MarkCreditProcessed(const std::string& impression_id) {
  const auto credit = credits_.find(impression_id);
  if (credit != credits_.end()) credit->second.processed = true;
}

int AdServer::ProcessedCredits() const {
  return std::ranges::count_if(credits_, [](const auto& entry) { return entry.second.processed; });
}

}  // namespace duovex::platform::ad_sdk
