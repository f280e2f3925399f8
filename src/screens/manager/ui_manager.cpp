/*
 * Turns menu taps, the back key and game events into changes of screen, and tells the game about
 * them through the UI bridge. Init connects the listeners before it picks the first screen, and
 * the panels it reaches through Instance() must have woken by then. A tap on play runs from
 * OnMenuItemClicked through TryStart to StartGame, which swaps the containers and publishes
 * PlayClicked; the game answers with GameLost, which ends in OnEndGame. SetUIInteractable and
 * Update share the flag that turns the back key off along with the canvas.
 */
#include "screens/manager/ui_manager.h"

#include "contracts/ads/ad_types.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/igame_screen_data.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ilocalization.h"
#include "contracts/services/itheme_service.h"
#include "contracts/social/igame_service.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "framework/events/ui_bridge.h"
#include "game/board/board.h"
#include "game/lifecycle/game.h"
#include "screens/panels/continue_game_panel.h"
#include "screens/panels/game_over_panel.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/remote/promo_manager.h"
#include "screens/share/share_gif_panel.h"
#include "screens/share/share_picture_panel.h"
#include "screens/themes/theme_browser.h"
#include "screens/themes/theme_manager.h"

namespace duovex::screens {
namespace {

using contracts::Dict;
using contracts::Effect;
using contracts::GameServices;
using framework::EventPayload;
using framework::GameEvent;
using framework::UIBridge;
using framework::UIEvent;

constexpr float kBackKeyDebounceSeconds = 0.3f;

// Joins the store's base address and the app's id, both taken from the localized texts. On other
// platforms nothing opens, though the caller still sends its "rating" event.
void OpenRatingPage() {
  const auto open = [](Dict url, Dict app_id) {
    const auto& texts = GameServices::GetLocalization();
    engine::Runtime::OpenUrl(texts.GetString(url) + texts.GetString(app_id));
  };
  const std::string platform = engine::Device::Platform();
  if (platform == "Android") open(Dict::RATING_ANDROID_URL, Dict::ANDROID_APP_ID);
  if (platform == "iOS") open(Dict::RATING_IOS_URL, Dict::IOS_APP_ID);
}

// After a loss, between two games and on the way home, there is nothing to pause.
void PauseGame() {
  const game::Board* board = game::Game::CurrentBoard();
  if (board && board->InProgress()) GameOverPanel::Instance().Show(GameOverPanelType::PAUSE, -1);
}

}  // namespace

bool IsStarSystemEnabled() {
  // Asked anew on each call, so callers must allow for an answer that changes while the app runs.
  // Any value but 1 counts as off.
  return GameServices::GetGameConfig().GetInt("StarSystemEnabled") == 1;
}

void UIManager::Awake() {
  GameServices::GetDB().SetString("game.version", kVersion);
  SceneSingleton::Awake();
}

void UIManager::Init(bool start_from_save) {
  if (!background_canvas.empty()) engine::Templates::Instantiate(background_canvas);

  const auto on_theme_change = [] { ThemeManager::Instance().UpdateColorTheme(); };
  connections_ += GameServices::GetThemeService().AddListener(on_theme_change);
  // Applies the current theme right away instead of waiting for the first change.
  on_theme_change();

  // Starts one menu height below its anchor. The HideMenu that follows from SwitchScreenState
  // takes it on to the hidden position.
  bottom_menu_container->SetAnchoredPosition({0, -bottom_menu_container->Size().y});
  game_settings_button->on_click.connect([this] { onGameSettingsClick(); });
  MainMenuPanel::Instance().SetDailyChallengeInGameLabel("");

  ListenToGame();
  ListenToScores();
  // A resumed game gets only the screen change here; PlayClicked is published by StartGame alone.
  SwitchScreenState(start_from_save ? ScreenState::GAME : ScreenState::MAINMENU);
  // Keeps the new-record sound silent until GameCleanStart or LoadFromSave sets the flag for an
  // actual game.
  surpassed_previous_high_score_ = true;
}

void UIManager::ListenToGame() {
  connections_ += UIBridge::AddListener(
      GameEvent::GameLost, [this](const EventPayload& payload) { OnEndGame(payload); });
  connections_ += UIBridge::AddListener(
      GameEvent::DisableUI, [this](const EventPayload& payload) { SetUIInteractable(payload); });
  connections_ += UIBridge::AddListener(GameEvent::HideGameOverPanel, [] {
    engine::Console::Log("[Hide Controls] OnHideGameOverPanel");
    GameOverPanel::Instance().Hide();
  });
  connections_ += UIBridge::AddListener(GameEvent::GoHomeFromGameOverPanel, [] {
    engine::Console::Log("[Hide Controls] OnGoHomeFromGameOverPanel");
    GameOverPanel::Instance().GotoMainMenu();
    UIBridge::PublishEvent(UIEvent::BackClicked);
  });
}

// CONTINUE is only recorded and changes no container. PopupRoot::GotoMainMenu calls ShowMainUI
// directly and so bypasses this method, which is why the state can still be GAME on the main menu.
void UIManager::SwitchScreenState(ScreenState state) {
  current_screen_state_ = state;
  if (state == ScreenState::MAINMENU) ShowMainUI();
  if (state != ScreenState::GAME) return;

  GameServices::GetGameScreenDataProvider().Set("game_screen");
  in_game_container->SetActive(true);
  main_menu_container->SetActive(false);
  top_menu_container->SetActive(false);
  friends_container->SetActive(false);
  // The end of this slide gives the controls to the game, through PublishUIEnable(false).
  HideMenu();
  MainMenuPanel::Instance().UpdateMaxScore();
  if (IsStarSystemEnabled()) UpdateStar();
}

void UIManager::ShowMainUI() {
  GameServices::GetGameScreenDataProvider().Set("main_screen");
  RefreshMenu();
  in_game_container->SetActive(false);
  game_over_bottom_panel->SetActive(false);
  main_menu_container->SetActive(true);
  top_menu_container->SetActive(true);
  friends_container->SetActive(false);

  const MainMenuPanel& menu = MainMenuPanel::Instance();
  // HideMenu hides this button too, but returns early while a slide is running, so it is switched
  // off here in any case.
  menu.close_menu_button->Owner().SetActive(false);
  menu.rewarded_video.Refresh(contracts::RewardedSurfaces::StartScreenEarnStar);
  HideMenu();
}

void UIManager::OnMenuItemClicked(ButtonType type) {
  const bool starts_game = type == ButtonType::PLAY || type == ButtonType::DAILYCHALLENGE;
  GameServices::GetAudio().PlayEffect(starts_game ? Effect::kPlayBtn : Effect::kClick);

  switch (type) {
    case ButtonType::PLAY:
    case ButtonType::DAILYCHALLENGE:
      return TryStart(type == ButtonType::DAILYCHALLENGE);
    case ButtonType::SETTINGS:
    case ButtonType::FRIENDS:
      return SetBottomMenuPosition(type);
    case ButtonType::RATE:
      OpenRatingPage();
      return SendUIAnalytics("rating");
    case ButtonType::THEME:
      return ThemeBrowser::Instance().Show();
    case ButtonType::SHAREPICTURE:
      return SharePicturePanel::Instance().Show();
    case ButtonType::SHAREGIF:
      return ShareGifPanel::Instance().Show();
    case ButtonType::NONE:
    // These have made the click sound above and do nothing more.
    case ButtonType::FACEBOOK:
    case ButtonType::REWARDEDVIDEO:
      return;
  }
}

void UIManager::TryStart(bool is_daily) {
  ShareGifPanel::Instance().ClearCache();
  SharePicturePanel::Instance().ClearCache();
  StartGame(is_daily);
}

void UIManager::StartGame(bool is_daily) {
  // The switch comes before the event, so that a listener to PlayClicked finds the game's
  // container active and the state already GAME.
  SwitchScreenState(ScreenState::GAME);
  UIBridge::PublishEvent(UIEvent::PlayClicked, {{"isDaily", is_daily}});
}

// The payload's flags choose how much happens. With "back" only the score is brought up to date,
// and the save survives for a later resume. With "restart" the save is cleared but no game-over
// panel appears. With neither, the panel shows the final score as well.
void UIManager::OnEndGame(const EventPayload& payload) {
  const int score = payload.Get<int>("score");
  updateScore(score);
  if (payload.Get<bool>("back")) return;

  if (!payload.Get<bool>("restart")) GameOverPanel::Instance().Show(GameOverPanelType::OVER, score);
  GameServices::GetGameSettings().ClearSave();
  game_over_bottom_panel->SetActive(true);
}

void UIManager::SetUIInteractable(const EventPayload& payload) {
  const bool active = payload.Get<bool>(kUIInteractiveKey);
  auto& group = *ui_canvas->Get<engine::CanvasGroup>();
  // Whatever the event's name suggests, the payload carries the wanted state: true enables the
  // canvas, its raycasts and the back key together, and false disables all three.
  group.interactable = group.blocks_raycasts = escape_key_active_ = active;
}

void UIManager::Update() {
  if (!engine::Input::BackPressed() || !escape_key_active_ || android_back_clicked_) return;
  if (engine::Device::Platform() != "Android") return;

  // Set before the key is handled and cleared 0.3 seconds later. A second press after 0.1 seconds
  // is therefore ignored, which keeps one that closes a panel from running straight on into
  // quitting or pausing.
  android_back_clicked_ = true;
  engine::tween::DelayedCall(Owner(), kBackKeyDebounceSeconds,
                             [this] { android_back_clicked_ = false; });
  OnBackKey();
}

void UIManager::OnBackKey() {
  // Find rather than Instance, because the promotion may be absent and Instance would throw.
  PromoManager* promo = PromoManager::Find();
  GameOverPanel& panel = GameOverPanel::Instance();
  const bool on_main_menu = main_menu_container->ActiveSelf();

  // One press closes one thing, and the first match wins, so the order matters. The promotion and
  // the theme browser are tested before the main menu, or back would quit the app while either is
  // open over it. OVER is tested before the general IsShown, since a finished game has to leave
  // through onBackClick and not merely lose its panel. With nothing open during a game, the press
  // pauses it.
  if (promo && promo->IsShown()) {
    promo->onCancelClick();
  } else if (ThemeBrowser::Instance().IsShown()) {
    ThemeBrowser::Instance().Hide();
  } else if (panel.IsShownAs(GameOverPanelType::OVER)) {
    panel.onBackClick();
  } else if (panel.IsShown() && !on_main_menu) {
    panel.Hide();
  } else if (on_main_menu) {
    engine::Runtime::Quit();
  } else {
    PauseGame();
  }
}

void UIManager::onGameSettingsClick() {
  OnButtonClick();
  PauseGame();
}

void UIManager::ShowLeaderboard() {
  OnButtonClick();
  GameServices::GetGameService().showLeaderboard();
}

void UIManager::OnButtonClick() { GameServices::GetAudio().PlayEffect(Effect::kClick); }

void UIManager::PublishUIEnable(bool enabled) {
  UIBridge::PublishEvent(UIEvent::UIEnableChanged, {{"isEnabled", enabled}});
}

void UIManager::OnHideContinueGameDown() {
  // Switches the container directly and leaves the panel itself unhidden, because
  // OnHideContinueGameUp asks IsShown whether to bring it back.
  ContinueGamePanel::Instance().container->SetActive(false);
  game_settings_button->Owner().SetActive(false);
}

// A panel that was closed during the peek stays closed.
void UIManager::OnHideContinueGameUp() {
  ContinueGamePanel& panel = ContinueGamePanel::Instance();
  if (panel.IsShown()) panel.container->SetActive(true);
  game_settings_button->Owner().SetActive(true);
}

void UIManager::OnHideGameOverDown() {
  game_settings_button->Owner().SetActive(false);
  GameOverPanel::Instance().container->SetActive(false);
}

// The settings button returns in any case, the panel only if it was not closed while the button
// was held.
void UIManager::OnHideGameOverUp() {
  game_settings_button->Owner().SetActive(true);
  GameOverPanel& panel = GameOverPanel::Instance();
  if (panel.IsShown()) panel.container->SetActive(true);
}

void UIManager::OnThemeStoreClosed() { GameOverPanel::Instance().RestoreBackground(); }

}  // namespace duovex::screens
