#include "online/parent/nxid_service.h"

#include <map>
#include <vector>

#include "framework/json/json.h"
#include "online/callbacks.h"
#include "online/rest_support.h"
#include "support/text.h"

namespace duovex::online {
namespace {

constexpr float kHttpTimeout = 15;
constexpr int kNetworkIdKelvraGames = 50;
constexpr int kNetworkIdVarnox = 18;

struct NXIDRequestData {
  void Describe(framework::JsonFields& fields) {
    fields("fromNetwork", from_network)("userIds", user_ids);
  }

  int from_network = 0;
  std::vector<std::string> user_ids;
};

// By user id, then by network.
using IdMapping = std::map<std::string, std::map<std::string, std::string>>;

}  // namespace

NXIDService::NXIDService() : AbstractService("KelvraGames.Framework.Services.NXID.NXIDService") {}

void NXIDService::Awake() { http_ = MakeHttpAdapter(kHttpTimeout, kSmallReply); }

void NXIDService::GetNXID(std::function<void(const std::string&)> on_success,
                          std::function<void()> on_error) {
  if (const std::string stored = store_->GetString(kPersistencyNxidKey); !stored.empty())
    return Call(on_success, stored);

  const auto on_answer = [this, on_success, on_error](const framework::ResponseData& answer) {
    const std::string nxid = ReadNXID(answer);
    if (nxid.empty()) return Call(on_error);
    store_->SetString(kPersistencyNxidKey, nxid, /*flush=*/true);
    analytics_->TrackEvent("link_id", {{"type", "varnox_nxid"}, {"linked_id", nxid}});
    Call(on_success, nxid);
  };
  const NXIDRequestData request{kNetworkIdKelvraGames, {user_->GetUserId()}};
  http_->Post(ParentApiUrl("/nxids/map"), framework::Json::Serialize(request),
              lifetime_.Guard(on_answer),
              /*include_http_headers_in_callback=*/false, {{"Content-Type", "application/json"}});
}

std::string NXIDService::ReadNXID(const framework::ResponseData& answer) const {
  if (answer.error_type != framework::HttpError::None) {
    logger_.Warn("Request error: {0} Payload : {1}", answer.error_type,
                 support::Excerpt(answer.raw_body));
    return "";
  }
  auto mapping = framework::JsonExtensions::Deserialize<IdMapping>(answer.body);
  return mapping ? (*mapping)[user_->GetUserId()][std::to_string(kNetworkIdVarnox)] : "";
}

}  // namespace duovex::online
