#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/engine/ads_runner.h"
#include "ads/engine/debug/menu/custom_ad_slots.h"
#include "ads/engine/debug/menu/menu_documents.h"
#include "ads/engine/debug/menu/menu_layout.h"
#include "ads/engine/debug/widgets/cell_list.h"

namespace duovex::ads::engine::debug {

// The root of the ad engine's debug menu: it walks the slot tree and opens a test screen for the
// chosen slot. It builds its panels on its own object, and starts out closed.
class OmbrixUIManager : public ui::Component {
 public:
  explicit OmbrixUIManager(MenuDocuments documents);

  // The ad exchange's configuration for the chosen environment.
  static const std::string& PlumoConfig();
  static void SetPlumoConfig(std::string config);

  // Listeners for the runner's two session events.
  static void OnSessionStartReceived(SDK sdk, const std::string& message);
  static void OnSessionStartFailed(SDK sdk, const std::string& message);

  void ShowMenu();
  // Closes the topmost page, or goes up one level; at the top, closes the menu.
  void OnBackButtonPressed();
  void OnPauseButtonPressed();
  void OnSettingsButtonPressed();
  void OnImpressionsDetailButtonPressed();
  void OnCustomAdSlotAddButtonPressed();

 private:
  void OnAttached() override;
  void Awake() override;
  void Update() override;

  void SetOpen(bool open);
  void UpdateTitle();
  void PresentNode();
  void ListEntries(std::vector<std::string> entries);
  void HandleOnCellSelected(const OmbrixCell& cell);
  void DisplayTestScreen(const std::string& type, const std::string& slot_name);

  MenuDocuments documents_;
  SlotTree config_;
  CustomAdSlots custom_config_;
  MenuPanels panels_;
  std::optional<CellList> cells_;
  // The path through the tree; empty while the menu is closed.
  std::vector<std::string> depth_;
};

}  // namespace duovex::ads::engine::debug
