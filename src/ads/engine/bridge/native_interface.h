#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/engine/bridge/ad_impression_details.h"
#include "ads/engine/bridge/native_handle.h"
#include "ads/engine/utils.h"
#include "platform/ad_sdk/inative_ad_sdk.h"

namespace duovex::ads::engine {

// Everything that the ad engine asks of the native SDK, and the only code that names its methods.
// Calls on the SDK's helper class are skipped until Initialize has run, and so is any call whose
// handle, slot name or id is null; a skipped call gives false, null or the zero handle. What the
// SDK throws reaches the caller.
class NativeInterface {
 public:
  using Handle = const NativeHandle&;

  NativeInterface() = delete;

  // Says which SDK to talk to. Comes before any other use of the ad engine.
  static void Attach(std::shared_ptr<platform::INativeAdSdk> sdk);
  static void Initialize();
  // Makes the scene object that takes the SDK's messages, once.
  static void CreateNativeMessageReceiver();

  // The runner.
  static void StartAdsRunner(Handle context, const Text& app_id, int client_id, Handle options);
  static void StartStandInAdLoad();
  static void PauseAdsRunner();
  static void ResumeAdsRunner();
  static bool StartedAdsRunner();
  static bool PausedAdsRunner();
  static void SetEnvironment(const Text& environment);
  static void SetDefaultMediator(const Text& default_mediator);
  static Text Version();
  static std::optional<AdImpressionDetails> GetLastBannerImpressionDetails();
  static std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails();
  static void SetLoggingEnabled(bool enabled);
  static void SetMemoryLoggingEnabled(bool enabled);
  static void SetMemoryThresholdEnabled(bool enabled);
  static void SetMemoryThreshold(std::int64_t threshold);
  static NativeHandle SetOmbrixAppLoadId(std::int64_t app_load_id);
  static Text GetAnonymousNxid();
  static Text GetPlayerId();

  // Android never asks for tracking authorisation.
  static bool CanRequestTrackingAuthorization() { return false; }
  static void RequestTrackingAuthorization() {}
  static std::uint64_t TrackingAuthorizationStatus() { return 0; }

  static NativeHandle CreateBannerAd(const Text& slot_name, int max_ad_width, int max_ad_height);
  static void SetBannerAdPosition(Handle ad, int x, int y, int width, int height);
  static void ShowBannerAd(Handle ad);
  static void HideBannerAd(Handle ad);
  static void DestroyBannerAd(Handle ad);

  static NativeHandle CreateInterstitialAd(const Text& slot_name);
  static void PrecacheInterstitialAd(Handle ad);
  static bool InterstitialAdIsAvailable(Handle ad);
  static void ShowInterstitialAd(Handle ad, const Text& surface_name = {});
  static Text InterstitialAdOfferImageUrl(Handle ad);
  static void DestroyInterstitialAd(Handle ad);

  static NativeHandle CreatePrestitialAd(const Text& slot_name);
  static void PrecachePrestitialAd(Handle ad);
  static bool PrestitialAdIsAvailable(Handle ad);
  static void ShowPrestitialAdIfAvailable(Handle ad);
  static void DestroyPrestitialAd(Handle ad);

  static NativeHandle CreateRewardedAd(const Text& slot_name);
  static void PrecacheRewardedAd(Handle ad);
  static bool RewardedAdIsAvailable(Handle ad);
  static void ShowRewardedAd(Handle ad, const Text& surface_name = {});
  static Text RewardedAdOfferImageUrl(Handle ad);
  static void DidPrompt(Handle ad, const Text& surface_name);
  static void DidPromptAccept(Handle ad, const Text& surface_name);
  static void DidSurface(Handle ad, const Text& surface_name);
  static void DidSurfaceClick(Handle ad, const Text& surface_name);
  static void DidNotOfferRewardedAd(Handle ad);
  static void DestroyRewardedAd(Handle ad);
  static void ValidateCredit(const Text& impression_id);
  static void NotifyCreditGranted(const Text& impression_id);

  // The SDK knows an item by its line item id alone.
  static NativeHandle CreateCustomContentLoader();
  static void LoadCustomContent(Handle loader, const Text& ad_slot_name);
  static void DestroyCustomContentLoader(Handle loader);
  static void DestroyCustomContent(const Text& line_item_id);
  static void TrackDisplayedCustomContent(const Text& line_item_id);
  static void TrackFailedToDisplayCustomContent(const Text& line_item_id, const Text& message);
  static void HandleAndTrackClickedCustomContent(const Text& line_item_id, const Text& url);
  static void TrackClickedCustomContent(const Text& line_item_id, const Text& url);

  // The configuration objects need no Initialize, AddCustomTargetingParameter apart.
  static NativeHandle CreateUserContext();
  static NativeHandle CreateTAUQContext();
  static NativeHandle CreatePlumoContext(const Text& app_bundle, const Text& config);
  static NativeHandle CreateOmbrixContext(Handle user, Handle plumo = {}, Handle tauq = {});
  static NativeHandle CreateClientConfigOptions();

  enum class UserField {
    kAppNetworkUserId,
    kPlayerId,
    kTorviId,
    kTorviToken,
    kFacebookId,
    kFacebookToken,
    kFyxId,
    kFyxToken,
  };
  static void SetUserField(Handle user, UserField field, const Text& value);
  static void SetUserAuthInfo(Handle user, const Text& sn_id, const Text& sn_nxid,
                              const Text& sn_auth_token);
  static void AddCustomTargetingParameter(Handle user, const Text& key, const Text& value);
  static void RemoveCustomTargetingParameter(Handle user, const Text& key);
  static void RemoveAllCustomTargetingParameters(Handle user);

  static void AddAttributeTAUQContext(Handle tauq, const Text& key, const Text& value);
  static void RemoveAttributeTAUQContext(Handle tauq, const Text& key);
  static bool KeyExistsTAUQContext(Handle tauq, const Text& key);

  enum class Option {
    kDevelopmentMode,
    kMoPubDebugLog,
    kBannerHiddenLoad,
    kStandInAdLoad,
    kAdaptiveRotate,
    kContinueLoading,
    kMopubTracing,
    kPlumo,
    kNetworksTestMode,
  };
  static void SetOptionEnabled(Handle options, Option option, bool enabled);
  // Only the iOS SDK has this switch.
  static void SetAutomatedInAppPurchaseTrackingEnabled(Handle, bool) {}
};

}  // namespace duovex::ads::engine
