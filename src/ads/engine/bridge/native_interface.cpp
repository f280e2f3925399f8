/*
 * Carries the engine's calls to the native ad SDK and turns the untyped answers into engine types.
 * Attach supplies the SDK, and Initialize then opens the calls to its helper class, which until
 * then do nothing and return an empty value. Other calls go to a handle's own object or to a
 * constructor. Arguments pass through ToNative on the way out, and AsBool, AsText and AsHandle
 * read what comes back, giving false, null or a zero hash for an answer of another type. All of it
 * works on one shared BridgeState.
 */
#include "ads/engine/bridge/native_interface.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>

#include "ads/engine/bridge/native_message_receiver.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "engine/scene/object.h"

namespace duovex::ads::engine {
namespace {

namespace classes = platform::ad_sdk_classes;
using platform::NativeObjectRef;
using platform::NativeValue;
using Handle = NativeInterface::Handle;

// `has_helper_class` is not the same as having an SDK: it stays false after the first Attach until
// Initialize runs. It gates CallHelper, but not Construct or CallObject.
struct BridgeState {
  std::shared_ptr<platform::INativeAdSdk> sdk;
  bool has_helper_class = false;
  bool created_message_receiver = false;
};

BridgeState& State() { return duovex::engine::Singleton<BridgeState>(); }

// Throws while no SDK is attached. Construct comes here without looking at the helper flag, so
// contexts and options cannot be made before Attach.
platform::INativeAdSdk& Sdk() {
  if (!State().sdk) throw std::logic_error("No native ad SDK is attached.");
  return *State().sdk;
}

// Among a call's arguments, stands for the current activity, read when the call is made.
struct CurrentActivity {
} constexpr kActivity;

// For values that NativeValue can hold as they are, including a finished NativeValue. The plain
// overloads below win over this template for texts, objects, handles and the activity marker.
template <class T>
NativeValue ToNative(const T& value) {
  return value;
}
// Null becomes an empty value and not an empty text, so the two stay distinct on the native side
// of the call.
NativeValue ToNative(const Text& text) { return text ? *text : NativeValue(); }
NativeValue ToNative(const NativeObjectRef& object) { return object ? object : NativeValue(); }
// Only the object crosses over; the hash stays in the engine.
NativeValue ToNative(Handle handle) { return ToNative(handle.native_object); }
NativeValue ToNative(CurrentActivity) { return ToNative(Sdk().CurrentActivity()); }

template <class... Args>
NativeValue CallHelper(std::string_view method, const Args&... args) {
  // Returns before the arguments are converted. With the bridge closed, kActivity is therefore
  // never looked up and Sdk() has no occasion to throw.
  if (!State().has_helper_class) return {};
  return Sdk().CallStatic(classes::kHelper, method, {ToNative(args)...});
}

// A helper call whose first argument is the handle's object.
template <class... Args>
NativeValue CallHelperOn(Handle handle, std::string_view method, const Args&... args) {
  // Stops at a handle without an object. That covers the zero handle and also one read from a
  // native message, which has nothing but a hash.
  return handle.native_object ? CallHelper(method, handle, args...) : NativeValue();
}

// Calls a method of the object itself. Unlike CallHelperOn it does not depend on Initialize, only
// on the handle having an object.
template <class... Args>
NativeValue CallObject(Handle handle, std::string_view method, const Args&... args) {
  if (!handle.native_object) return {};
  return Sdk().Call(handle.native_object, method, {ToNative(args)...});
}

template <class T>
std::optional<T> As(const NativeValue& value) {
  // Matches the exact type held, with no conversion: a 32-bit number is not read as a bool or as a
  // 64-bit one.
  const T* held = std::get_if<T>(&value);
  return held ? std::optional(*held) : std::nullopt;
}

bool AsBool(const NativeValue& value) { return As<bool>(value).value_or(false); }
Text AsText(const NativeValue& value) { return As<std::string>(value); }

NativeHandle AsHandle(const NativeValue& value) {
  NativeHandle handle{As<NativeObjectRef>(value).value_or(nullptr)};
  // The object's own hash is fetched once, here, so that messages, which name an ad only by its
  // hash, can be matched with Equals. For a null object CallObject returns an empty value and the
  // hash is 0.
  handle.hash = As<std::int32_t>(CallObject(handle, "hashCode")).value_or(0);
  return handle;
}

template <class... Args>
NativeHandle Construct(std::string_view class_name, const Args&... args) {
  return AsHandle(Sdk().Construct(class_name, {ToNative(args)...}));
}

// A null slot name gives the zero handle with no native call. The activity and the slot name lead,
// and the kind's own arguments follow: createBannerView gets activity, slot name, maximum width,
// maximum height.
template <class... Args>
NativeHandle CreateAd(std::string_view method, const Text& slot_name, const Args&... args) {
  if (!slot_name) return NativeHandle::Zero();
  return AsHandle(CallHelper(method, kActivity, slot_name, args...));
}

// In the order of NativeInterface::UserField.
constexpr std::array kUserFieldSetters = {
    "setAppNetworkUserId", "setPlayerId",      "setTorviId", "setTorviToken",
    "setFacebookId",       "setFacebookToken", "setFyxId",   "setFyxToken"};

// In the order of NativeInterface::Option.
constexpr std::array kOptionSetters = {
    "setDevelopmentModeEnabled", "setMoPubDebugLogEnabled",  "setBannerHiddenLoadEnabled",
    "setStandInAdLoadEnabled",   "setAdaptiveRotateEnabled", "setContinueLoadingEnabled",
    "setMopubTracingEnabled",    "setPlumoEnabled",          "setNetworksTestModeEnabled"};

}  // namespace

// Replaces the SDK attached before, if there was one. The helper flag is left as it was, so a
// first Attach must be followed by Initialize.
void NativeInterface::Attach(std::shared_ptr<platform::INativeAdSdk> sdk) {
  State().sdk = std::move(sdk);
}

// Looks only at whether an SDK is attached at this moment. Run before Attach, it leaves the helper
// calls closed until it is run again.
void NativeInterface::Initialize() { State().has_helper_class = State().sdk != nullptr; }

void NativeInterface::CreateNativeMessageReceiver() {
  // The exchange sets the flag and returns its old value: false on the first call, which goes on
  // to make the object, and true on later ones, which end here. Starting twice therefore adds no
  // second receiver.
  if (std::exchange(State().created_message_receiver, true)) return;
  duovex::engine::Object::Create(std::string(platform::kAdMessageReceiverName))
      .Add<NativeMessageReceiver>();
}

void NativeInterface::StartAdsRunner(Handle context, const Text& app_id, int client_id,
                                     Handle options) {
  // Goes through Sdk() and not CallHelper, so starting throws when no SDK is attached, even if
  // Initialize has not run. It also comes before the check of the app id: with a null id the
  // shared instance is asked for with an empty value, and only the start is skipped.
  const NativeValue authorization =
      Sdk().CallStatic(classes::kAnonymousAuthorization, "getSharedInstance", {ToNative(app_id)});
  if (!app_id) return;
  // The game engine ships with the game and shares its version.
  CallHelper("start", kActivity, context, authorization, app_id, client_id, options,
             duovex::engine::Runtime::Version());
}

void NativeInterface::StartStandInAdLoad() { CallHelper("startStandInAdLoad", kActivity); }
void NativeInterface::PauseAdsRunner() { CallHelper("pause", kActivity); }
void NativeInterface::ResumeAdsRunner() { CallHelper("resume", kActivity); }
bool NativeInterface::StartedAdsRunner() { return AsBool(CallHelper("isStarted")); }
bool NativeInterface::PausedAdsRunner() { return AsBool(CallHelper("isPaused")); }

void NativeInterface::SetEnvironment(const Text& environment) {
  // Null means no call, so the SDK keeps the environment it has. The default mediator below
  // follows the same rule.
  if (environment) CallHelper("setEnvironment", environment);
}

void NativeInterface::SetDefaultMediator(const Text& default_mediator) {
  if (default_mediator) CallHelper("setDefaultMediator", default_mediator);
}

Text NativeInterface::Version() { return AsText(CallHelper("version")); }

// With no helper class the text is null and the result is nothing, the same as when the SDK's
// answer is no JSON object.
std::optional<AdImpressionDetails> NativeInterface::GetLastBannerImpressionDetails() {
  return AdImpressionDetails::CreateFromJSON(
      AsText(CallHelper("getLastBannerImpressionDetails", kActivity)));
}

std::optional<AdImpressionDetails> NativeInterface::GetLastFullScreenImpressionDetails() {
  return AdImpressionDetails::CreateFromJSON(
      AsText(CallHelper("getLastFullScreenImpressionDetails", kActivity)));
}

void NativeInterface::SetLoggingEnabled(bool enabled) { CallHelper("enableLog", enabled); }

void NativeInterface::SetMemoryLoggingEnabled(bool enabled) {
  CallHelper("enableMemoryLog", enabled);
}

void NativeInterface::SetMemoryThresholdEnabled(bool enabled) {
  CallHelper("enableMemoryThreshold", enabled);
}

void NativeInterface::SetMemoryThreshold(std::int64_t threshold) {
  CallHelper("setMemoryThresholdValue", threshold);
}

// The handle wraps whatever object the SDK answers with, and is zero if there is none.
NativeHandle NativeInterface::SetOmbrixAppLoadId(std::int64_t app_load_id) {
  return AsHandle(CallHelper("setOmbrixAppLoadId", app_load_id));
}

Text NativeInterface::GetAnonymousNxid() { return AsText(CallHelper("getAnonymousNxid")); }
Text NativeInterface::GetPlayerId() { return AsText(CallHelper("getPlayerId", kActivity)); }

NativeHandle NativeInterface::CreateBannerAd(const Text& slot_name, int max_ad_width,
                                             int max_ad_height) {
  return CreateAd("createBannerView", slot_name, max_ad_width, max_ad_height);
}

void NativeInterface::SetBannerAdPosition(Handle ad, int x, int y, int width, int height) {
  // Not a CallHelperOn, because here the activity comes before the ad. The check for a missing
  // object that CallHelperOn would make is therefore written out.
  if (ad.native_object) CallHelper("setFrame", kActivity, ad, x, y, width, height);
}

void NativeInterface::ShowBannerAd(Handle ad) { CallHelperOn(ad, "showBannerAd"); }
void NativeInterface::HideBannerAd(Handle ad) { CallHelperOn(ad, "hide"); }
void NativeInterface::DestroyBannerAd(Handle ad) { CallHelperOn(ad, "destroyBannerAd"); }

NativeHandle NativeInterface::CreateInterstitialAd(const Text& slot_name) {
  return CreateAd("createInterstitialAd", slot_name);
}

void NativeInterface::PrecacheInterstitialAd(Handle ad) {
  CallHelperOn(ad, "precacheInterstitialAd");
}

bool NativeInterface::InterstitialAdIsAvailable(Handle ad) {
  return AsBool(CallHelperOn(ad, "isInterstitialAdAvailable"));
}

void NativeInterface::ShowInterstitialAd(Handle ad, const Text& surface_name) {
  CallHelperOn(ad, "showInterstitialAd", surface_name);
}

Text NativeInterface::InterstitialAdOfferImageUrl(Handle ad) {
  return AsText(CallHelperOn(ad, "getOfferImageURL"));
}

void NativeInterface::DestroyInterstitialAd(Handle ad) {
  CallHelperOn(ad, "destroyInterstitialAd");
}

NativeHandle NativeInterface::CreatePrestitialAd(const Text& slot_name) {
  return CreateAd("createPrestitialAd", slot_name);
}

void NativeInterface::PrecachePrestitialAd(Handle ad) { CallHelperOn(ad, "precachePrestitialAd"); }

bool NativeInterface::PrestitialAdIsAvailable(Handle ad) {
  return AsBool(CallHelperOn(ad, "isPrestitialAdAvailable"));
}

void NativeInterface::ShowPrestitialAdIfAvailable(Handle ad) {
  CallHelperOn(ad, "showIfAvailable");
}

void NativeInterface::DestroyPrestitialAd(Handle ad) { CallHelperOn(ad, "destroyPrestitialAd"); }

NativeHandle NativeInterface::CreateRewardedAd(const Text& slot_name) {
  // The order of the tests matters: Sdk() throws without an SDK, and testing the flag first ends
  // the call before that while the bridge is still closed. The activity is tested here since
  // CreateAd would pass on an empty one.
  if (!State().has_helper_class || !Sdk().CurrentActivity()) return NativeHandle::Zero();
  return CreateAd("createRewardedAd", slot_name);
}

void NativeInterface::PrecacheRewardedAd(Handle ad) { CallHelperOn(ad, "precacheRewardedAd"); }

bool NativeInterface::RewardedAdIsAvailable(Handle ad) {
  return AsBool(CallHelperOn(ad, "isAvailable"));
}

void NativeInterface::ShowRewardedAd(Handle ad, const Text& surface_name) {
  // The activity goes between the ad and the surface. The interstitial call sends no activity, so
  // the two argument lists are not interchangeable.
  CallHelperOn(ad, "showRewardedAd", kActivity, surface_name);
}

// Both kinds use the helper's getOfferImageURL, so a change to the interstitial's version changes
// this one too.
Text NativeInterface::RewardedAdOfferImageUrl(Handle ad) { return InterstitialAdOfferImageUrl(ad); }

void NativeInterface::DidPrompt(Handle ad, const Text& surface_name) {
  CallHelperOn(ad, "didPrompt", surface_name);
}

void NativeInterface::DidPromptAccept(Handle ad, const Text& surface_name) {
  CallHelperOn(ad, "didPromptAccept", surface_name);
}

void NativeInterface::DidSurface(Handle ad, const Text& surface_name) {
  CallHelperOn(ad, "didSurface", surface_name);
}

void NativeInterface::DidSurfaceClick(Handle ad, const Text& surface_name) {
  CallHelperOn(ad, "didSurfaceClick", surface_name);
}

void NativeInterface::DidNotOfferRewardedAd(Handle ad) { CallHelperOn(ad, "didNotOfferAd"); }
void NativeInterface::DestroyRewardedAd(Handle ad) { CallHelperOn(ad, "destroyRewardedAd"); }

void NativeInterface::ValidateCredit(const Text& impression_id) {
  // A null id ends here, whereas NotifyCreditGranted below sends it on as an empty value.
  if (impression_id) CallHelper("validateCredit", kActivity, impression_id);
}

void NativeInterface::NotifyCreditGranted(const Text& impression_id) {
  CallHelper("notifyCreditProcessed", impression_id);
}

// The handle returned is what LoadCustomContent and DestroyCustomContentLoader take. Before
// Initialize it is zero, and both then do nothing.
NativeHandle NativeInterface::CreateCustomContentLoader() {
  return AsHandle(CallHelper("createCustomContentLoader"));
}

void NativeInterface::LoadCustomContent(Handle loader, const Text& ad_slot_name) {
  // The activity leads here too, so the loader's object is checked by hand, as for a banner's
  // position.
  if (loader.native_object) CallHelper("loadCustomContent", kActivity, loader, ad_slot_name);
}

void NativeInterface::DestroyCustomContentLoader(Handle loader) {
  CallHelperOn(loader, "destroyCustomContentLoader");
}

// From here on, content is named by its line item id and not by the loader's handle. A null id is
// still sent, as an empty value.
void NativeInterface::DestroyCustomContent(const Text& line_item_id) {
  CallHelper("destroyCustomContent", line_item_id);
}

void NativeInterface::TrackDisplayedCustomContent(const Text& line_item_id) {
  CallHelper("trackDisplayedCustomContent", line_item_id);
}

void NativeInterface::TrackFailedToDisplayCustomContent(const Text& line_item_id,
                                                        const Text& message) {
  CallHelper("trackFailedToDisplayCustomContent", line_item_id, message);
}

void NativeInterface::HandleAndTrackClickedCustomContent(const Text& line_item_id,
                                                         const Text& url) {
  CallHelper("trackAndHandleClickedCustomContent", line_item_id, url);
}

void NativeInterface::TrackClickedCustomContent(const Text& line_item_id, const Text& url) {
  CallHelper("trackClickedCustomContent", line_item_id, url);
}

NativeHandle NativeInterface::CreateUserContext() { return Construct(classes::kUserContext); }
NativeHandle NativeInterface::CreateTAUQContext() { return Construct(classes::kTauqContext); }

NativeHandle NativeInterface::CreatePlumoContext(const Text& app_bundle, const Text& config) {
  return Construct(classes::kPlumoContext, app_bundle, config);
}

NativeHandle NativeInterface::CreateOmbrixContext(Handle user, Handle plumo, Handle tauq) {
  // Arguments are matched by position, so the two empty values must stay to keep plumo fourth and
  // tauq fifth. A zero handle also arrives as an empty value.
  return Construct(classes::kOmbrixContext, user, NativeValue(), NativeValue(), plumo, tauq);
}

NativeHandle NativeInterface::CreateClientConfigOptions() {
  return Construct(classes::kClientConfigOptions);
}

void NativeInterface::SetUserField(Handle user, UserField field, const Text& value) {
  // The field's number is the index into the table, so enum and table must change together: 0
  // calls setAppNetworkUserId and 4 calls setFacebookId. A number past the end makes at() throw. A
  // null value is passed on as an empty one.
  CallObject(user, kUserFieldSetters.at(static_cast<std::size_t>(field)), value);
}

void NativeInterface::SetUserAuthInfo(Handle user, const Text& sn_id, const Text& sn_nxid,
                                      const Text& sn_auth_token) {
  CallObject(user, "setUserAuthInfo", sn_id, sn_nxid, sn_auth_token);
}

// Goes through the helper class, while the two removals below call the user object directly.
// Before Initialize, adding does nothing, yet removing still reaches the object.
void NativeInterface::AddCustomTargetingParameter(Handle user, const Text& key, const Text& value) {
  CallHelperOn(user, "addCustomTargetingParameterToUserContext", key, value);
}

void NativeInterface::RemoveCustomTargetingParameter(Handle user, const Text& key) {
  CallObject(user, "removeCustomTargetingParameter", key);
}

void NativeInterface::RemoveAllCustomTargetingParameters(Handle user) {
  CallObject(user, "removeAllCustomTargetingParameters");
}

void NativeInterface::AddAttributeTAUQContext(Handle tauq, const Text& key, const Text& value) {
  CallObject(tauq, "addAttribute", key, value);
}

void NativeInterface::RemoveAttributeTAUQContext(Handle tauq, const Text& key) {
  CallObject(tauq, "removeAttribute", key);
}

// False can also mean a zero handle or an answer that is no bool, so it does not prove that the
// key is absent.
bool NativeInterface::KeyExistsTAUQContext(Handle tauq, const Text& key) {
  return AsBool(CallObject(tauq, "keyExists", key));
}

void NativeInterface::SetOptionEnabled(Handle options, Option option, bool enabled) {
  // Option 3 calls setStandInAdLoadEnabled. The name is looked up before CallObject tests the
  // handle, so a number outside 0 to 8 throws even for a zero handle.
  CallObject(options, kOptionSetters.at(static_cast<std::size_t>(option)), enabled);
}

}  // namespace duovex::ads::engine
