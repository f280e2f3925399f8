#include "ads/engine/debug/screens/ombrix_ui_custom_content_manager.h"

#include <functional>
#include <utility>

#include "ads/engine/content/custom_content.h"
#include "ads/engine/debug/commons.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/console.h"
#include "support/format.h"

namespace duovex::ads::engine::debug {
namespace {

using support::Format;

// How far the list of line items scrolls.
constexpr int kListRows = 20;

// Below a panel's back button, and above the address field with its buttons.
constexpr float kListTop = kControlHeight + 20;
constexpr float kUrlRoom = 2 * (kControlHeight + 20);

ui::Text& AddBackButton(ui::Object& panel, std::function<void()> on_click) {
  ui::Button& button = ui::AddTextButton(panel, "PanelBackButton", Row(0, kControlHeight), "",
                                         ui::palette::kMutedInk);
  button.on_click.connect(on_click);
  button.Label().style.align = ui::Align::Left;
  return button.Label();
}

}  // namespace

void OmbrixUICustomContentManager::OnAttached() {
  BuildHeader("Custom content", {Action::Create, Action::Load, Action::Dispose});
  BuildItemsPanel();
  BuildJsonPanel();
}

void OmbrixUICustomContentManager::BuildItemsPanel() {
  items_panel_ = &ui::AddNode(Owner(), "SlotItemsPanel", Band(kContentTop, kBannerRoom, kMargin));
  items_back_label_ = &AddBackButton(*items_panel_, [this] { SlotsItemPanelBackButtonPushed(); });
  line_item_cells_.emplace(ui::AddNode(*items_panel_, "LineItems", Band(kListTop, kUrlRoom)));
  line_item_cells_->Reserve(kListRows);
  url_input_field_ =
      &ui::AddInputField(*items_panel_, "UrlField",
                         ui::At(ui::kBottom, {0, kUrlRoom / 2}, {kPageWidth, kControlHeight}),
                         "Click URL for the chosen item");
}

// Lies over the list and leaves its address field free.
void OmbrixUICustomContentManager::BuildJsonPanel() {
  json_panel_ = &ui::AddNode(Owner(), "LineItemJSONPanel", Band(kContentTop, kBannerRoom, kMargin));
  ui::AddShape(*json_panel_, "Cover", Band(0, kUrlRoom), ui::palette::kPage);
  json_back_label_ = &AddBackButton(*json_panel_, [this] { LineItemJSONPanelBackButtonPushed(); });

  ui::Object& card = AddCard(*json_panel_, "Payload", Band(kListTop, kUrlRoom));
  ui::Object& content = ui::AddScrollView(card, "Scroll", ui::Stretched({20, 20})).Content();
  content.Add<ui::StackLayout>(ui::StackLayout::Direction::Vertical);
  json_label_ = &ui::AddText(content, "JsonLabel", ui::Centered({920, 0}), "",
                             {.size = 40, .align = ui::Align::Left, .shrink_to_fit = false});
  json_label_->fit_height = true;

  AddButtonPair(*json_panel_, ui::At(ui::kBottom, {}, {kPageWidth, kControlHeight}),
                {"HandleButton", "Handle URL", [this] { URLHandleButtonPushed(); }},
                {"TrackButton", "Track URL", [this] { URLTrackButtonPushed(); }});
}

void OmbrixUICustomContentManager::OnEnable() {
  ReleaseItems();
  SingleSlotScreen::OnEnable();
  buttons_.EnableOnly({Action::Load});
}

void OmbrixUICustomContentManager::OnDisable() {
  if (!IsDestroyed()) ReleaseItems();
  SingleSlotScreen::OnDisable();
}

void OmbrixUICustomContentManager::Subscribe() {
  CustomContentEvents& events = Facade().OnCustomContent();
  connections_ += events.content_loaded.connect([this](auto&, const auto& args) {
    if (IsMySlot(args.ad_slot_name)) ShowItems(args.custom_contents);
  });
  connections_ += events.content_failed_to_load.connect([this](auto&, const auto& args) {
    ReportFor(args.ad_slot_name, "HandleContentFailedToLoad",
              Format("Error message: {0}", args.error_message));
  });
  connections_ += events.failed_handle_click.connect([this](auto&, const auto& args) {
    ReportFor(args.ad_slot_name, "HandleFailedClickHandle",
              Format("Failed to handle click: {0}", args.url_string));
  });
  connections_ += events.handled_click.connect([this](auto&, const auto& args) {
    ReportFor(args.ad_slot_name, "HandleSucceededClickHandle",
              Format("Successfully handled click: {0}", args.url_string));
  });
}

void OmbrixUICustomContentManager::ReportFor(const Text& slot, std::string_view event_name,
                                             const std::string& message) {
  if (IsMySlot(slot)) Report(log_name_, event_name, message);
}

void OmbrixUICustomContentManager::Create() {
  Facade().CreateCustomContentLoader(SlotName());
  buttons_.EnableOnly({Action::Load, Action::Dispose});
}

void OmbrixUICustomContentManager::Load() { Facade().LoadCustomContentLoader(SlotName()); }

void OmbrixUICustomContentManager::Dispose() {
  Facade().DestroyCustomContentLoader(SlotName());
  buttons_.EnableOnly({Action::Load});
}

void OmbrixUICustomContentManager::ShowItems(
    const std::vector<std::shared_ptr<CustomContent>>& items) {
  ReleaseItems();
  custom_contents_ = items;
  items_panel_->SetActive(true);
  items_back_label_->text = "< " + (items.empty() ? "(Unknown)" : items.front()->SlotName());
  for (std::size_t i = 0; i < items.size(); ++i) {
    line_item_cells_->Add(std::to_string(i), "Line item: " + items[i]->LineItemId())
        .on_cell_selected.connect([this, i](OmbrixCell&) { ShowItem(custom_contents_.at(i)); });
  }
}

void OmbrixUICustomContentManager::ShowItem(std::shared_ptr<CustomContent> item) {
  active_item_ = std::move(item);
  json_panel_->SetActive(true);
  json_back_label_->text = "< " + active_item_->SlotName();
  json_label_->text = active_item_->JSONPayloadString();
}

void OmbrixUICustomContentManager::ReleaseItems() {
  LineItemJSONPanelBackButtonPushed();
  SlotsItemPanelBackButtonPushed();
  for (const auto& item : custom_contents_) item->Dispose();
  custom_contents_.clear();
}

void OmbrixUICustomContentManager::SlotsItemPanelBackButtonPushed() {
  line_item_cells_->Clear();
  items_panel_->SetActive(false);
}

void OmbrixUICustomContentManager::LineItemJSONPanelBackButtonPushed() {
  active_item_.reset();
  json_label_->text.clear();
  json_panel_->SetActive(false);
}

void OmbrixUICustomContentManager::URLHandleButtonPushed() {
  if (!active_item_) return;
  ui::Console::Log("handling: " + url_input_field_->Value());
  active_item_->TrackAndHandleClicked(url_input_field_->Value());
}

void OmbrixUICustomContentManager::URLTrackButtonPushed() {
  if (!active_item_) return;
  ui::Console::Log("tracking: " + url_input_field_->Value());
  active_item_->TrackClicked(url_input_field_->Value());
}

}  // namespace duovex::ads::engine::debug
