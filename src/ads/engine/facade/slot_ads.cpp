/*
 * Keeps ads by slot name, in one table for each kind, and turns calls on a slot into calls on its
 * ad. Ensure is the common way in: it checks the name, requires open tables, creates a missing ad
 * and forwards its events to signals shared by all slots of that kind. Show and precache calls
 * create a missing ad on the way, while calls that hide, place, query or report on one leave the
 * tables as they are. Custom content loaders follow the same path in a method of their own.
 */
#include "ads/engine/facade/slot_ads.h"

#include <utility>

#include "ads/engine/logger.h"
#include "ads/engine/method_log.h"
#include "engine/core/console.h"
#include "support/format.h"

namespace duovex::ads::engine {
namespace {

using duovex::engine::Console;
using support::Format;

constexpr std::string_view kNoBannerSlot = "Banner Ad: null or empty Ad Slot.";

// Warns as it tests, so each caller passes the text that names its own kind of ad or call.
bool IsNamed(const std::string& slot, std::string_view warning) {
  if (slot.empty()) Logger::LogWarning(warning);
  return !slot.empty();
}

// The target is captured by reference and must outlive the connection. The lambda takes any sender
// and argument types, but the signal has to carry exactly two values.
template <class Signal>
sigc::connection Forward(Signal& from, Signal& to) {
  return from.connect([&to](auto& sender, const auto& args) { to.emit(sender, args); });
}

support::Connections ForwardEvents(AdBase& ad, AdEvents& to) {
  support::Connections connections;
  for (const AdEventType type : support::EnumValues<AdEventType>()) {
    // Prestitial ads are not connected for this type, so nothing is forwarded from them to the
    // shared signal for it.
    if (ad.Kind() == AdKind::PrestitialAd && type == AdEventType::AdFailedMemoryThreshold) continue;
    connections += Forward(ad.On(type), to[type]);
  }
  return connections;
}

support::Connections ForwardEvents(CustomContentEvents& from, CustomContentEvents& to) {
  support::Connections connections;
  connections += Forward(from.content_loaded, to.content_loaded);
  connections += Forward(from.content_failed_to_load, to.content_failed_to_load);
  connections += Forward(from.handled_click, to.handled_click);
  connections += Forward(from.failed_handle_click, to.failed_handle_click);
  return connections;
}

}  // namespace

// Discards the ads of an earlier start, then lets creation through. Until this has run, creating
// calls return null or do nothing, even for a valid slot.
void SlotAds::OpenTables() {
  DestroyAllAds();
  open_ = true;
  credits_.Attach();
}

// Leaves `open_` as it is, so once the tables have been opened, later calls can fill them again.
void SlotAds::DestroyAllAds() {
  banners_.DestroyAll();
  loaders_.DestroyAll();
  prestitials_.DestroyAll();
  interstitials_.DestroyAll();
  rewardeds_.DestroyAll();
}

// Returns the slot's ad, whether new or already there. The extra arguments count only for a new
// one: asking again for an existing slot with another size returns the first ad unchanged.
template <class Ad, class... Args>
Ad* SlotAds::Ensure(SlotTable<Ad>& table, Slot slot, std::string_view warning, Args... args) {
  if (!IsNamed(slot, warning) || !open_) return nullptr;
  if (!table.Get(slot)) {
    const std::shared_ptr<Ad> ad = AdBase::Create<Ad>(slot, args...);
    // The ad's own kind picks the set of shared signals, so one template serves every table. The
    // connections are handed over together with the ad.
    table.Add(slot, ad, ForwardEvents(*ad, ad_events_[ad->Kind()]));
  }
  // A plain pointer without ownership. Don't keep it across a restart, which empties the tables.
  return table.Get(slot);
}

void SlotAds::CreateBannerAd(Slot slot, int max_ad_width, int max_ad_height) {
  // An existing banner is an error here, whereas the create calls of the other kinds accept one
  // silently. CreateBannerAdIfNotExists therefore checks first.
  if (IsBannerAdExists(slot)) {
    Console::LogError(Format("Banner Ad for {0} already available", slot));
  } else if (Ensure(banners_, slot, kNoBannerSlot, max_ad_width, max_ad_height)) {
    Console::Log(Format("Banner Ad for {0} created", slot));
  }
}

BannerAd* SlotAds::CreateBannerAdIfNotExists(Slot slot) {
  // Only the slot is passed on, so a banner created this way gets the default size limits.
  if (!IsBannerAdExists(slot)) CreateBannerAd(slot);
  return banners_.Get(slot);
}

void SlotAds::ShowBannerAd(Slot slot) {
  if (BannerAd* ad = CreateBannerAdIfNotExists(slot)) {
    ad->Show();
    Console::Log(Format("Banner Ad for {0} show called", slot));
  }
}

void SlotAds::HideBannerAd(Slot slot) {
  if (BannerAd* ad = banners_.Get(slot)) ad->Hide();
}

// A null frame leaves the banner where it is.
void SlotAds::SetBannerPosition(Slot slot, const BannerRectangle* frame) {
  if (frame) SetBannerPosition(slot, frame->X(), frame->Y(), frame->Width(), frame->Height());
}

void SlotAds::SetBannerPosition(Slot slot, int x, int y, int width, int height) {
  if (BannerAd* ad = banners_.Get(slot)) return ad->SetPosition(x, y, width, height);
  // Before the tables open, a missing banner is passed over in silence; afterwards it is logged as
  // an error.
  if (open_) Console::LogError(Format("Banner Ad for {0} not available", slot));
}

BannerAd* SlotAds::GetBannerAd(Slot slot) const {
  return IsNamed(slot, kNoBannerSlot) ? banners_.Get(slot) : nullptr;
}

// Differs from CreateInterstitialAdIfNotExists only in its warning and in returning nothing, so
// calling it twice for one slot does no harm.
void SlotAds::CreateInterstitialAd(Slot slot) {
  Ensure(interstitials_, slot, "CreateInterstitialAd: null or empty Ad Slot.");
}

InterstitialAd* SlotAds::CreateInterstitialAdIfNotExists(Slot slot) {
  return Ensure(interstitials_, slot, "Interstitial Ad: null or empty Ad Slot.");
}

void SlotAds::PrecacheInterstitialAd(Slot slot) {
  if (InterstitialAd* ad = CreateInterstitialAdIfNotExists(slot)) {
    ad->Precache();
    Console::Log(Format("Interstitial Ad for {0}  Precache called", slot));
  }
}

void SlotAds::ShowInterstitialAd(Slot slot, const Text& surface_name) {
  if (InterstitialAd* ad = CreateInterstitialAdIfNotExists(slot)) {
    ad->Show(surface_name);
    Console::Log(
        Format("Interstitial Ad for {0} surfaceName: {1} show called", slot, surface_name));
  }
}

// Only looks the ad up. A slot without one gives a default Text, and no ad is created.
Text SlotAds::GetInterstitialImageURL(Slot slot) const {
  const InterstitialAd* ad = interstitials_.Get(slot);
  return ad ? ad->OfferImageUrl() : Text();
}

void SlotAds::CreatePrestitialAd(Slot slot) {
  Ensure(prestitials_, slot, "CreatePrestitialAd: null or empty Ad Slot.");
}

PrestitialAd* SlotAds::CreatePrestitialAdIfNotExists(Slot slot) {
  return Ensure(prestitials_, slot, "Prestitial Ad: null or empty Ad Slot.");
}

void SlotAds::PrecachePrestitialAd(Slot slot) {
  if (PrestitialAd* ad = CreatePrestitialAdIfNotExists(slot)) ad->Precache();
}

void SlotAds::ShowPrestitialAd(Slot slot) {
  if (PrestitialAd* ad = CreatePrestitialAdIfNotExists(slot)) ad->Show();
}

void SlotAds::CreateRewardedAd(Slot slot) { CreateRewardedAdIfNotExists(slot); }

RewardedAd* SlotAds::CreateRewardedAdIfNotExists(Slot slot) {
  return Ensure(
      rewardeds_, slot,
      "Ombrix: method=CreateRewardedAdIfNotExists msg=Rewarded Ad: null or empty Ad Slot.");
}

void SlotAds::PrecacheRewardedAd(Slot slot) {
  if (RewardedAd* ad = CreateRewardedAdIfNotExists(slot)) {
    ad->Precache();
    MethodLog("PrecacheRewardedAd").Info("Rewarded Ad for {0} Precache called", slot);
  }
}

void SlotAds::ShowRewardedAd(Slot slot, const Text& surface_name) {
  if (RewardedAd* ad = CreateRewardedAdIfNotExists(slot)) {
    ad->Show(surface_name);
    MethodLog("ShowRewardedAd")
        .Info("Rewarded Ad for {0} surfaceName: {1} show called", slot, surface_name);
  }
}

Text SlotAds::GetRewardedAdImageURL(Slot slot) const {
  const RewardedAd* ad = rewardeds_.Get(slot);
  return ad ? ad->OfferImageUrl() : Text();
}

// This and the reports that follow reach only an ad that already exists. For an unknown slot they
// do nothing and log nothing here.
void SlotAds::DidPromptRewardedAd(Slot slot, const Text& surface_name) {
  if (RewardedAd* ad = rewardeds_.Get(slot)) ad->DidPrompt(surface_name);
}

void SlotAds::DidPromptAcceptRewardedAd(Slot slot, const Text& surface_name) {
  if (RewardedAd* ad = rewardeds_.Get(slot)) ad->DidPromptAccept(surface_name);
}

void SlotAds::DidSurfaceRewardedAd(Slot slot, const Text& surface_name) {
  if (RewardedAd* ad = rewardeds_.Get(slot)) ad->DidSurface(surface_name);
}

void SlotAds::DidSurfaceClickRewardedAd(Slot slot, const Text& surface_name) {
  if (RewardedAd* ad = rewardeds_.Get(slot)) ad->DidSurfaceClick(surface_name);
}

void SlotAds::DidNotOfferAdRewardedAd(Slot slot) {
  if (RewardedAd* ad = rewardeds_.Get(slot)) ad->DidNotOfferAd();
}

void SlotAds::CreateCustomContentLoader(Slot slot) { CreateCustomContentIfNotExists(slot); }

// Repeats the steps of Ensure, which does not fit: a loader is created without a slot and has its
// own set of events.
CustomContentLoader* SlotAds::CreateCustomContentIfNotExists(Slot slot) {
  if (!IsNamed(slot, "CustomContentLoader: null or empty Ad Slot.") || !open_) return nullptr;
  if (!loaders_.Get(slot)) {
    const auto loader = CustomContentLoader::Create();
    loaders_.Add(slot, loader, ForwardEvents(loader->Events(), content_events_));
  }
  return loaders_.Get(slot);
}

void SlotAds::LoadCustomContentLoader(Slot slot) {
  // The loader is given its slot here, at loading, since its creation takes none. The table key
  // and the slot loaded are therefore the same.
  if (auto* loader = CreateCustomContentIfNotExists(slot)) loader->LoadCustomContent(slot);
}

}  // namespace duovex::ads::engine
