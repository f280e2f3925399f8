#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/config/ad_client_config_options.h"
#include "ads/engine/config/ombrix_context.h"
#include "ads/engine/config/track_context.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::ads::engine {

// The native SDK knows these by their members' names.
DUOVEX_ENUM(QOMEnvironment, staging, production);
DUOVEX_ENUM(Mediator, mopub, gam);
DUOVEX_ENUM(SDK, unknown, helium, gam, mopub);

// The part of the native SDK that is started once for the app. Making a runner opens the bridge.
// All state is the SDK's, and dropping the runner does not stop it.
class AdsRunner {
 public:
  static constexpr std::string_view kPluginVersion = "10.0.3";

  enum class NativeMessageType {
    SessionStartSuccess,
    SessionStartFailure,
    MediatorSdkInitializationFinished,
    RequestIDFATrackingAuthorizationCompletion,
    DidTrackImpression,
    MakeTrackCall,
  };

  using SdkEvent = support::Signal<SDK, const std::string& /*message*/>;
  using ImpressionEvent =
      support::Signal<const std::string& /*impression_data_json*/, const std::string& /*source*/>;

  struct RunnerEvents {
    SdkEvent session_start_success;
    SdkEvent session_start_failure;
    SdkEvent mediator_sdk_initialization_finished;
    support::Signal<const std::string& /*status*/> request_idfa_tracking_authorization_completion;
    ImpressionEvent did_track_impression;
    support::Signal<const TrackContext&> make_track_call;
  };

  // The events and the memory threshold are shared by all runners.
  static RunnerEvents& Events();
  static bool MemoryThresholdEnabled();
  static void SetMemoryThresholdEnabled(bool enabled);
  static std::int64_t MemoryThreshold();
  static void SetMemoryThreshold(std::int64_t threshold);
  static void SetOmbrixAppLoadId(std::int64_t id) { NativeInterface::SetOmbrixAppLoadId(id); }

  static void RaiseEventForNativeMessage(const std::string& message, NativeMessageType type);

  AdsRunner() { NativeInterface::Initialize(); }

  // Without a context it makes an empty one. Without an app id nothing starts.
  void Start(std::optional<OmbrixContext> context, const Text& app_id, int client_id,
             const AdClientConfigOptions& options);
  void StartStandInAdLoad() { NativeInterface::StartStandInAdLoad(); }
  void Pause() { NativeInterface::PauseAdsRunner(); }
  void Resume() { NativeInterface::ResumeAdsRunner(); }
  bool Started() const { return NativeInterface::StartedAdsRunner(); }
  bool Paused() const { return NativeInterface::PausedAdsRunner(); }
  Text Version() const { return NativeInterface::Version(); }

  void SetEnvironment(QOMEnvironment environment) {
    NativeInterface::SetEnvironment(support::EnumName(environment));
  }
  void SetDefaultMediator(Mediator mediator) {
    NativeInterface::SetDefaultMediator(support::EnumName(mediator));
  }

  std::optional<AdImpressionDetails> GetLastBannerImpressionDetails() const {
    return NativeInterface::GetLastBannerImpressionDetails();
  }
  std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails() const {
    return NativeInterface::GetLastFullScreenImpressionDetails();
  }
};

}  // namespace duovex::ads::engine
