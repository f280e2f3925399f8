/*
 * Runs one panel as either the pause menu or the end-of-game card. Show records the face in
 * current_type_, switches on the controls that belong to it and starts its slides; several button
 * handlers later read that face to choose their action. The choices leave as UIBridge events or as
 * calls to the UI manager, the share panels and the ad manager. Hide and GotoMainMenu end a
 * showing by clearing is_shown_, which both the clicks and the delayed screenshot check, since
 * either can arrive after the panel has begun to leave.
 */
#include "screens/panels/game_over_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "contracts/ads/iad_manager.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "contracts/services/ichallenge.h"
#include "contracts/services/igame_screen_data.h"
#include "contracts/services/istar.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "framework/events/ui_bridge.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/settings_panel.h"
#include "screens/panels/trash_ui.h"
#include "screens/remote/promo_manager.h"
#include "screens/share/share_gif_panel.h"
#include "screens/share/share_picture_panel.h"
#include "screens/themes/ab_test_theme_manager.h"
#include "screens/themes/theme_manager.h"
#include "screens/widgets/theme_paint.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::RewardedSurfaces;
using framework::UIBridge;
using framework::UIEvent;
using enum GameOverPanelType;

constexpr float kPauseAlpha = 0.5f;
constexpr int kPictureWidth = 575;
constexpr int kPictureHeight = 300;
constexpr float kSharePanelDelay = 0.3f;

std::string ScreenName(GameOverPanelType type) {
  return type == PAUSE ? "game_pause_popup" : "game_over_popup";
}

// Null parts are skipped, so callers can pass widgets that a canvas lacks without checking them
// first.
void SetShown(engine::Component* part, bool shown) {
  if (part) part->Owner().SetActive(shown);
}

void ShowPromoButton(bool shown) { PromoManager::Instance().ShowMainMenuPromoButton(shown); }

}  // namespace

void GameOverPanel::Awake() {
  SceneSingleton::Awake();
  buttons_container->SetLocalPosition({});
  container->SetActive(false);
  SetShown(reason_label, false);
}

void GameOverPanel::Start() {
  // The buttons stay within reach while they slide away, when they must no longer act.
  const auto bind = [this](engine::Button* button, void (GameOverPanel::*handler)()) {
    if (!button) return;
    button->on_click.connect([this, handler] {
      if (is_shown_) (this->*handler)();
    });
  };
  bind(restart_button, &GameOverPanel::onRestartClick);
  bind(theme_button, &GameOverPanel::onThemeClick);
  bind(game_over_theme_button, &GameOverPanel::onThemeClick);
  bind(back_button, &GameOverPanel::onBackClick);
  bind(resume_button, &GameOverPanel::onResumeClick);
  bind(sfx_button, &GameOverPanel::onSFXClick);
  bind(share_gif_button, &GameOverPanel::onShareGifClick);
  bind(rating_button, &GameOverPanel::onRateClick);
  bind(share_picture_button, &GameOverPanel::onShareClicked);
  bind(rewarded_video.button, &GameOverPanel::onRewardedVideoClick);
  bind(old_share_picture_button, &GameOverPanel::OpenSharePanel);

  // The picture merges with the card behind it, so it has to change theme along with the card.
  theme_connection_ = GameServices::GetThemeService().AddListener([this] {
    if (IsShownAs(OVER)) GrabScreenshot();
  });
  ABTestThemeManager::ThemeABTestSetup();
}

void GameOverPanel::Show(GameOverPanelType type, int score) {
  engine::Console::Log("[GameOverPanel] Show... " + support::EnumName(type));
  // Revives the buttons that a restart or a back click on the pause face left disabled.
  SetAboutToClose(true);
  ShowPromoButton(true);
  back_ground->color = ThemeManager::getPopupBgColor();

  // Has to be set before the helpers below run, because UpdateThemeButton reads it.
  current_type_ = type;
  // After a Show with 120, a Show with -1 prints 120 again.
  if (score >= 0) last_score_ = score;
  score_label->text = std::to_string(last_score_);
  ShowControlsOf(type);
  type == PAUSE ? ShowPauseFace() : ShowOverFace();

  UpdateThemeButton();
  // The screenshot call that ShowOverFace queued checks this flag a frame later, when it is
  // already set.
  is_shown_ = true;
  GameServices::GetGameScreenDataProvider().Push(ScreenName(type));
  if (GameServices::GetStarService().GetStarEarnPerSession() != 0) UIManager::SendEarnedStars("en");
}

