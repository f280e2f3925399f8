#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ads/engine/ads_runner.h"
#include "ads/engine/config/ad_client_config_options.h"
#include "ads/engine/config/ombrix_context.h"
#include "ads/engine/facade/slot_ads.h"
#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::ads::engine {

// The ad engine's one entry point. Attach an SDK to NativeInterface, add this to a scene object,
// set the options, start it, and wait for OnSDKInitialized. The ads themselves are in SlotAds. A
// second manager destroys its own object.
class OmbrixManager : public duovex::engine::Component, public SlotAds {
 public:
  struct Settings {
    Text app_id;
    int client_id = 0;
    QOMEnvironment environment = QOMEnvironment::production;
    Mediator default_mediator = Mediator::gam;
    bool development_mode_enabled = false;
    bool mopub_debug_log_enabled = false;
    bool mopub_tracing_enabled = false;
    bool adaptive_banner_rotate_enabled = false;
    bool banner_hidden_load_enabled = false;
    bool continue_loading_i12_enabled = false;
    bool networks_test_mode_enabled = false;
    bool plumo_enabled = false;
    bool automated_in_app_purchase_tracking_enabled = false;
  };

  // The registered manager, or null. In test mode it also finds one that has not woken yet.
  static OmbrixManager* Instance();
  static void SetTestMode(bool test_mode);

  AdsRunner::SdkEvent& OnSDKInitialized() { return sdk_initialized_; }
  support::Signal<std::uint64_t>& OnRequestIDFATrackingAuthorizationCompletion() {
    return tracking_authorization_;
  }
  AdsRunner::ImpressionEvent& OnDidTrackImpression() { return did_track_impression_; }
  support::Signal<const TrackContext&>& OnMakeTrackCall() { return make_track_call_; }

  // A further start destroys the ads of the one before. Without a context the runner starts with an
  // empty one, which the user shortcuts below do not reach.
  void InitializeSDKWithOmbrixContext(int client_id, const Text& app_id,
                                      std::optional<OmbrixContext> context);
  void InitializeSDKWithOmbrixContext(int client_id, std::optional<OmbrixContext> context);
  // Lets go of the runner for good. The ads stay until the scene object goes.
  void Dispose();

  // True from the mediation SDK's first report on. Pause and Resume do nothing before it.
  bool IsInitialized() const { return initialized_; }
  void Pause();
  void Resume();
  bool IsStarted() const { return runner_ && runner_->Started(); }
  bool IsPaused() const { return !runner_ || runner_->Paused(); }
  std::string GetSDKVersion() const { return std::string(AdsRunner::kPluginVersion); }
  std::optional<AdImpressionDetails> GetLastBannerImpressionDetails() const;
  std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails() const;

  // The ids wait for the start. The rest reach the SDK at once, and again at the start.
  const Settings& CurrentSettings() const { return settings_; }
  void SetAppID(const Text& app_id) { settings_.app_id = app_id; }
  void SetClientID(int client_id) { settings_.client_id = client_id; }
  void SetEnvironment(QOMEnvironment environment);
  void SetDefaultMediator(Mediator mediator);
  void SetDevelopmentModeEnabled(bool enabled);
  void SetMoPubDebugLogEnabled(bool enabled);
  void SetMoPubTracingEnabled(bool enabled);
  void SetAdaptiveBannerRotateEnabled(bool enabled);
  void SetBannerHiddenLoadEnabled(bool enabled);
  void SetContinueLoadingI12Enabled(bool enabled);
  void SetNetworksTestModeEnabled(bool enabled);
  void SetPlumoEnabled(bool enabled);
  void SetAutomatedInAppPurchaseTrackingEnabled(bool enabled);

  // Throws for a manager that never woke or was turned away.
  OmbrixContext& Context() { return context_.value(); }
  void SetUserAuthInfo(const Text& sn_id, const Text& sn_nxid, const Text& sn_auth_token);
  void SetUserPlayerId(const Text& player_id) { Context().User().SetPlayerId(player_id); }
  void SetUserFacebook(const Text& id, const Text& token);
  void SetUserTorvi(const Text& id, const Text& token);
  void SetUserFyx(const Text& id, const Text& token);
  void AddCustomTargetingParameter(const Text& key, const Text& value);
  void RemoveCustomTargetingParameter(const Text& key);

  bool CanRequestTrackingAuthorization() const {
    return NativeInterface::CanRequestTrackingAuthorization();
  }
  void RequestTrackingAuthorization() { NativeInterface::RequestTrackingAuthorization(); }
  std::uint64_t TrackingAuthorizationStatus() const {
    return NativeInterface::TrackingAuthorizationStatus();
  }

 protected:
  void Awake() override;
  void OnDestroy() override { DestroyAllAds(); }

 private:
  void Register();
  void CopyOptions();
  void SubscribeToRunner();
  void RaiseTrackingAuthorization(const std::string& status_text);

  Settings settings_;
  std::optional<OmbrixContext> context_;
  std::optional<AdClientConfigOptions> options_;
  std::optional<AdsRunner> runner_;
  bool initialized_ = false;
  bool disposed_ = false;

  AdsRunner::SdkEvent sdk_initialized_;
  support::Signal<std::uint64_t> tracking_authorization_;
  AdsRunner::ImpressionEvent did_track_impression_;
  support::Signal<const TrackContext&> make_track_call_;
  support::Connections runner_connections_;
};

}  // namespace duovex::ads::engine
