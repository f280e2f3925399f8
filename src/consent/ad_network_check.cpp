/*
 * Decides whether the ad network list shipped as a resource still matches the one stored with the
 * player's last GDPR answer. Both functions share two stored values: the list's text and the app
 * version for which it last held. After an answer both values are written, while a comparison only
 * renews the version.
 */
#include "consent/ad_network_check.h"

#include <string>

#include "consent/ad_network_list.h"
#include "consent/consent_state.h"
#include "engine/io/resources.h"
#include "framework/infra/application_info.h"

namespace duovex::consent {
namespace {

constexpr char kNetworkListResource[] = "consent/NetworkList.json";

}  // namespace

bool IsAdNetworksChanged(ConsentState& state) {
  const std::string app_version = framework::ApplicationInfo::Version();
  // An empty version never takes this shortcut, so the lists are then compared on each call.
  if (!app_version.empty() && state.store.Get(key::kNetworkListAppVersion) == app_version) {
    return false;
  }
  const auto current = engine::Resources::Read(kNetworkListResource);
  if (!current) {
    state.logger.Debug("[GDPR] Generated network list is null");
    return false;
  }
  const std::string stored = state.store.Get(key::kLastReadAdNetworkList).value_or("");
  if (stored.empty()) {
    state.logger.Debug("[GDPR] Last read network list is empty");
    return true;
  }
  const auto answered_for = AdNetworkList::Parse(stored);
  // A stored list that can no longer be parsed counts as changed.
  if (!answered_for || answered_for != AdNetworkList::Parse(*current)) return true;

  // Written only on a match. Storing it for a changed list would make the next call return false
  // before the player has answered.
  state.store.Set(key::kNetworkListAppVersion, app_version);
  return false;
}

void SetLastReadAdNetworks(ConsentState& state) {
  const auto current = engine::Resources::Read(kNetworkListResource);
  if (!current) return state.logger.Debug("[GDPR] Network list is null");
  state.logger.Debug("[GDPR] Last read ad network list saved");
  state.store.Set(key::kLastReadAdNetworkList, *current);
  state.store.Set(key::kNetworkListAppVersion, framework::ApplicationInfo::Version());
}

}  // namespace duovex::consent
