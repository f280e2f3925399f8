#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/lifecycle/iscreens.h"
#include "platform/share/ishare_sheet.h"

namespace duovex::screens {

// The screens as the game sees them. Making one registers the UI's templates and puts up the
// splash, which stays until the game asks for its canvas.
class Screens : public game::IScreens {
 public:
  // The share sheet must outlive the scene's last frame.
  explicit Screens(platform::IShareSheet& share_sheet);

  void CreateUi(std::string_view resource_path, bool has_save) override;
  // What the splash says of a start that waits, under its tagline; empty for nothing.
  void SetSplashNote(std::string text);
  void OnButtonClick() override;
  void ShowAdFail(contracts::AdFailType type) override;
  void SendUIAnalytics(const std::string& type) override;
  void SendEconomyAnalytics(const std::string& event, const std::string& type, int amount) override;
  void SendEndSessionAnalytics(const contracts::EventData& data) override;
  bool SetContinueBoard(game::Board& board) override;
  void ShowContinuePanel() override;
  bool IsGameOverFace() const override;
  float InterstitialDelay() const override;
  void ImportPromoState(const game::OldPromoState& state) override;

 private:
  engine::Handle<engine::Object> splash_;
};

}  // namespace duovex::screens
