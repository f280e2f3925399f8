/*
 * Offers a rewarded video that continues a lost game, and passes the player's answer to the board.
 * SetBoardParameters has to come before Show, because both answers act only while the offer is
 * shown and its board exists. Accepting requests the video, whose reward hides the panel and
 * continues the board; declining ends the game and opens the game-over panel. Both answers are
 * also sent as steps of the rewarded funnel.
 */
#include "screens/panels/continue_game_panel.h"

#include "contracts/ads/iad_manager.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"
#include "game/board/board.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/ad_fail_panel.h"
#include "screens/panels/game_over_panel.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;

constexpr auto kSurface = contracts::RewardedSurfaces::ContiunePlay;

}  // namespace

void ContinueGamePanel::Start() {
  confirm_button->on_click.connect([this] { onConfirmClick(); });
  back_button->on_click.connect([this] { onBackClick(); });
  PutBelowScreen(*buttons_container);
}

// The pause panel can end the game under the offer.
void ContinueGamePanel::Update() {
  if (is_shown_ && !board_) Hide();
}

void ContinueGamePanel::SetBoardParameters(game::Board& board) {
  // An offer still open belongs to the earlier board, so it closes before the handle moves to the
  // new one.
  if (is_shown_) Hide();
  board_ = board;
}

void ContinueGamePanel::Show() {
  is_shown_ = true;
  ToggleAbTest();
  PopupRoot::Show(*buttons_container, false, 0);
  continue_game_bottom_panel->SetActive(true);
  EnableButtons();
}

void ContinueGamePanel::Hide() {
  is_shown_ = false;
  PopupRoot::Hide(*buttons_container, false, 0, -1);
  continue_game_bottom_panel->SetActive(false);
}

// Also reports the offer as shown, so a call counts one more offer and does not just revive the
// button.
void ContinueGamePanel::EnableButtons() {
  confirm_button->interactable = true;
  GameServices::GetAdManager().NotifyRewardedAd(contracts::kRewardedOfferShown, kSurface);
}

void ContinueGamePanel::DisableButtons() { confirm_button->interactable = false; }

void ContinueGamePanel::ToggleAbTest() {
  const bool checkmark =
      GameServices::GetGameConfig().GetString("RewardedContinue_key") == "rewardedCheckmark";
  text_short->Owner().SetActive(checkmark);
  confirm_icon_checkmark->Owner().SetActive(checkmark);
  text_long->Owner().SetActive(!checkmark);
  confirm_icon_video->Owner().SetActive(!checkmark);
}

void ContinueGamePanel::onConfirmClick() {
  if (!IsOpen()) return;
  UIManager::OnButtonClick();
  // The button goes dead before the video is requested, so a second tap cannot request another.
  DisableButtons();

  contracts::IAdManager& ads = GameServices::GetAdManager();
  ads.NotifyRewardedAd(contracts::kRewardedOfferTapped, kSurface);
  ads.ShowRewardedVideo(Guard([this] { RewardedReceived(); }), AdFailPanel::Reporter(), kSurface);

  // The funnel counts the acceptance, whatever becomes of the video.
  SendFunnelStep("success");
  board_->DurationManager().ContinueGameDuration();
}

void ContinueGamePanel::RewardedReceived() {
  // The offer can close while the video runs, for instance because its board was destroyed; the
  // reward then continues nothing.
  if (!IsOpen()) return;
  Hide();
  board_->ContinueAfterRv();
}

void ContinueGamePanel::onBackClick() {
  if (!IsOpen()) return;
  board_->GameOver(false, true, false);
  UIManager::OnButtonClick();
  // Hide leaves board_ bound, so the score and the funnel step below can still use it.
  Hide();
  // The board's own announcement may have to wait for an interstitial.
  GameOverPanel::Instance().Show(GameOverPanelType::OVER, board_->Score());
  SendFunnelStep("close");
}

void ContinueGamePanel::SendFunnelStep(const std::string& step) {
  board_->SendGameEvent("rewarded_funnel", board_->DurationManager().GetTotalGameDuration(),
                        {{"step", step}});
}

}  // namespace duovex::screens