void GameOverPanel::ShowControlsOf(GameOverPanelType type) {
  const bool over = type == OVER;
  for (engine::Component* part : {resume_button, sfx_button}) SetShown(part, !over);
  // The element type is spelled out because the pointers are of different classes, from which the
  // loop could not deduce a common one.
  for (engine::Component* part : std::initializer_list<engine::Component*>{
           score, rating_button, share_picture_button, game_over_theme_button, gameover_star,
           gameover_star_icon, rewarded_video.button}) {
    SetShown(part, over);
  }
  for (engine::Component* part : {old_share_picture_button, share_gif_button}) {
    SetShown(part, false);
  }
  // The function must be assigned before the first Show, since calling an empty std::function
  // throws.
  arrange(type);
}

void GameOverPanel::ShowPauseFace() {
  // The explicit start of 0 overrides whatever alpha the popup colour has just brought along.
  FadeBackground(kPauseAlpha, 0, kSlideSeconds);
  SettingsPanel::LoadSound(*sfx_disabled_icon);
  PopupRoot::Show(*buttons_container, true, 0);
  UIManager::SendUIAnalytics("pause");
  UIBridge::PublishEvent(UIEvent::PauseClicked);
}

void GameOverPanel::ShowOverFace() {
  FadeBackground(1, 0, kSlideSeconds);
  TrashUI::Instance().SetState(TrashUI::TrashUIState::GameOver);
  ShareGifPanel::Instance().ClearCache();
  SharePicturePanel::Instance().ClearCache();
  // The board's picture is drawn in the next frame, while the card slides in, so that the card's
  // first frame does not also wait for it. Until then no earlier game's picture shows; without a
  // new one, the earlier one comes back.
  SetShown(share_image, false);
  engine::tween::DelayedCall(Owner(), 0, [this] {
    // Within that frame the panel may have been hidden or turned to the pause face.
    if (!IsShownAs(OVER)) return;
    GrabScreenshot();
    // Matters only when GrabScreenshot failed, since on success it has already shown the new
    // picture.
    if (share_image && share_image->sprite) SetShown(share_image, true);
  });
  rewarded_video.Refresh(RewardedSurfaces::GameOverEarnStar);

  PopupRoot::Show(*buttons_container, false, 0);
  PopupRoot::Show(*score_container, false, kScoreContainerPos);
  PopupRoot::Show(*game_logo, false, kGameLogoPos);
}

void GameOverPanel::UpdateThemeButton() {
  SetShown(theme_button, current_type_ == PAUSE);
  if (current_type_ != PAUSE) return;
  // Painted afresh on each call, because the theme can change while the panel is up.
  ThemeManager::setButtonColor(*theme_button, ThemeManager::pauseMenuThemeButtonUpColor(),
                               ThemeManager::pauseMenuThemeButtonDownColor());
}

void GameOverPanel::GrabScreenshot() {
  SharePicturePanel& pictures = SharePicturePanel::Instance();
  pictures.GenerateScreenshot(kPictureWidth, kPictureHeight,
                              CurrentColor(ThemeColor::PauseMenuScoreBackground), true);
  // On failure share_picture_ and the card's sprite keep their earlier values, and the caller
  // decides whether to show the old picture.
  if (!pictures.Cache()) {
    engine::Console::LogError("[GameOverPanel] Could not generate screenshot!");
    return;
  }
  share_image->sprite = share_picture_ = pictures.Cache();
  SetShown(share_image, true);
}

