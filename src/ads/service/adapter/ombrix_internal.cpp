#include "ads/service/adapter/ombrix_internal.h"

#include <exception>
#include <utility>
#include <vector>

#include "ads/service/adapter/ombrix_parts.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/online/inxid_service.h"
#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "support/text.h"

namespace duovex::ads::service {

using duovex::engine::Runtime;

OmbrixInternal::OmbrixInternal(contracts::IAdvertising& service, const engine::ScreenFacts& screen)
    : service_(service),
      banner_(MakeOmbrixBanner(link_, screen)),
      interstitial_(MakeOmbrixInterstitial(link_)),
      prestitial_(MakeOmbrixPrestitial(link_)),
      rewarded_(MakeOmbrixRewarded(link_)),
      custom_content_(MakeOmbrixCustomContent(link_)) {}

OmbrixInternal::~OmbrixInternal() {
  if (lifetime_.Ended()) return;
  link_.logger.Error("Dispose() has not been called. This 'OmbrixInternal' object is leaking");
}

bool OmbrixInternal::Validate() {
  const std::pair<std::string_view, Text> mandatory[] = {
      {ads_keys::kKeyOmbrixAppId, link_.context.GetOmbrixAppId()},
      {ads_keys::kKeyAdmobAppIdentifier, link_.context.GetAdmobAppIdentifier()},
      {ads_keys::kKeyApplovinSdkKey, link_.context.GetAppLovinSdkKey()},
  };
  std::vector<std::string> missing;
  for (const auto& [key, value] : mandatory) {
    if (support::IsNullOrEmpty(value)) missing.emplace_back(key);
  }
  if (missing.empty()) return true;
  link_.logger.Error("Following fields are mandatory that should be provided via Context: {0}",
                     support::Join(missing, ", "));
  link_.logger.Error(ads_consts::kContextValidationError);
  return false;
}

void OmbrixInternal::Initialize(contracts::INXIDService& nxid_service,
                                contracts::IComplianceService& compliance_service) {
  InstantiateAndSetupOmbrixManager();
  ListenToFacade();
  const auto on_id = [this, &compliance_service](const std::string& nxid) {
    SyncConsent(compliance_service, nxid);
  };
  const auto on_error = [this] {
    link_.logger.Debug("NXID retrieval has failed");
    InitializeSdk(std::nullopt);
  };
  nxid_service.GetNXID(lifetime_.Guard(on_id), lifetime_.Guard(on_error));
}

void OmbrixInternal::InstantiateAndSetupOmbrixManager() {
  link_.logger.Debug("OmbrixManager instantiating and setting up...");
  // Where a manager exists already, the new one gives way to it.
  duovex::engine::Object::Create("OmbrixManager").Add<engine::OmbrixManager>();
  link_.facade = engine::OmbrixManager::Instance();

  engine::OmbrixManager& facade = *link_.facade;
  const AdsContext::Fetcher& context = link_.context;
  if (service_.IsAdhoc()) {
    facade.SetEnvironment(engine::QOMEnvironment::production);
    facade.SetDevelopmentModeEnabled(true);
  }
  facade.SetBannerHiddenLoadEnabled(context.GetConfigBannerHiddenLoad());
  facade.SetAdaptiveBannerRotateEnabled(context.GetConfigAdaptiveBannerRotate());
  facade.SetContinueLoadingI12Enabled(context.GetConfigContinueLoadingInterstitial());
  facade.SetAutomatedInAppPurchaseTrackingEnabled(
      context.GetConfigAutomatedInAppPurchaseTrackingEnabled());
  if (context.GetConfigDefaultMediator() == ads_consts::Mediator::GAM) {
    facade.SetDefaultMediator(engine::Mediator::gam);
  }
}

void OmbrixInternal::ListenToFacade() {
  connections_ += link_.facade->OnSDKInitialized().connect(
      sigc::mem_fun(*this, &OmbrixInternal::HandleSdkInitialized));
  connections_ += link_.facade->OnDidTrackImpression().connect(
      [this](const std::string& json, const std::string& source) {
        link_.logger.Debug("Impression Data: {0} and Source: {1}", json, source);
        track_impression_.emit({json, source});
      });
  connections_ += link_.facade->OnMakeTrackCall().connect([this](const engine::TrackContext& call) {
    link_.logger.Debug("TrackContext: {0}", call);
    track_call_.emit({call.counter, call.kingdom, call.phylum, call.clazz, call.family, call.genus,
                      call.value, call.milestone});
  });
}

void OmbrixInternal::SyncConsent(contracts::IComplianceService& compliance_service,
                                 const std::string& nxid) {
  link_.logger.Debug("NXID retrieval got success with ID: {0}", nxid);
  compliance_service.SetNxidAndSyncConsentIfNecessary(
      nxid, lifetime_.Guard([this, nxid](bool success) {
        link_.logger.Debug("Synchronization consent with Nxid success: {0}.", success);
        InitializeSdk(nxid);
      }));
}

void OmbrixInternal::InitializeSdk(const Text& nxid) {
  link_.logger.Debug("Ombrix Initializing with OmbrixContext...");
  try {
    link_.facade->InitializeSDKWithOmbrixContext(
        service_.IsTablet() ? kClientIdAndroidTablet : kClientIdAndroidPhone,
        link_.context.GetOmbrixAppId(), CreateOmbrixContext(nxid));
  } catch (const std::exception& error) {
    link_.logger.Error("Ombrix initialization has failed with an exception.", error);
  }
}

engine::OmbrixContext OmbrixInternal::CreateOmbrixContext(const Text& nxid) const {
  engine::UserContext user;
  if (nxid) {
    user.SetPlayerId(nxid);
    link_.logger.Debug("UserContext has PlayerId={0}", nxid);
  }
  engine::TAUQContext experiment;
  experiment.AddAttribute("name", "Duovex");
  experiment.AddAttribute("version", Runtime::Version());
  experiment.AddAttribute("engine_version", Runtime::Version());
  return engine::OmbrixContext(user, std::nullopt, experiment);
}

void OmbrixInternal::HandleSdkInitialized(engine::SDK sdk, const std::string& message) {
  const bool initialized = IsInitialized();
  if (initialized) targeting_.SubscribeToFacebook();
  link_.logger.Debug("{0} Initialized. Message: {1} and IsInitialized: {2}", sdk, message,
                     initialized);
  sdk_initialized_.emit({.success = initialized});
}

void OmbrixInternal::Disable() {
  if (disabled_) return;
  // The APIs would refuse these calls once the flag is set.
  contracts::IAdTypeApi* const apis[] = {service_.BannerAd(), service_.InterstitialAd(),
                                         service_.PrestitialAd(), service_.RewardedAd()};
  for (contracts::IAdTypeApi* api : apis) {
    if (api && api->Exists()) api->Destroy();
  }
  disabled_ = true;
  link_.logger.Debug("Ads are DISABLED. Cannot make API calls from now on.");
}

void OmbrixInternal::Enable() {
  if (std::exchange(disabled_, false)) {
    link_.logger.Debug("Ads are ENABLED. Can make API calls from now on.");
  }
}

void OmbrixInternal::Dispose() {
  targeting_.UnsubscribeFromFacebook();
  if (lifetime_.Ended()) return;
  link_.logger.Debug("Disposing Internal object...");
  lifetime_.End();
  connections_.Clear();
  if (const auto facade = std::exchange(link_.facade, nullptr)) facade->Dispose();
}

}  // namespace duovex::ads::service
