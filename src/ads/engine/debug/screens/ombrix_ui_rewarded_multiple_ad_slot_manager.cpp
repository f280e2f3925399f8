#include "ads/engine/debug/screens/ombrix_ui_rewarded_multiple_ad_slot_manager.h"

#include <utility>
#include <vector>

#include "ads/engine/debug/commons.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/console.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::ads::engine::debug {
namespace {

using support::Format;
using enum AdEventType;
using Screen = OmbrixUIRewardedMultipleAdSlotManager;

constexpr std::string_view kLogName = "OmbrixUIRewardedMultipleAdSlotManager";

constexpr AdReport kReports[] = {
    {AdClicked, "HandleAdClicked", "Ad clicked. At surface: '{0}'"},
    {AdFailedToDisplay, "HandleAdFailedToDisplay", "Ad failed to display. At surface:'{0}'"},
    {AdFailedMemoryThreshold, "HandleAdFailedMemoryThreshold",
     "Ad failed to display: low memory at '{1}' at surface '{0}' "},
};

}  // namespace

void Screen::AdSlotUI::SetNotes(const std::string& precache, const std::string& show) {
  buttons.SetNote(Action::Precache, precache);
  buttons.SetNote(Action::Show, show);
}

void Screen::OnAttached() {
  AddHeading(Owner(), "Rewarded, several slots");
  reward_label_ = &ui::AddText(Owner(), "RewardLabel", Row(110, 70), kNoReward,
                               {.size = 44, .align = ui::Align::Left});
  for (int index = 0; index < kRows; ++index) BuildRow(index);
}

void Screen::BuildRow(int index) {
  AdSlotUI& row = ad_slots_[index];
  ui::Object& card = AddCard(Owner(), Format("Row{0}", index), Row(210 + 350 * index, 320));
  row.label = &ui::AddText(card, "AdSlotLabel", ui::At(ui::kTopLeft, {30, -20}, {600, 120}), "",
                           {.size = 44, .bold = true, .align = ui::Align::Left});
  row.hud = &BrandedHud::Add(card, ui::At(ui::kTopRight, {-20, -20}, {330, 120}));
  row.buttons.Build(card, Row(160, 140, kPageWidth - 40),
                    {Action::Create, Action::Precache, Action::Show, Action::Dispose},
                    [this, index](Action action) {
                      if (action == Action::Create) CreateRewardAd(index);
                      if (action == Action::Precache) PrecacheRewardAd(index);
                      if (action == Action::Show) ShowRewardedAd(index);
                      if (action == Action::Dispose) DisposeRewardedAd(index);
                    });
  ResetRow(row);
}

void Screen::ResetRow(AdSlotUI& row) {
  row.label->text = row.slot.value_or("No slot");
  row.label->color = row.slot ? ui::palette::kInk : ui::palette::kMutedInk;
  row.buttons.EnableOnly({});
  if (row.slot) row.buttons.EnableOnly({Action::Create});
  row.SetNotes("", "");
  row.hud->Dismiss();
}

void Screen::SetSlotName(std::string slot_name) {
  slot_name_ = std::move(slot_name);
  const std::vector<std::string> names = support::Split(slot_name_, ",");
  for (std::size_t i = 0; i < ad_slots_.size(); ++i) {
    const Text slot = i < names.size() ? names[i] : Text();
    if (std::exchange(ad_slots_[i].slot, slot) != slot) ResetRow(ad_slots_[i]);
  }
}

void Screen::OnEnable() {
  const auto listen = [this](AdEventType type, const AdEvent::slot_type& handler) {
    connections_ += Facade().On(AdKind::RewardedAd, type).connect(handler);
  };
  listen(AdLoaded, [this](AdBase& ad, const AdEventArgs&) { HandleAdLoaded(ad); });
  listen(AdFailedToLoad, [this](AdBase& ad, const AdEventArgs&) { HandleAdFailedToLoad(ad); });
  listen(AdDisplayed, [this](AdBase& ad, const AdEventArgs& args) { HandleAdDisplayed(ad, args); });
  listen(AdDismissed, [](AdBase&, const AdEventArgs& args) {
    Report(kLogName, "HandleAdDismissed",
           args.did_receive_credit ? "Ad dismissed with credit." : "Ad dismissed without credit.");
  });
  for (const AdReport& report : kReports) {
    listen(report.type, [report](AdBase&, const AdEventArgs& args) {
      Report(kLogName, report.event_name, report.Message(args));
    });
  }
  SubscribeToCredits();
}

