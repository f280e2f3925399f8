#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/engine/content/custom_content_loader.h"
#include "ads/engine/debug/screens/single_slot_screen.h"
#include "ads/engine/debug/widgets/cell_list.h"

namespace duovex::ads::engine::debug {

// Loads a slot's line items, lists them, shows the payload of one and reports clicks on it. The
// items are the screen's until the next load, or until it is hidden.
class OmbrixUICustomContentManager : public SingleSlotScreen {
 public:
  OmbrixUICustomContentManager() : SingleSlotScreen("OmbrixUICustomContentManager") {}

  void Create() override;
  void Precache() override { Load(); }
  void Load();
  void Dispose() override;

  void SlotsItemPanelBackButtonPushed();
  void LineItemJSONPanelBackButtonPushed();
  void URLHandleButtonPushed();
  void URLTrackButtonPushed();

 private:
  void OnAttached() override;
  void BuildItemsPanel();
  void BuildJsonPanel();
  void OnEnable() override;
  void OnDisable() override;
  void Subscribe() override;

  void ShowItems(const std::vector<std::shared_ptr<CustomContent>>& items);
  void ShowItem(std::shared_ptr<CustomContent> item);
  void ReleaseItems();
  void ReportFor(const Text& slot, std::string_view event_name, const std::string& message);

  ui::Object* items_panel_ = nullptr;
  ui::Text* items_back_label_ = nullptr;
  std::optional<CellList> line_item_cells_;
  ui::InputField* url_input_field_ = nullptr;

  ui::Object* json_panel_ = nullptr;
  ui::Text* json_back_label_ = nullptr;
  ui::Text* json_label_ = nullptr;

  std::vector<std::shared_ptr<CustomContent>> custom_contents_;
  std::shared_ptr<CustomContent> active_item_;
};

}  // namespace duovex::ads::engine::debug
