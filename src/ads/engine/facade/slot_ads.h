#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/engine/ads/ad_events.h"
#include "ads/engine/ads/banner_ad.h"
#include "ads/engine/ads/full_screen_ads.h"
#include "ads/engine/content/custom_content_loader.h"
#include "ads/engine/credit/credit_validator.h"
#include "ads/engine/facade/slot_table.h"

namespace duovex::ads::engine {

// The half of OmbrixManager that drives ads by slot name and raises all their events in one place.
// Precaching, loading and showing create a missing ad; nothing else does. Before the first start,
// and for an empty slot name, nothing is created. A pointer lasts until its slot is destroyed.
class SlotAds {
 public:
  using Slot = const std::string&;

  // The event of every ad of one kind. A prestitial's low-memory event is not passed on.
  AdEvent& On(AdKind kind, AdEventType type) { return ad_events_[kind][type]; }
  CustomContentEvents& OnCustomContent() { return content_events_; }
  auto& OnCreditValidationSuccess() { return credits_.on_success; }
  auto& OnCreditValidationFailure() { return credits_.on_failure; }

  void CreateBannerAd(Slot slot, int max_ad_width = BannerAd::kDefaultMaxAdWidth,
                      int max_ad_height = BannerAd::kDefaultMaxAdHeight);
  BannerAd* CreateBannerAdIfNotExists(Slot slot);
  void ShowBannerAd(Slot slot);
  void HideBannerAd(Slot slot);
  void SetBannerPosition(Slot slot, const BannerRectangle* frame);
  void SetBannerPosition(Slot slot, int x, int y, int width, int height);
  void DestroyBannerAd(Slot slot) { banners_.Destroy(slot); }
  bool IsBannerAdExists(Slot slot) const { return banners_.Get(slot); }
  BannerAd* GetBannerAd(Slot slot) const;

  void CreateInterstitialAd(Slot slot);
  InterstitialAd* CreateInterstitialAdIfNotExists(Slot slot);
  void PrecacheInterstitialAd(Slot slot);
  void ShowInterstitialAd(Slot slot, const Text& surface_name = {});
  void DestroyInterstitialAd(Slot slot) { interstitials_.Destroy(slot); }
  bool IsInterstitialAdExists(Slot slot) const { return interstitials_.Get(slot); }
  InterstitialAd* GetInterstitialAd(Slot slot) const { return interstitials_.Get(slot); }
  Text GetInterstitialImageURL(Slot slot) const;

  void CreatePrestitialAd(Slot slot);
  PrestitialAd* CreatePrestitialAdIfNotExists(Slot slot);
  void PrecachePrestitialAd(Slot slot);
  void ShowPrestitialAd(Slot slot);
  void DestroyPrestitialAd(Slot slot) { prestitials_.Destroy(slot); }
  bool IsPrestitialAdExists(Slot slot) const { return prestitials_.Get(slot); }
  PrestitialAd* GetPrestitialAd(Slot slot) const { return prestitials_.Get(slot); }

  void CreateRewardedAd(Slot slot);
  RewardedAd* CreateRewardedAdIfNotExists(Slot slot);
  void PrecacheRewardedAd(Slot slot);
  void ShowRewardedAd(Slot slot, const Text& surface_name = {});
  void DestroyRewardedAd(Slot slot) { rewardeds_.Destroy(slot); }
  bool IsRewardedAdExists(Slot slot) const { return rewardeds_.Get(slot); }
  RewardedAd* GetRewardedAd(Slot slot) const { return rewardeds_.Get(slot); }
  Text GetRewardedAdImageURL(Slot slot) const;
  void DidPromptRewardedAd(Slot slot, const Text& surface_name);
  void DidPromptAcceptRewardedAd(Slot slot, const Text& surface_name);
  void DidSurfaceRewardedAd(Slot slot, const Text& surface_name);
  void DidSurfaceClickRewardedAd(Slot slot, const Text& surface_name);
  void DidNotOfferAdRewardedAd(Slot slot);

  void CreateCustomContentLoader(Slot slot);
  CustomContentLoader* CreateCustomContentIfNotExists(Slot slot);
  void LoadCustomContentLoader(Slot slot);
  void DestroyCustomContentLoader(Slot slot) { loaders_.Destroy(slot); }
  bool IsCustomContentExists(Slot slot) const { return loaders_.Get(slot); }
  CustomContentLoader* GetCustomContentLoader(Slot slot) const { return loaders_.Get(slot); }

 protected:
  // Empties the tables, lets them take ads, and listens for credits.
  void OpenTables();
  void DestroyAllAds();

 private:
  // The slot's ad, made now if there is none. An empty slot name writes `warning`.
  template <class Ad, class... Args>
  Ad* Ensure(SlotTable<Ad>& table, Slot slot, std::string_view warning, Args... args);

  bool open_ = false;
  std::map<AdKind, AdEvents> ad_events_;
  CustomContentEvents content_events_;
  CreditValidator credits_;
  SlotTable<BannerAd> banners_;
  SlotTable<InterstitialAd> interstitials_;
  SlotTable<PrestitialAd> prestitials_;
  SlotTable<RewardedAd> rewardeds_;
  SlotTable<CustomContentLoader> loaders_;
};

}  // namespace duovex::ads::engine
