#include "ads/engine/debug/screens/ombrix_ui_impression_details_manager.h"

#include "ads/engine/debug/commons.h"
#include "ads/engine/facade/ombrix_manager.h"

namespace duovex::ads::engine::debug {
namespace {

struct Detail {
  const char* label;
  Text AdImpressionDetails::*member;
};

constexpr Detail kDetails[] = {
    {"Impression id", &AdImpressionDetails::impression_id},
    {"Slot name", &AdImpressionDetails::slot_name},
    {"Slot type", &AdImpressionDetails::slot_type},
    {"Creative type", &AdImpressionDetails::creative_type},
    {"Line item id", &AdImpressionDetails::line_item_id},
    {"Creative id", &AdImpressionDetails::creative_id},
    {"Provider id", &AdImpressionDetails::provider_id},
    {"Network", &AdImpressionDetails::network},
    {"Attempt date", &AdImpressionDetails::attempt_date},
    {"Ad group id", &AdImpressionDetails::ad_group_id},
};

}  // namespace

void OmbrixUIImpressionDetailsManager::OnAttached() {
  AddHeading(Owner(), "Impression details");
  AddButtonPair(Owner(), Row(130, kControlHeight),
                {"LastBannerButton", "Last banner",
                 [this] { OnGetLastBannerImpressionDetailsButtonPressed(); }},
                {"LastFullScreenButton", "Last full screen",
                 [this] { OnGetLastFullScreenImpressionDetailsButtonPressed(); }});

  ui::Object& card = AddCard(Owner(), "Details", Band(280, kBannerRoom + 10, kMargin));
  for (const Detail& detail : kDetails) {
    ui::Object& row = ui::AddNode(card, detail.label, Row(23 + 115 * fields_.size(), 100, 940));
    ui::AddText(row, "Label", ui::At(ui::kLeft, {}, {290, 100}), detail.label,
                {.size = 40, .align = ui::Align::Left}, ui::palette::kMutedInk);
    fields_.push_back(&ui::AddInputField(row, "Field", ui::At(ui::kRight, {}, {640, 100})));
  }
}

void OmbrixUIImpressionDetailsManager::OnGetLastBannerImpressionDetailsButtonPressed() {
  Fill(Facade().GetLastBannerImpressionDetails());
}

void OmbrixUIImpressionDetailsManager::OnGetLastFullScreenImpressionDetailsButtonPressed() {
  Fill(Facade().GetLastFullScreenImpressionDetails());
}

void OmbrixUIImpressionDetailsManager::Fill(const std::optional<AdImpressionDetails>& details) {
  const AdImpressionDetails shown = details.value_or(AdImpressionDetails());
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i]->SetValue((shown.*kDetails[i].member).value_or(""));
  }
}

}  // namespace duovex::ads::engine::debug
