/*
 * Runs the offer of stars for a rewarded video, from showing the button to paying out. Refresh
 * ties the button to whether a video can be shown, and Accept reports the tap and starts the video
 * with one callback for success and one for failure. Success hides the button, adds the stars and
 * sends the flying ones to the counter named in the placement.
 */
#include "screens/panels/star_video_offer.h"

#include "contracts/ads/iad_manager.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/istar.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/ad_fail_panel.h"
#include "screens/panels/star_animation.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;

void PostRewardVideoSuccess(engine::Object& button, const StarVideoOffer::Placement& placement) {
  // The offer is spent, so the button stays away until a later Refresh finds another video.
  button.SetActive(false);
  // The stars are added before the animation begins. The flight is for show: three stars fly, 0.35
  // seconds apart, whatever the configured reward is.
  GameServices::GetStarService().AddStar(
      GameServices::GetGameConfig().GetInt("StarRewardPerAdVideo"));
  for (const float delay : {0.f, 0.35f, 0.7f}) {
    StarAnimation::Create(UIManager::Instance().star_animation_prefab)
        .StartAnimation(delay, {.start_position = button.Position(),
                                .target_sprite = placement.counter_icon->Owner(),
                                .target_text = placement.counter_label->Owner(),
                                .move_time = 1,
                                .use_particle = false});
  }
  UIManager::SendEarnedStars(placement.analytics_type);
}

}  // namespace

void StarVideoOffer::Refresh(contracts::RewardedSurfaces surface) const {
  // Without a button no video is prepared either.
  if (!button) return;
  contracts::IAdManager& ads = GameServices::GetAdManager();
  const bool ready = ads.CanShowRewardedVideo();
  button->Owner().SetActive(ready);
  ready ? ads.NotifyRewardedAd(contracts::kRewardedOfferShown, surface)
        : ads.PrepareRewardedVideo();
}

void StarVideoOffer::Accept(const Placement& placement) const {
  UIManager::Instance().OnMenuItemClicked(ButtonType::REWARDEDVIDEO);
  contracts::IAdManager& ads = GameServices::GetAdManager();
  ads.NotifyRewardedAd(contracts::kRewardedOfferTapped, placement.surface);
  // The placement is copied because the caller's may be a temporary, as in onRewardedVideoClick,
  // and the video can end long after that is gone. The button's object is held by reference and
  // must still exist when the stars are paid.
  ads.ShowRewardedVideo(button->Guard([&owner = button->Owner(), placement] {
    PostRewardVideoSuccess(owner, placement);
  }),
                        AdFailPanel::Reporter(), placement.surface,
                        {{"source", "stars"}, {"source_type", placement.source_type}});
  // Reports that the offer was taken up, even if the video is not watched to the end.
  // SendEarnedStars reports the payout.
  UIManager::SendUIAnalytics(placement.analytics_type);
}

}  // namespace duovex::screens
