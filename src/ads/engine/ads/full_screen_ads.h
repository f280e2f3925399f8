/*
 * Wraps three kinds of full-screen ad over the native bridge. Each constructor asks the bridge for
 * a native object and gives the base its handle, which the other methods pass back. The classes
 * hold no state of their own, so Available asks the native side on each call. DestroyNative gives
 * each kind its own native release call.
 */
#pragma once

#include <string>

#include "ads/engine/ads/ad_base.h"
#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/utils.h"

// The ads that cover the screen. Each is precached, and can be shown once it is Available. Make
// them with AdBase::Create.
namespace duovex::ads::engine {

class InterstitialAd : public AdBase {
 public:
  // While the bridge has no helper class it answers with a zero handle. On such a handle the calls
  // below do nothing, Available is false and OfferImageUrl is null.
  explicit InterstitialAd(const std::string& slot_name)
      : AdBase(AdKind::InterstitialAd, slot_name,
               NativeInterface::CreateInterstitialAd(slot_name)) {}

  void Precache() { NativeInterface::PrecacheInterstitialAd(Handle()); }
  bool Available() const { return NativeInterface::InterstitialAdIsAvailable(Handle()); }
  // Without a surface, the native call gets an empty value in its place, not an empty text.
  void Show(const Text& surface = {}) { NativeInterface::ShowInterstitialAd(Handle(), surface); }
  Text OfferImageUrl() const { return NativeInterface::InterstitialAdOfferImageUrl(Handle()); }

 private:
  void DestroyNative() override { NativeInterface::DestroyInterstitialAd(Handle()); }
};

class PrestitialAd : public AdBase {
 public:
  explicit PrestitialAd(const std::string& slot_name)
      : AdBase(AdKind::PrestitialAd, slot_name, NativeInterface::CreatePrestitialAd(slot_name)) {}

  void Precache() { NativeInterface::PrecachePrestitialAd(Handle()); }
  bool Available() const { return NativeInterface::PrestitialAdIsAvailable(Handle()); }
  // Takes no surface, unlike the other two kinds, and reports nothing back.
  void Show() { NativeInterface::ShowPrestitialAdIfAvailable(Handle()); }

 private:
  void DestroyNative() override { NativeInterface::DestroyPrestitialAd(Handle()); }
};

class RewardedAd : public AdBase {
 public:
  // Besides the helper class, this kind needs a current activity at the moment it is made. Without
  // one the bridge answers with a zero handle.
  explicit RewardedAd(const std::string& slot_name)
      : AdBase(AdKind::RewardedAd, slot_name, NativeInterface::CreateRewardedAd(slot_name)) {}

  void Precache() { NativeInterface::PrecacheRewardedAd(Handle()); }
  bool Available() const { return NativeInterface::RewardedAdIsAvailable(Handle()); }
  void Show(const Text& surface = {}) { NativeInterface::ShowRewardedAd(Handle(), surface); }
  Text OfferImageUrl() const { return NativeInterface::RewardedAdOfferImageUrl(Handle()); }

  // The steps of the offer's funnel, for the SDK's reports.
  void DidPrompt(const Text& surface = {}) { NativeInterface::DidPrompt(Handle(), surface); }
  void DidPromptAccept(const Text& surface = {}) {
    NativeInterface::DidPromptAccept(Handle(), surface);
  }
  void DidSurface(const Text& surface = {}) { NativeInterface::DidSurface(Handle(), surface); }
  void DidSurfaceClick(const Text& surface = {}) {
    NativeInterface::DidSurfaceClick(Handle(), surface);
  }
  void DidNotOfferAd() { NativeInterface::DidNotOfferRewardedAd(Handle()); }

 private:
  void DestroyNative() override { NativeInterface::DestroyRewardedAd(Handle()); }
};

}  // namespace duovex::ads::engine
