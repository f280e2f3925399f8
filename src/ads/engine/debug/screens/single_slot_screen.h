#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ads/engine/debug/screens/ad_report.h"
#include "ads/engine/debug/screens/iombrix_ad_panel.h"
#include "ads/engine/debug/widgets/action_buttons.h"
#include "support/signal.h"

namespace duovex::ads::engine::debug {

// A test screen for the one ad of one slot. It listens while it is shown, and hiding it disposes
// the ad.
class SingleSlotScreen : public ui::Component, public IOmbrixAdPanel {
 public:
  const std::string& SlotName() const override { return slot_name_; }
  void SetSlotName(std::string slot_name) override;

  // Whether naming the slot creates its ad.
  bool auto_create = true;

 protected:
  // Where a page's own content begins.
  static constexpr float kContentTop = 380;

  // `log_name` opens the screen's lines in the log.
  explicit SingleSlotScreen(std::string_view log_name) : log_name_(log_name) {}

  void BuildHeader(std::string heading, const std::vector<Action>& actions);

  // Fills `connections_`.
  virtual void Subscribe() = 0;
  void OnEnable() override;
  void OnDisable() override;

  bool IsMySlot(const Text& slot) const { return !slot_name_.empty() && slot == slot_name_; }
  // These two pass over the ads of other slots.
  void Listen(AdKind kind, AdEventType type, std::function<void(const AdEventArgs&)> handler);
  void ReportEvents(AdKind kind, std::span<const AdReport> reports);

  const std::string_view log_name_;
  ActionButtons buttons_;
  support::Connections connections_;

 private:
  void Perform(Action action);

  ui::Text* slot_name_label_ = nullptr;
  std::string slot_name_;
};

}  // namespace duovex::ads::engine::debug
