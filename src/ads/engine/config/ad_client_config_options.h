#pragma once

#include "ads/engine/bridge/native_handle.h"
#include "ads/engine/bridge/native_interface.h"

namespace duovex::ads::engine {

// The native SDK's feature switches. Each write goes straight to the native twin.
class AdClientConfigOptions {
 public:
  const NativeHandle& Handle() const { return handle_; }

  void SetDevelopmentModeEnabled(bool on) { Set(Option::kDevelopmentMode, on); }
  void SetBannerHiddenLoadEnabled(bool on) { Set(Option::kBannerHiddenLoad, on); }
  void SetStandInAdLoadEnabled(bool on) { Set(Option::kStandInAdLoad, on); }
  void SetAdaptiveBannerRotateEnabled(bool on) { Set(Option::kAdaptiveRotate, on); }
  void SetContinueLoadingI12Enabled(bool on) { Set(Option::kContinueLoading, on); }
  void SetMopubTracingEnabled(bool on) { Set(Option::kMopubTracing, on); }
  void SetMoPubDebugLogEnabled(bool on) { Set(Option::kMoPubDebugLog, on); }
  void SetNetworksTestModeEnabled(bool on) { Set(Option::kNetworksTestMode, on); }
  void SetPlumoEnabled(bool on) { Set(Option::kPlumo, on); }
  void SetAutomatedInAppPurchaseTrackingEnabled(bool on) {
    NativeInterface::SetAutomatedInAppPurchaseTrackingEnabled(handle_, on);
  }

 private:
  using Option = NativeInterface::Option;

  void Set(Option option, bool on) { NativeInterface::SetOptionEnabled(handle_, option, on); }

  NativeHandle handle_ = NativeInterface::CreateClientConfigOptions();
};

}  // namespace duovex::ads::engine
