/*
 * Forwards the game's requests to the panels, the UI manager and the remote configuration's
 * classes, holding no state but the splash. The constructor must run before CreateUi, which
 * instantiates a registered template and initialises the UIManager inside it.
 */
#include "screens/screens.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "screens/layout/canvases.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/ad_fail_panel.h"
#include "screens/panels/continue_game_panel.h"
#include "screens/panels/game_over_panel.h"
#include "screens/remote/net_config_manager.h"
#include "screens/remote/promo_store.h"

namespace duovex::screens {

// The splash is built before RegisterCanvases runs, so BuildSplash must not depend on the
// templates registered there.
Screens::Screens(platform::IShareSheet& share_sheet)
    : splash_(engine::Build("Splash", nullptr, BuildSplash)) {
  RegisterCanvases(share_sheet);
}

void Screens::CreateUi(std::string_view resource_path, bool has_save) {
  // The splash goes first, so it is already gone if the template turns out to be missing and the
  // call throws.
  if (splash_) splash_->Destroy();
  engine::Object* canvas = engine::Templates::Instantiate(resource_path);
  if (!canvas) throw std::invalid_argument("No UI template at " + std::string(resource_path));
  // The template must contain a UIManager, as the result is used directly.
  canvas->GetInChildren<UIManager>()->Init(has_save);
}

void Screens::SetSplashNote(std::string text) {
  if (splash_) screens::SetSplashNote(*splash_, std::move(text));
}

void Screens::OnButtonClick() { UIManager::OnButtonClick(); }

void Screens::ShowAdFail(contracts::AdFailType type) { AdFailPanel::Instance().Show(type); }

void Screens::SendUIAnalytics(const std::string& type) { UIManager::SendUIAnalytics(type); }

void Screens::SendEconomyAnalytics(const std::string& event, const std::string& type, int amount) {
  UIManager::SendEconomyAnalytics(event, type, amount);
}

void Screens::SendEndSessionAnalytics(const contracts::EventData& data) {
  UIManager::SendEndSessionAnalytics(data);
}

// False means that there is no panel to take the board, and the board is then left untouched.
bool Screens::SetContinueBoard(game::Board& board) {
  ContinueGamePanel* panel = ContinueGamePanel::Find();
  if (panel) panel->SetBoardParameters(board);
  return panel != nullptr;
}

void Screens::ShowContinuePanel() { ContinueGamePanel::Instance().Show(); }

bool Screens::IsGameOverFace() const {
  return GameOverPanel::Instance().CurrentType() == GameOverPanelType::OVER;
}

float Screens::InterstitialDelay() const { return NetConfigManager::InterstitialDelay(); }

// Each test asks whether a value is present, not whether it is zero, so an old version of 0 is
// still written and an absent one keeps what is stored. Only the store changes: a PromoManager
// that has already started is not told to load anything.
void Screens::ImportPromoState(const game::OldPromoState& state) {
  if (state.version) PromoStore::Version.Set(*state.version);
  if (state.current_version) PromoStore::CurrentVersion.Set(*state.current_version);
  if (state.current_decoration) PromoStore::CurrentDecoration.Set(*state.current_decoration);
  if (state.last_welcome_message) PromoStore::LastWelcomeMessage.Set(*state.last_welcome_message);
  if (state.ios_url) PromoStore::IOSURL.Set(*state.ios_url);
  if (state.android_url) PromoStore::AndroidURL.Set(*state.android_url);
  if (state.icon_url) PromoStore::IconURL.Set(*state.icon_url);
  if (state.picture_url) PromoStore::PictureURL.Set(*state.picture_url);
}

}  // namespace duovex::screens
