#pragma once

#include <array>
#include <string>

#include "ads/engine/debug/screens/ad_report.h"
#include "ads/engine/debug/screens/iombrix_ad_panel.h"
#include "ads/engine/debug/widgets/action_buttons.h"
#include "ads/engine/debug/widgets/branded_hud.h"
#include "support/signal.h"

namespace duovex::ads::engine::debug {

// Several rewarded slots side by side, a row each. Their ads stay when the screen is hidden.
class OmbrixUIRewardedMultipleAdSlotManager : public ui::Component, public IOmbrixAdPanel {
 public:
  static constexpr int kRows = 3;

  const std::string& SlotName() const override { return slot_name_; }
  // The rows' slots, joined by ",". Rows beyond them are switched off.
  void SetSlotName(std::string slot_name) override;

  // Each ignores an index that names no row in use.
  void CreateRewardAd(int index);
  void PrecacheRewardAd(int index);
  void ShowRewardedAd(int index);
  void DisposeRewardedAd(int index);

  // -1 when no row has this slot.
  int GetAdSlotUIIndex(const std::string& ad_slot_name) const;

 private:
  struct AdSlotUI {
    void SetNotes(const std::string& precache, const std::string& show);

    // Null for a row that is switched off.
    Text slot;
    ui::Text* label = nullptr;
    ActionButtons buttons;
    BrandedHud* hud = nullptr;
  };

  void OnAttached() override;
  void BuildRow(int index);
  void OnEnable() override;
  void OnDisable() override { connections_.Clear(); }
  void SubscribeToCredits();

  AdSlotUI* RowAt(int index);
  AdSlotUI* RowOf(const AdBase& ad);
  void ResetRow(AdSlotUI& row);
  void HandleAdLoaded(const AdBase& ad);
  void HandleAdFailedToLoad(const AdBase& ad);
  void HandleAdDisplayed(const AdBase& ad, const AdEventArgs& args);

  std::string slot_name_;
  ui::Text* reward_label_ = nullptr;
  std::array<AdSlotUI, kRows> ad_slots_;
  support::Connections connections_;
};

}  // namespace duovex::ads::engine::debug
