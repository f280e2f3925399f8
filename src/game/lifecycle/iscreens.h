#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/ads/ad_types.h"
#include "contracts/analytics/event_data.h"

namespace duovex::game {

class Board;

// The cross-promotion state that the previous version of the app left behind.
struct OldPromoState {
  std::optional<int> version;
  std::optional<int> current_version;
  std::optional<int> current_decoration;
  std::optional<std::string> last_welcome_message;
  std::optional<std::string> ios_url;
  std::optional<std::string> android_url;
  std::optional<std::string> icon_url;
  std::optional<std::string> picture_url;
};

// What the game asks of the screens directly; everything else goes through UIBridge.
class IScreens {
 public:
  virtual ~IScreens() = default;

  // Hides the splash, builds the canvas registered under `resource_path` and initialises its
  // screen manager. Called once, before anything below.
  virtual void CreateUi(std::string_view resource_path, bool has_save) = 0;

  // The sound of a pressed button.
  virtual void OnButtonClick() = 0;
  virtual void ShowAdFail(contracts::AdFailType type) = 0;

  virtual void SendUIAnalytics(const std::string& type) = 0;
  virtual void SendEconomyAnalytics(const std::string& event, const std::string& type,
                                    int amount) = 0;
  virtual void SendEndSessionAnalytics(const contracts::EventData& data) = 0;

  // Hands a new board to the continue panel. False when the canvas has no such panel.
  virtual bool SetContinueBoard(Board& board) = 0;
  virtual void ShowContinuePanel() = 0;

  // Whether the game-over panel's last face was the game-over one, not the pause one.
  virtual bool IsGameOverFace() const = 0;

  // Seconds between the end of a game and its interstitial.
  virtual float InterstitialDelay() const = 0;

  // Stores the values that are present.
  virtual void ImportPromoState(const OldPromoState& state) = 0;
};

}  // namespace duovex::game
