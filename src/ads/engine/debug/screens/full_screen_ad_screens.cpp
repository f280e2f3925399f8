#include "ads/engine/debug/screens/full_screen_ad_screens.h"

#include <cstdint>
#include <utility>

#include "ads/engine/debug/commons.h"
#include "ads/engine/debug/menu/ombrix_ui_settings_manager.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/console.h"
#include "support/format.h"

namespace duovex::ads::engine::debug {
namespace {

using support::Format;
using enum AdEventType;
using enum Channel;

constexpr std::int64_t kAppLoadId = 123456789;

constexpr AdReport kInterstitialReports[] = {
    {AdClicked, "HandleAdClicked", "Ad clicked at surface {0}"},
    {AdDismissed, "HandleAdDismissed", "Ad dismissed at surface {0}"},
    {AdDisplayed, "HandleAdDisplayed", "Ad displayed at surface {0}"},
    {AdFailedMemoryThreshold, "HandleAdFailedMemoryThreshold",
     "Ad failed to display: low memory at '{1}' at surface {0}"},
    {AdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display at surface {0}"},
    {AdFailedToLoad, "HandleAdFailedToLoad", "Ad failed to load.", kAutomation},
    {AdSkipped, "HandleAdSkipped", "Ad skipped."},
};

constexpr AdReport kPrestitialReports[] = {
    {AdClicked, "HandleAdClicked", "Ad clicked."},
    {AdDismissed, "HandleAdDismissed", "Ad dismissed."},
    {AdDisplayed, "HandleAdDisplayed", "Ad displayed."},
    {AdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display."},
    {AdFailedToLoad, "HandleAdFailedToLoad", "Ad failed to load."},
    {AdLoaded, "HandleAdLoaded", "Ad loaded."},
    {AdSkipped, "HandleAdSkipped", "Ad skipped."},
};

constexpr AdReport kRewardedReports[] = {
    {AdClicked, "HandleAdClicked", "Ad clicked. At surface: '{0}'"},
    {AdDisplayed, "OnAdDisplayed", "Ad displayed. At surface: '{0}'"},
    {AdFailedMemoryThreshold, "HandleAdFailedMemoryThreshold",
     "Ad failed memory threshold: low memory at '{1}' at surface: '{0}'"},
    {AdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display. at surface: '{0}'"},
    {AdFailedToLoad, "HandleAdFailedToLoad", "Ad failed to load.", kAutomation},
};

}  // namespace

void FullScreenAdScreen::BuildPage(std::string heading) {
  BuildHeader(std::move(heading),
              {Action::Create, Action::Precache, Action::Show, Action::Dispose});
  hud_ = &BrandedHud::Add(Owner(), Row(kContentTop + 190, 600));
}

void FullScreenAdScreen::Create() {
  if (AdExists()) Dispose();
  CreateAd();
  buttons_.EnableOnly({Action::Precache, Action::Show, Action::Dispose});
}

void FullScreenAdScreen::Precache() {
  if (!AdExists()) return;
  PrecacheAd();
  buttons_.EnableOnly({Action::Show, Action::Dispose});
}

void FullScreenAdScreen::Show() {
  if (!AdExists()) return;
  ShowAd();
  buttons_.EnableOnly({Action::Dispose});
}

void FullScreenAdScreen::Dispose() {
  if (AdExists()) {
    DestroyAd();
    buttons_.EnableOnly({Action::Create});
  }
  DismissBrandedHUD();
}

Text FullScreenAdScreen::SurfaceName() const {
  return OmbrixUISettingsManager::SurfaceNameEnabled() ? SlotName() + "_SHOW_BUTTON" : Text();
}

void FullScreenAdScreen::ReportLoaded(const std::string& message, const Text& offer_image_url) {
  ui::Console::Log(Format("{0}: HandleAdLoaded", log_name_));
  Announce(kAutomation, message);
  hud_->ShowOffer(offer_image_url);
}

void OmbrixUIInterstitialManager::Subscribe() {
  ReportEvents(AdKind::InterstitialAd, kInterstitialReports);
  Listen(AdKind::InterstitialAd, AdLoaded, [this](const AdEventArgs&) {
    ReportLoaded("Ad Loaded.", Facade().GetInterstitialImageURL(SlotName()));
  });
}

bool OmbrixUIInterstitialManager::AdExists() const {
  return Facade().IsInterstitialAdExists(SlotName());
}

void OmbrixUIInterstitialManager::CreateAd() {
  NativeInterface::SetOmbrixAppLoadId(kAppLoadId);
  Facade().CreateInterstitialAd(SlotName());
}

void OmbrixUIInterstitialManager::PrecacheAd() { Facade().PrecacheInterstitialAd(SlotName()); }
void OmbrixUIInterstitialManager::ShowAd() {
  Facade().ShowInterstitialAd(SlotName(), SurfaceName());
}
void OmbrixUIInterstitialManager::DestroyAd() { Facade().DestroyInterstitialAd(SlotName()); }

void OmbrixUIPrestitialManager::Subscribe() {
  ReportEvents(AdKind::PrestitialAd, kPrestitialReports);
}

bool OmbrixUIPrestitialManager::AdExists() const {
  return Facade().IsPrestitialAdExists(SlotName());
}

void OmbrixUIPrestitialManager::CreateAd() { Facade().CreatePrestitialAd(SlotName()); }
void OmbrixUIPrestitialManager::PrecacheAd() { Facade().PrecachePrestitialAd(SlotName()); }
void OmbrixUIPrestitialManager::ShowAd() { Facade().ShowPrestitialAd(SlotName()); }
void OmbrixUIPrestitialManager::DestroyAd() { Facade().DestroyPrestitialAd(SlotName()); }

void OmbrixUIRewardedManager::OnAttached() {
  BuildPage("Rewarded");
  reward_label_ = &ui::AddText(AddCard(Owner(), "Reward", Row(kContentTop, 150)), "RewardLabel",
                               ui::Stretched({kMargin, 10}), kNoReward);
}

void OmbrixUIRewardedManager::Subscribe() {
  ReportEvents(AdKind::RewardedAd, kRewardedReports);
  Listen(AdKind::RewardedAd, AdLoaded, [this](const AdEventArgs&) { HandleAdLoaded(); });
  Listen(AdKind::RewardedAd, AdDismissed, [this](const AdEventArgs& args) {
    Report(log_name_, "HandleAdDismissed",
           Format("Ad dismissed {0} credit. At surface: '{1}'",
                  args.did_receive_credit ? "with" : "without", args.surface_name));
  });
  connections_ += Facade().OnCreditValidationSuccess().connect(
      [this](const auto& args) { HandleCreditValidationSuccess(args); });
  connections_ += Facade().OnCreditValidationFailure().connect(
      [this](const auto& args) { HandleCreditValidationFailure(args); });
}

bool OmbrixUIRewardedManager::AdExists() const { return Facade().IsRewardedAdExists(SlotName()); }
void OmbrixUIRewardedManager::CreateAd() { Facade().CreateRewardedAd(SlotName()); }
void OmbrixUIRewardedManager::PrecacheAd() { Facade().PrecacheRewardedAd(SlotName()); }
void OmbrixUIRewardedManager::DestroyAd() { Facade().DestroyRewardedAd(SlotName()); }

void OmbrixUIRewardedManager::ShowAd() {
  Facade().DidPromptAcceptRewardedAd(SlotName(), SurfaceName());
  Facade().DidSurfaceClickRewardedAd(SlotName(), SurfaceName());
  Facade().ShowRewardedAd(SlotName(), SurfaceName());
}

void OmbrixUIRewardedManager::Dispose() {
  FullScreenAdScreen::Dispose();
  reward_label_->text = kNoReward;
}

void OmbrixUIRewardedManager::HandleAdLoaded() {
  ReportLoaded("Ad loaded.", Facade().GetRewardedAdImageURL(SlotName()));
  Facade().DidPromptRewardedAd(SlotName(), SurfaceName());
  Facade().DidSurfaceRewardedAd(SlotName(), SurfaceName());
}

void OmbrixUIRewardedManager::HandleCreditValidationSuccess(const CreditSuccessEventArgs& args) {
  if (!IsMySlot(args.slot_name)) return;
  const std::string reward = RewardLabel(args.reward);
  ui::Console::Log("OmbrixUIRewardedManager HandleCreditValidationSuccess current reward: " +
                   DescribeReward(args));
  Announce(kAutomation, Format("Credit Validation adSlot {0} for surface {1} Success: {2}",
                               args.slot_name, args.surface_name, reward));
  reward_label_->text = "Reward: " + reward;
}

void OmbrixUIRewardedManager::HandleCreditValidationFailure(const CreditFailureEventArgs& args) {
  if (!IsMySlot(args.slot_name)) return;
  ui::Console::Log(
      Format("OmbrixUIRewardedManager HandleCreditValidationFailure failed with error[{0},{1}",
             args.error_code, args.error_message));
  const std::string error = Format("{0} - {1}", args.error_code, args.error_message);
  Announce(kAutomation, Format("Credit Validation adSlot {0} for surface {1} Failed: {2}",
                               args.slot_name, args.surface_name, error));
  reward_label_->text = error;
}

}  // namespace duovex::ads::engine::debug
