#include "platform/ad_sdk/desktop_ad_sdk.h"

#include <stdexcept>

#include "platform/ad_sdk/placeholder_ads.h"

namespace duovex::platform {

using namespace ad_sdk;
using FullScreenAd = PlaceholderFullScreenAd;
using std::shared_ptr;
using std::string;

DesktopAdSdk::DesktopAdSdk() {
  AddConstructors();
  AddConfigMethods();
  AddRunnerMethods();
  AddDiagnosticMethods();
  AddBannerMethods();
  AddFullScreenMethods();
  AddRewardMethods();
  AddContentMethods();
}

NativeObjectRef DesktopAdSdk::Construct(std::string_view class_name, const NativeArguments& args) {
  return std::get<NativeObjectRef>(constructors_.Call(class_name, args));
}

NativeValue DesktopAdSdk::CallStatic(std::string_view class_name, std::string_view method,
                                     const NativeArguments& args) {
  if (class_name == ad_sdk_classes::kHelper) return helper_.Call(method, args);
  if (class_name == ad_sdk_classes::kAnonymousAuthorization && method == "getSharedInstance") {
    return authorization_;
  }
  throw std::invalid_argument("No such method: " + string(class_name) + "." + string(method));
}

NativeValue DesktopAdSdk::Call(const NativeObjectRef& object, std::string_view method,
                               const NativeArguments& args) {
  NativeArguments all = {object};
  all.insert(all.end(), args.begin(), args.end());
  return instance_.Call(method, all);
}

void DesktopAdSdk::AddConstructors() {
  using namespace ad_sdk_classes;
  constructors_.Add(kUserContext, [this] { return Make<UserContext>(); });
  constructors_.Add(kTauqContext, [this] { return Make<ExperimentContext>(); });
  constructors_.Add(kClientConfigOptions, [this] { return Make<ClientOptions>(); });
  constructors_.Add(kPlumoContext, [this](Text app_bundle, Text config) {
    auto context = Make<ExchangeContext>();
    context->app_bundle = app_bundle;
    context->config = config;
    return context;
  });
  constructors_.Add(kOmbrixContext, [this](shared_ptr<UserContext> user, NativeObjectRef,
                                           NativeObjectRef, shared_ptr<ExchangeContext> exchange,
                                           shared_ptr<ExperimentContext> experiment) {
    auto bundle = Make<ContextBundle>();
    bundle->user = user;
    bundle->exchange = exchange;
    bundle->experiment = experiment;
    return bundle;
  });
}

void DesktopAdSdk::AddConfigMethods() {
  instance_.Add("hashCode", [](SdkObject& object) { return object.id; });

  for (const string field : {"AppNetworkUserId", "PlayerId", "TorviId", "TorviToken", "FacebookId",
                             "FacebookToken", "FyxId", "FyxToken"}) {
    instance_.Add("set" + field, [field](UserContext& user, Text v) { user.fields[field] = v; });
  }
  instance_.Add("setUserAuthInfo", [](UserContext& user, Text id, Text nxid, Text token) {
    user.fields["SnId"] = id;
    user.fields["SnNxid"] = nxid;
    user.fields["SnAuthToken"] = token;
  });
  helper_.Add("addCustomTargetingParameterToUserContext",
              [](UserContext& user, Text key, Text v) { user.targeting[key.value_or("")] = v; });
  instance_.Add("removeCustomTargetingParameter",
                [](UserContext& user, Text key) { user.targeting.erase(key.value_or("")); });
  instance_.Add("removeAllCustomTargetingParameters",
                [](UserContext& user) { user.targeting.clear(); });

  instance_.Add("addAttribute", [](ExperimentContext& context, Text key, Text value) {
    context.attributes[key.value_or("")] = value;
  });
  instance_.Add("removeAttribute", [](ExperimentContext& context, Text key) {
    context.attributes.erase(key.value_or(""));
  });
  instance_.Add("keyExists", [](ExperimentContext& context, Text key) {
    return context.attributes.contains(key.value_or(""));
  });

  for (const string name :
       {"DevelopmentMode", "MoPubDebugLog", "BannerHiddenLoad", "StandInAdLoad", "AdaptiveRotate",
        "ContinueLoading", "MopubTracing", "Plumo", "NetworksTestMode"}) {
    instance_.Add("set" + name + "Enabled",
                  [name](ClientOptions& options, bool on) { options.switches[name] = on; });
  }
}

void DesktopAdSdk::AddRunnerMethods() {
  helper_.Add(
      "start", [this](Activity&, shared_ptr<ContextBundle> context, Authorization&, string app_id,
                      int client_id, shared_ptr<ClientOptions> options, string /*engine_version*/) {
        runner_.started = true;
        runner_.app_id = app_id;
        runner_.client_id = client_id;
        runner_.context = context;
        runner_.options = options;
        SendMessage("OnSessionStartSuccess", {runner_.mediator, "Stand-in session started"});
        SendMessage("OnMediatorSdkInitializationFinished", {runner_.mediator, "Stand-in ready"});
      });
  helper_.Add("pause", [this](Activity&) { runner_.paused = true; });
  helper_.Add("resume", [this](Activity&) { runner_.paused = false; });
  helper_.Add("isStarted", [this] { return runner_.started; });
  helper_.Add("isPaused", [this] { return runner_.paused; });
  helper_.Add("setEnvironment", [this](string name) { runner_.environment = name; });
  helper_.Add("setDefaultMediator", [this](string name) { runner_.mediator = name; });
  helper_.Add("getPlayerId", [this](Activity&) {
    const bool has_user = runner_.context && runner_.context->user;
    return has_user ? runner_.context->user->fields["PlayerId"] : Text();
  });
}

void DesktopAdSdk::AddDiagnosticMethods() {
  helper_.Add("version", [] { return string("stand-in 1.0"); });
  helper_.Add("getAnonymousNxid", [] { return string("anonymous"); });
  helper_.Add("getLastBannerImpressionDetails",
              [this](Activity&) { return server_.LastBannerImpression(); });
  helper_.Add("getLastFullScreenImpressionDetails",
              [this](Activity&) { return server_.LastFullScreenImpression(); });

  // Accepted, but a placeholder has no log, no memory limit and nothing to load ahead.
  for (const char* name : {"enableLog", "enableMemoryLog", "enableMemoryThreshold"}) {
    helper_.Add(name, [](bool) {});
  }
  helper_.Add("setMemoryThresholdValue", [](std::int64_t) {});
  helper_.Add("setOmbrixAppLoadId", [](std::int64_t) {});
  helper_.Add("startStandInAdLoad", [](Activity&) {});
}

void DesktopAdSdk::AddBannerMethods() {
  helper_.Add("createBannerView", [this](Activity&, string slot, int /*width*/, int /*height*/) {
    return Make<PlaceholderBanner>(server_, slot);
  });
  helper_.Add("setFrame", [](Activity&, PlaceholderBanner& banner, int x, int y, int width,
                             int height) { banner.SetFrame(x, y, width, height); });
  helper_.Add("showBannerAd", [](PlaceholderBanner& banner) { banner.Show(); });
  helper_.Add("hide", [](PlaceholderBanner& banner) { banner.Hide(); });
  helper_.Add("destroyBannerAd", [](PlaceholderBanner& banner) { banner.Destroy(); });
}

void DesktopAdSdk::AddFullScreenMethods() {
  for (const AdFormat format :
       {AdFormat::InterstitialAd, AdFormat::PrestitialAd, AdFormat::RewardedAd}) {
    const string name = support::EnumName(format);
    helper_.Add("create" + name, [this, format](Activity&, string slot) {
      return Make<FullScreenAd>(server_, format, slot);
    });
    helper_.Add("precache" + name, [](FullScreenAd& ad) { ad.Precache(); });
    helper_.Add(format == AdFormat::RewardedAd ? "isAvailable" : "is" + name + "Available",
                [](FullScreenAd& ad) { return ad.IsAvailable(); });
    helper_.Add("destroy" + name, [](FullScreenAd& ad) { ad.Destroy(); });
  }
  helper_.Add("showInterstitialAd", [](FullScreenAd& ad, Text surface) { ad.Show(surface); });
  helper_.Add("showIfAvailable", [](FullScreenAd& ad) { ad.Show(std::nullopt); });
  helper_.Add("showRewardedAd",
              [](FullScreenAd& ad, Activity&, Text surface) { ad.Show(surface); });
  helper_.Add("getOfferImageURL",
              [this](FullScreenAd& ad) { return ad.IsAvailable() ? offer_image_url_ : Text(); });
}

void DesktopAdSdk::AddRewardMethods() {
  for (const char* step : {"didPrompt", "didPromptAccept", "didSurface", "didSurfaceClick"}) {
    helper_.Add(step, [this, step](FullScreenAd& ad, Text surface) {
      server_.TrackCall(ad.Format(), step, ad.Slot(), surface.value_or(""));
    });
  }
  helper_.Add("didNotOfferAd", [this](FullScreenAd& ad) {
    server_.TrackCall(ad.Format(), "didNotOfferAd", ad.Slot(), "");
  });
  helper_.Add("validateCredit", [this](Activity&, string id) { server_.ValidateCredit(id); });
  helper_.Add("notifyCreditProcessed",
              [this](Text id) { server_.MarkCreditProcessed(id.value_or("")); });
}

void DesktopAdSdk::AddContentMethods() {
  const auto track = [this](const char* step, const Text& item, const Text& detail) {
    server_.TrackCall(AdFormat::CustomContent, step, item.value_or(""), detail.value_or(""));
  };
  helper_.Add("createCustomContentLoader", [this] { return Make<ContentLoader>(); });
  helper_.Add("loadCustomContent", [this](Activity&, ContentLoader& loader, Text slot) {
    content_.Load(loader, slot.value_or(""));
  });
  helper_.Add("destroyCustomContentLoader", [](ContentLoader&) {});
  helper_.Add("destroyCustomContent", [this](Text item) { content_.Release(item.value_or("")); });
  helper_.Add("trackDisplayedCustomContent", [track](Text item) { track("displayed", item, {}); });
  helper_.Add("trackFailedToDisplayCustomContent",
              [track](Text item, Text reason) { track("failedToDisplay", item, reason); });
  helper_.Add("trackClickedCustomContent",
              [track](Text item, Text /*url*/) { track("clicked", item, {}); });
  helper_.Add("trackAndHandleClickedCustomContent", [this, track](Text item, Text url) {
    track("clicked", item, {});
    content_.HandleClick(item.value_or(""), url.value_or(""));
  });
}

}  // namespace duovex::platform