// The board counts the events of these three slides, so their order and their flags matter.
void GameOverPanel::Hide() {
  // For a screen height of 1000 the card slides from 480 to 980 and the logo from 799 to 1299, the
  // same distance upwards.
  constexpr int kHalfScreen = engine::Screen::kHeight / 2;
  UIManager::Instance().game_over_bottom_panel->SetActive(false);
  PopupRoot::Hide(*buttons_container, false, 0, -1);
  PopupRoot::Hide(*score_container, true, kScoreContainerPos + kHalfScreen, 1);
  PopupRoot::Hide(*game_logo, false, kGameLogoPos + kHalfScreen, 1);
  FadeBackground(0, std::nullopt, kSlideSeconds);
  // Reads and clears the flag in one step, so a later Hide without another visit to the browser
  // does not return the controls again.
  if (std::exchange(opened_theme_browser_, false)) ReturnControlsAfterBrowser();

  // Cleared while the slides are still running, which is what makes the handlers bound in Start
  // ignore late taps.
  is_shown_ = false;
  // The name is rebuilt from current_type_, so it matches the one that Show pushed as long as the
  // face has not changed in between.
  GameServices::GetGameScreenDataProvider().PopIf(ScreenName(current_type_));
  if (current_type_ == PAUSE) UIBridge::PublishEvent(UIEvent::PauseMenuDismissed);
}

// The theme browser takes the controls twice, and the slides above make up for exactly that. They
// fall one short when an animation that outlasted the game's pause gave the controls back early.
void GameOverPanel::ReturnControlsAfterBrowser() {
  const game::Board* board = game::Game::CurrentBoard();
  if (board && !board->ControlsEnabled()) UIManager::PublishUIEnable(false);
}

void GameOverPanel::GotoMainMenu() {
  // This way out does not pass through Hide, so the flag is dropped here, or the next Hide would
  // act on an old visit to the browser.
  opened_theme_browser_ = false;
  // Stays set until PopupRoot calls back; meanwhile onRestartClick does nothing.
  is_going_back_to_menu_ = true;
  is_shown_ = false;
  PopupRoot::GotoMainMenu({buttons_container, game_logo, score_container},
                          [this] { is_going_back_to_menu_ = false; });
}

void GameOverPanel::SetStar(int value) {
  if (gameover_star) gameover_star->text = std::to_string(value);
}

void GameOverPanel::SetAboutToClose(bool value) {
  is_about_to_close_ = value;
  // Unlike the star widgets, these five buttons are required on each canvas.
  for (auto* button : {restart_button, resume_button, sfx_button, back_button, theme_button}) {
    button->interactable = value;
  }
}

void GameOverPanel::OnButtonsAnimFinished() {
  PopupRoot::OnButtonsAnimFinished();
  SetAboutToClose(true);
}

void GameOverPanel::FadeBackground(float target_alpha, std::optional<float> start_alpha,
                                   float duration) {
  engine::StartRoutine(*this, FadeBackgroundCoroutine(target_alpha, start_alpha, duration));
}

void GameOverPanel::RestoreBackground() {
  if (current_type_ == PAUSE) {
    // A duration of 0 skips the steps of the fade: the alpha goes to 0 and one frame later to 0.5.
    // The game-over face gets its 1 at once.
    FadeBackground(kPauseAlpha, 0, 0);
  } else {
    back_ground->color.a = 1;
  }
}

// Only the alpha moves, so a theme picked during the fade keeps its colour.
engine::Routine GameOverPanel::FadeBackgroundCoroutine(float target_alpha,
                                                       std::optional<float> start_alpha,
                                                       float duration) {
  // Without a start value the fade begins at the present alpha, so Hide fades out from whatever
  // the face had reached.
  const float from = start_alpha.value_or(back_ground->color.a);
  back_ground->color.a = from;
  co_await engine::NextFrame();
  // With a duration of 0 the body never runs, so nothing is divided by zero.
  for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
    back_ground->color.a = engine::Lerp(from, target_alpha, elapsed / duration);
    co_await engine::NextFrame();
  }
  // The last step of the loop falls short of the target. From 0 to 0.5 over one second, with
  // frames of 0.25 s, the loop sets 0, 0.125, 0.25 and 0.375, and this line sets 0.5.
  back_ground->color.a = target_alpha;
}

