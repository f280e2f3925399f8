/*
 * Declares the tracking sub-service as an interface and as an implementation that forwards to a
 * script held by a controller. The forwarding depends on the switch given at construction and on
 * the script's own support check, which IsAvailable joins. Start leads to OnInitialized, and from
 * then on the script can be asked.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "consent/core/app_tracking_transparency_controller.h"
#include "consent/core/compliance_implementation.h"
#include "contracts/consent/app_tracking.h"
#include "framework/services/abstract_service.h"

namespace duovex::consent {

// The system's tracking authorisation. Where it is switched off or unsupported, the status is
// NotDetermined and so is every answer.
class IZelvoAppleAppTrackingComplianceService : public virtual framework::IService,
                                                public IComplianceImplementationService {
 public:
  static constexpr std::string_view kTypeName = "IZelvoAppleAppTrackingComplianceService";
  using TrackingStatus = contracts::AppTrackingAuthorizationStatus;

  // Until this is raised, whatever has to ask the platform throws.
  virtual support::Signal<>& OnInitialized() = 0;
  virtual TrackingStatus TrackingAuthorizationStatus() const = 0;
  virtual void RequestTrackingAuthorization(std::function<void(TrackingStatus)> on_response) = 0;
  virtual void OpenTrackingPreferences() = 0;

  // The order matters: with the switch off, the short circuit keeps IsSupported away from the
  // script, so this is false even before initialisation. With it on, the script is asked and the
  // call has to wait for OnInitialized.
  bool IsAvailable() const { return IsEnabled() && IsSupported(); }
};

class ZelvoAppleAppTrackingComplianceService : public framework::AbstractService,
                                               public IZelvoAppleAppTrackingComplianceService {
 public:
  // Disabled by default: an instance made without arguments answers NotDetermined without asking
  // the script.
  explicit ZelvoAppleAppTrackingComplianceService(
      bool enabled = false, platform::AppTrackingScriptFactory add_script = {});

  void Start() override;
  void Destroy() override { controller_.Destroy(); }

  std::string Name() const override { return "Apple-AppTrackingTransparency"; }
  bool IsEnabled() const override { return enabled_; }
  bool IsInitialized() const override { return initialized_; }
  // Not gated by the switch, so unlike IsAvailable it goes to the script even when the feature is
  // disabled.
  bool IsSupported() const override { return controller_.Script().IsSupported(); }

  support::Signal<>& OnInitialized() override { return on_initialized_; }
  TrackingStatus TrackingAuthorizationStatus() const override;
  void RequestTrackingAuthorization(std::function<void(TrackingStatus)> on_response) override;
  void OpenTrackingPreferences() override;

 private:
  AppTrackingTransparencyController controller_;
  bool enabled_;
  bool initialized_ = false;
  support::Signal<> on_initialized_;
};

}  // namespace duovex::consent
