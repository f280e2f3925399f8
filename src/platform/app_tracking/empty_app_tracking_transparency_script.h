/*
 * Gives fixed answers in place of a prompt: tracking counts as authorized even though the prompt
 * is unsupported. Only the readiness changes, once Start has run.
 */
#pragma once

#include "engine/scene/component.h"
#include "platform/app_tracking/iapp_tracking_transparency_script.h"

namespace duovex::platform {

// The bridge where the system has no tracking prompt, as on Android and the desktop.
class EmptyAppTrackingTransparencyScript : public engine::Component,
                                           public IAppTrackingTransparencyScript {
 public:
  support::Signal<>& OnInitialized() override { return on_initialized_; }
  bool IsInitialized() const override { return initialized_; }

  // Answers before it returns, so the caller must have its own state ready first. An empty
  // callback is skipped.
  void RequestTrackingAuthorization(ResponseCallback on_response) override {
    if (on_response) on_response(AppTrackingAuthorizationStatus::Authorized);
  }
  AppTrackingAuthorizationStatus TrackingAuthorizationStatus() const override {
    return AppTrackingAuthorizationStatus::Authorized;
  }
  void OpenTrackingPreferences() override {}
  bool IsSupported() const override { return false; }

 protected:
  void Start() override {
    // Set before the signal, so that a listener asking IsInitialized() already gets true.
    initialized_ = true;
    on_initialized_.emit();
  }

 private:
  support::Signal<> on_initialized_;
  bool initialized_ = false;
};

}  // namespace duovex::platform