void GameOverPanel::onRestartClick() {
  if (is_going_back_to_menu_) return;
  ShowPromoButton(false);
  GameServices::GetAudio().PlayEffect(contracts::Effect::kPlayBtn);
  UIBridge::PublishEvent(UIEvent::PlayClicked,
                         {{"isDaily", GameServices::GetChallenge().IsInChallenge()},
                          {"restart", true},
                          {"gameOver", current_type_ == OVER}});
  TrashUI::Instance().SetState(TrashUI::TrashUIState::GameStarted);
  // The pause face waits for the game, which hides it once the interstitial is over.
  current_type_ == PAUSE ? SetAboutToClose(false) : Hide();
}

void GameOverPanel::onBackClick() {
  TrashUI::Instance().SetState(TrashUI::TrashUIState::GameOver);
  UIManager::Instance().game_over_bottom_panel->SetActive(false);
  ShowPromoButton(true);
  // Neither face is hidden here; that is left to whoever handles EndGame. On the pause face the
  // buttons go dead meanwhile, so a second tap cannot send the event again.
  if (current_type_ == PAUSE) SetAboutToClose(false);
  UIManager::OnButtonClick();
  UIBridge::PublishEvent(UIEvent::EndGame, {{"back", true}, {"gameOver", current_type_ == OVER}});
}

void GameOverPanel::onResumeClick() {
  // Resuming is the interstitial's callback, so the pause face stays up until that callback comes.
  GameServices::GetAdManager().ShowInterstitialWithRules("pause_game_resume",
                                                         Guard([this] { OnResume(); }));
}

void GameOverPanel::OnResume() {
  ShowPromoButton(false);
  UIManager::OnButtonClick();
  // On the pause face this also publishes PauseMenuDismissed, so OnResume needs no event of its
  // own.
  Hide();
  UIManager::SendUIAnalytics("resume");
}

void GameOverPanel::onSFXClick() { SettingsPanel::ToggleSound(*sfx_disabled_icon); }

void GameOverPanel::onThemeClick() {
  UIManager::OnButtonClick();
  if (ABTestThemeManager::ThemesEnabled()) {
    // Remembered for Hide, which then settles the controls that the browser took.
    opened_theme_browser_ = true;
    UIManager::Instance().OnMenuItemClicked(ButtonType::THEME);
    back_ground->color = GameServices::GetThemeService().GetPopUpBackgroundColor();
    UpdateThemeButton();
  } else {
    ABTestThemeManager::OnABTestThemeClick();
    // The theme changes under the open panel here, so the alpha of the current face has to be put
    // back straight away.
    RestoreBackground();
  }
  UIManager::SendUIAnalytics("skin");
}

void GameOverPanel::onRateClick() {
  engine::Console::LogWarning("RATE");
  UIManager::Instance().OnMenuItemClicked(ButtonType::RATE);
}

void GameOverPanel::onShareClicked() {
  // Before the first successful screenshot there is nothing to share, and no event is tracked
  // either.
  if (!share_picture_) return;
  SharePicturePanel::Instance().Share(share_picture_);
  GameServices::GetAnalytics().TrackEvent("share", contracts::EventData{{"type", "score_share"}});
}

void GameOverPanel::onShareGifClick() { MakeWayFor(ButtonType::SHAREGIF); }

void GameOverPanel::OpenSharePanel() { MakeWayFor(ButtonType::SHAREPICTURE); }

// Both share panels open this way: the card starts to leave first, and the menu item is triggered
// 0.3 seconds later. The delayed call carries only the button type, so it reads nothing from this
// panel, whose state Hide has already changed.
void GameOverPanel::MakeWayFor(ButtonType share_panel) {
  Hide();
  engine::tween::DelayedCall(Owner(), kSharePanelDelay, [share_panel] {
    UIManager::Instance().OnMenuItemClicked(share_panel);
  });
}

void GameOverPanel::onRewardedVideoClick() {
  // The video is left to the offer itself; the panel supplies the surface, the analytics names and
  // the card's star counter.
  rewarded_video.Accept({.surface = RewardedSurfaces::GameOverEarnStar,
                         .source_type = "end_game_screen",
                         .analytics_type = "end_rewarded",
                         .counter_icon = gameover_star_icon,
                         .counter_label = gameover_star});
}

}  // namespace duovex::screens