void Screen::SubscribeToCredits() {
  connections_ += Facade().OnCreditValidationSuccess().connect([this](const auto& args) {
    ui::Console::Log("QOMUIRewardedManager current reward: " + DescribeReward(args));
    reward_label_->text = "Reward: " + RewardLabel(args.reward);
  });
  connections_ += Facade().OnCreditValidationFailure().connect([this](const auto& args) {
    ui::Console::Log(
        Format("QOMUIRewardedManager HandleCreditValidationFailure() failed with error[{0},{1}",
               args.error_code, args.error_message));
    reward_label_->text = args.error_code + "-" + args.error_message;
  });
}

int Screen::GetAdSlotUIIndex(const std::string& ad_slot_name) const {
  for (int index = 0; index < kRows; ++index) {
    if (ad_slots_[index].slot == ad_slot_name) return index;
  }
  return -1;
}

Screen::AdSlotUI* Screen::RowAt(int index) {
  return index >= 0 && index < kRows && ad_slots_[index].slot ? &ad_slots_[index] : nullptr;
}

Screen::AdSlotUI* Screen::RowOf(const AdBase& ad) { return RowAt(GetAdSlotUIIndex(ad.SlotName())); }

void Screen::CreateRewardAd(int index) {
  if (AdSlotUI* row = RowAt(index)) {
    Facade().DestroyRewardedAd(*row->slot);
    Facade().CreateRewardedAd(*row->slot);
    row->buttons.EnableOnly({Action::Precache});
  }
}

void Screen::PrecacheRewardAd(int index) {
  if (AdSlotUI* row = RowAt(index)) {
    Facade().CreateRewardedAdIfNotExists(*row->slot);
    Facade().PrecacheRewardedAd(*row->slot);
    row->buttons.EnableOnly({Action::Dispose});
  }
}

void Screen::ShowRewardedAd(int index) {
  if (AdSlotUI* row = RowAt(index)) {
    Facade().ShowRewardedAd(*row->slot);
    row->buttons.EnableOnly({Action::Dispose});
  }
}

void Screen::DisposeRewardedAd(int index) {
  if (AdSlotUI* row = RowAt(index)) {
    Facade().DestroyRewardedAd(*row->slot);
    ResetRow(*row);
    reward_label_->text = kNoReward;
  }
}

void Screen::HandleAdLoaded(const AdBase& ad) {
  ui::Console::Log("QOMUIRewardedManager: HandleAdLoaded");
  Announce(Channel::kToast, "Ad loaded.");
  if (AdSlotUI* row = RowOf(ad)) {
    row->buttons.EnableOnly({Action::Show, Action::Dispose});
    row->SetNotes("", "Loaded");
    row->hud->ShowOffer(Facade().GetRewardedAdImageURL(*row->slot));
  }
}

void Screen::HandleAdFailedToLoad(const AdBase& ad) {
  ui::Console::Log("QOMUIRewardedManager: HandleAdFailedToLoad");
  Announce(Channel::kToast, "Ad failed to load.");
  if (AdSlotUI* row = RowOf(ad)) {
    row->buttons.EnableOnly({Action::Precache, Action::Dispose});
    row->SetNotes("Failed", "");
  }
}

void Screen::HandleAdDisplayed(const AdBase& ad, const AdEventArgs& args) {
  ui::Console::Log(
      Format("QOMUIRewardedManager: OnAdDisplayed at surface: '{0}'", args.surface_name));
  Announce(Channel::kToast, Format("Ad displayed. At surface: '{0}'", args.surface_name));
  if (AdSlotUI* row = RowOf(ad)) {
    row->buttons.EnableOnly({Action::Dispose});
    row->SetNotes("", "");
  }
}

}  // namespace duovex::ads::engine::debug
