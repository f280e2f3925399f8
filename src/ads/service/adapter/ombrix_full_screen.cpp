#include "ads/service/adapter/ombrix_full_screen.h"

#include "ads/service/adapter/ombrix_parts.h"

namespace duovex::ads::service {
namespace {

using Slot = const std::string&;
using Args = const engine::AdEventArgs&;
using Notification = contracts::RewardedAdNotificationType;

template <class Ad>
bool CanShow(const Ad* ad) {
  return ad && ad->Available();
}

class OmbrixInterstitial : public OmbrixFullScreen<AdType::InterstitialAd> {
 public:
  explicit OmbrixInterstitial(OmbrixLink& link)
      : OmbrixFullScreen(link, engine::AdKind::InterstitialAd, "Interstitial Ad") {}

  bool Exists(Slot slot) override { return Facade().IsInterstitialAdExists(slot); }
  bool IsAvailable(Slot slot) override { return CanShow(Facade().GetInterstitialAd(slot)); }
  Text GetOfferImageUrl(Slot slot) override { return Facade().GetInterstitialImageURL(slot); }

 private:
  void PrecacheAd(Slot slot) override { Facade().PrecacheInterstitialAd(slot); }
  void ShowAd(Slot slot, const Text& surface) override {
    Facade().ShowInterstitialAd(slot, surface);
  }
  void DestroyAd(Slot slot) override { Facade().DestroyInterstitialAd(slot); }

  contracts::AdDetails<AdType::InterstitialAd> Details(Args args) const override {
    return {args.surface_name};
  }
  std::string Describe(EventType type, Args args) const override {
    const bool has_surface = type != EventType::AdLoaded && type != EventType::AdFailedToLoad &&
                             type != EventType::AdSkipped;
    return has_surface ? "SurfaceName=" + args.surface_name.value_or("") : "";
  }
};

class OmbrixPrestitial : public OmbrixFullScreen<AdType::PrestitialAd> {
 public:
  explicit OmbrixPrestitial(OmbrixLink& link)
      : OmbrixFullScreen(link, engine::AdKind::PrestitialAd, "Prestitial Ad") {}

  bool Exists(Slot slot) override { return Facade().IsPrestitialAdExists(slot); }
  bool IsAvailable(Slot slot) override { return CanShow(Facade().GetPrestitialAd(slot)); }
  Text GetOfferImageUrl(Slot) override { return std::nullopt; }

 private:
  void PrecacheAd(Slot slot) override { Facade().PrecachePrestitialAd(slot); }
  void ShowAd(Slot slot, const Text&) override {
    Facade().ShowPrestitialAd(slot);
    // The facade keeps a prestitial's low-memory refusal to itself, but a guard has to hear of it.
    if (engine::PrestitialAd* ad = Facade().GetPrestitialAd(slot)) {
      constexpr EventType kType = EventType::AdFailedMemoryThreshold;
      low_memory_ = ad->On(kType).connect(Bridge(kType));
    }
  }
  void DestroyAd(Slot slot) override { Facade().DestroyPrestitialAd(slot); }

  contracts::AdDetails<AdType::PrestitialAd> Details(Args) const override { return {}; }
  std::string Describe(EventType, Args) const override { return ""; }

  support::ScopedConnection low_memory_;
};

class OmbrixRewarded : public OmbrixFullScreen<AdType::RewardedAd, IAdvertisingInternalRewardedAd> {
 public:
  explicit OmbrixRewarded(OmbrixLink& link)
      : OmbrixFullScreen(link, engine::AdKind::RewardedAd, "Rewarded Ad") {}

  CreditEventSet& CreditEvents() override { return credit_events_; }

  bool Exists(Slot slot) override { return Facade().IsRewardedAdExists(slot); }
  bool IsAvailable(Slot slot) override { return CanShow(Facade().GetRewardedAd(slot)); }
  Text GetOfferImageUrl(Slot slot) override { return Facade().GetRewardedAdImageURL(slot); }

