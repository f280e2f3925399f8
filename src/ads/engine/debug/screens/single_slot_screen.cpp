#include "ads/engine/debug/screens/single_slot_screen.h"

#include <utility>

#include "ads/engine/debug/commons.h"
#include "ads/engine/facade/ombrix_manager.h"

namespace duovex::ads::engine::debug {

void SingleSlotScreen::BuildHeader(std::string heading, const std::vector<Action>& actions) {
  AddHeading(Owner(), std::move(heading));
  slot_name_label_ = &ui::AddText(Owner(), "SlotName", Row(110, 70), "",
                                  {.size = 44, .align = ui::Align::Left}, ui::palette::kMutedInk);
  buttons_.Build(Owner(), Row(210, 130), actions, [this](Action action) { Perform(action); });
}

void SingleSlotScreen::Perform(Action action) {
  switch (action) {
    case Action::Create:
      return Create();
    case Action::Precache:
    case Action::Load:
      return Precache();
    case Action::Show:
      return Show();
    case Action::Hide:
      return Hide();
    case Action::Dispose:
      return Dispose();
  }
}

void SingleSlotScreen::SetSlotName(std::string slot_name) {
  slot_name_ = std::move(slot_name);
  slot_name_label_->text = slot_name_;
  if (auto_create) Create();
}

void SingleSlotScreen::OnEnable() {
  buttons_.EnableOnly({Action::Create});
  Subscribe();
}

void SingleSlotScreen::OnDisable() {
  connections_.Clear();
  // When the scene ends, the ad engine may have gone first and taken its ads along.
  if (OmbrixManager::Instance()) Dispose();
}

void SingleSlotScreen::Listen(AdKind kind, AdEventType type,
                              std::function<void(const AdEventArgs&)> handler) {
  connections_ +=
      Facade().On(kind, type).connect([this, handler](AdBase& ad, const AdEventArgs& args) {
        if (IsMySlot(ad.SlotName())) handler(args);
      });
}

void SingleSlotScreen::ReportEvents(AdKind kind, std::span<const AdReport> reports) {
  for (const AdReport& report : reports) {
    Listen(kind, report.type, [this, report](const AdEventArgs& args) {
      Report(log_name_, report.event_name, report.Message(args), report.channel);
    });
  }
}

}  // namespace duovex::ads::engine::debug
