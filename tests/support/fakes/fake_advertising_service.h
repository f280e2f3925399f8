/*
 * Lets a test choose the moment at which the ad SDK counts as started. Code that asks for an
 * initialization zone before FinishSdkStart is held back on the same signal that OnSdkInitialized
 * hands out, and code that asks later goes on at once. The enabled state is a separate flag that
 * the start does not touch.
 */
#pragma once

#include <functional>
#include <memory>

#include "contracts/ads/iadvertising_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// An advertising service that has no ad APIs and only reports the SDK's start.
class FakeAdvertisingService : public framework::AbstractService,
                               public contracts::IAdvertisingService {
 public:
  template <class Args>
  using Signal = contracts::AdSignal<Args>;

  FakeAdvertisingService() : AbstractService("Test.FakeAdvertisingService") {}

  void FinishSdkStart() {
    // Set before the signal goes out, so a listener that checks IsInitialized or asks for a zone
    // finds the SDK started.
    initialized_ = true;
    sdk_initialized_.emit({.success = true});
  }

  Signal<contracts::SdkInitializedEventArgs>& OnSdkInitialized() override {
    return sdk_initialized_;
  }
  // Nothing in this class emits these two signals; a test can do so through the returned
  // references.
  Signal<contracts::TrackImpressionEventArgs>& OnTrackImpression() override { return impression_; }
  Signal<contracts::TrackCallEventArgs>& OnTrackCall() override { return track_call_; }

  contracts::IAdTypeApiBannerAd* BannerAd() override { return nullptr; }
  contracts::IAdTypeApiInterstitialAd* InterstitialAd() override { return nullptr; }
  contracts::IAdTypeApiPrestitialAd* PrestitialAd() override { return nullptr; }
  contracts::IAdTypeApiRewardedAd* RewardedAd() override { return nullptr; }
  contracts::ICustomContentApi* CustomContent() override { return nullptr; }
  contracts::ITargetingApi* Targeting() override { return nullptr; }

  bool IsInitialized() const override { return initialized_; }
  bool IsDisabled() const override { return disabled_; }
  contracts::AdSlotPickBehavior PickBehavior() const override {
    return contracts::AdSlotPickBehavior::Ordered;
  }
  bool IsTablet() const override { return false; }
  bool IsAdhoc() const override { return false; }
  void Disable() override { disabled_ = true; }
  void Enable() override { disabled_ = false; }

  std::shared_ptr<contracts::IGuardInitialization> CreateGuardInitializationZone(
      std::function<void(bool)> on_continue) override {
    // The callback must not be empty in either case. After the start it runs inside this call with
    // true; before it, it runs during FinishSdkStart with the success value of the event.
    if (initialized_) {
      on_continue(true);
    } else {
      sdk_initialized_.connect([on_continue](const auto& args) { on_continue(args.success); });
    }
    // There is no guard to hold, so callers get null and must rely on the callback alone.
    return nullptr;
  }

 private:
  bool initialized_ = false;
  bool disabled_ = false;
  Signal<contracts::SdkInitializedEventArgs> sdk_initialized_;
  Signal<contracts::TrackImpressionEventArgs> impression_;
  Signal<contracts::TrackCallEventArgs> track_call_;
};

}  // namespace duovex::test