  void Notify(Slot slot, Notification flags, const Text& surface) override {
    for (const Notification flag : support::EnumValues<Notification>()) {
      if (!HasFlag(flags, flag)) continue;
      link_.logger.Debug("Notifying Rewarded Ad of '{0}' AdSlot with Flag={1}, SurfaceName={2}.",
                         slot, flag, surface);
      Report(slot, flag, surface);
    }
  }

 private:
  void Connect() override {
    connections_ += Facade().OnCreditValidationSuccess().connect(
        sigc::mem_fun(*this, &OmbrixRewarded::PassCreditSuccess));
    connections_ += Facade().OnCreditValidationFailure().connect(
        sigc::mem_fun(*this, &OmbrixRewarded::PassCreditFailure));
    OmbrixFullScreen::Connect();
  }

  void PrecacheAd(Slot slot) override { Facade().PrecacheRewardedAd(slot); }
  void ShowAd(Slot slot, const Text& surface) override { Facade().ShowRewardedAd(slot, surface); }
  void DestroyAd(Slot slot) override { Facade().DestroyRewardedAd(slot); }

  contracts::AdDetails<AdType::RewardedAd> Details(Args args) const override {
    return {args.surface_name, args.did_receive_credit, args.impression_id};
  }
  std::string Describe(EventType type, Args args) const override {
    if (type == EventType::AdFailedToLoad) return "";
    return support::Format("SurfaceName={0}, DidReceiveCredit={1}, ImpressionId={2}",
                           args.surface_name, args.did_receive_credit, args.impression_id);
  }

  void Report(Slot slot, Notification flag, const Text& surface) {
    switch (flag) {
      case Notification::DidPrompt:
        return Facade().DidPromptRewardedAd(slot, surface);
      case Notification::DidPromptAccept:
        return Facade().DidPromptAcceptRewardedAd(slot, surface);
      case Notification::DidSurface:
        return Facade().DidSurfaceRewardedAd(slot, surface);
      case Notification::DidSurfaceClick:
        return Facade().DidSurfaceClickRewardedAd(slot, surface);
      case Notification::DidNotOfferAd:
        return Facade().DidNotOfferAdRewardedAd(slot);
    }
  }

  void PassCreditSuccess(const engine::CreditSuccessEventArgs& args) {
    const engine::Reward& reward = args.reward;
    link_.logger.Debug(
        "OnCreditValidationSuccess(SlotName={0}, SurfaceName={1}, RewardType={2}, RewardValue={3}, "
        "RewardValidity={4}, RewardValiditySignature={5})",
        args.slot_name, args.surface_name, reward.type, reward.value, reward.validity,
        engine::kMaskedValue);
    credit_events_.validation_success.emit({args.slot_name, args.surface_name, reward.type,
                                            reward.value, reward.validity,
                                            reward.validity_signature});
  }

  void PassCreditFailure(const engine::CreditFailureEventArgs& args) {
    link_.logger.Debug(
        "OnCreditValidationFailure(SlotName={0}, SurfaceName={1}, ErrorCode={2}, ErrorMessage={3})",
        args.slot_name, args.surface_name, args.error_code, args.error_message);
    credit_events_.validation_failure.emit(
        {args.slot_name, args.surface_name, args.error_code, args.error_message});
  }

  CreditEventSet credit_events_;
};

}  // namespace

std::unique_ptr<IAdvertisingInternalInterstitialAd> MakeOmbrixInterstitial(OmbrixLink& link) {
  return std::make_unique<OmbrixInterstitial>(link);
}

std::unique_ptr<IAdvertisingInternalPrestitialAd> MakeOmbrixPrestitial(OmbrixLink& link) {
  return std::make_unique<OmbrixPrestitial>(link);
}

std::unique_ptr<IAdvertisingInternalRewardedAd> MakeOmbrixRewarded(OmbrixLink& link) {
  return std::make_unique<OmbrixRewarded>(link);
}

}  // namespace duovex::ads::service
