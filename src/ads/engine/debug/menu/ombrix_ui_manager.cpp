/*
 * Drives the debug menu as a walk through the slot tree. depth_ holds the names from the root to
 * the current level: choosing a cell pushes one, going back pops one, and an empty depth_ means
 * that the menu is closed. PresentNode shows the current level, as a list of cells or, for a leaf,
 * as the test screen of its type. Slots that the tester added are mixed into the list below
 * "Custom" and go straight to their screen. OnAttached must have built the panels before any of
 * this runs.
 */
#include "ads/engine/debug/menu/ombrix_ui_manager.h"

#include <algorithm>
#include <utility>

#include "ads/engine/debug/commons.h"
#include "ads/engine/debug/menu/ombrix_ui_settings_manager.h"
#include "ads/engine/debug/screens/iombrix_ad_panel.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/console.h"
#include "engine/input/input.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::ads::engine::debug {
namespace {

constexpr const char* kRootKey = "ad_slots";
constexpr const char* kSlotNameKey = "ad_slot_name";
constexpr const char* kCustomKey = "Custom";
constexpr const char* kCustomAddSlotKey = "Add new custom Ad slot";
constexpr ui::Color kCustomBlue = ui::Color::Rgb(0x0000FF);

// A type of its own gives the configuration its own Singleton, apart from any other string kept
// that way.
struct PlumoChoice {
  std::string config;
};

// Empty for a member that is missing or is no text.
std::string TextOf(const base::json::Map& node, const char* name) {
  const base::json::Value* member = node.Find(name);
  const std::string* text = member ? member->As<std::string>() : nullptr;
  return text ? *text : "";
}

void Flip(ui::Object& page) { page.SetActive(!page.ActiveSelf()); }

}  // namespace

OmbrixUIManager::OmbrixUIManager(MenuDocuments documents)
    : documents_(std::move(documents)), config_(documents_.slot_tree) {}

const std::string& OmbrixUIManager::PlumoConfig() { return ui::Singleton<PlumoChoice>().config; }

void OmbrixUIManager::SetPlumoConfig(std::string config) {
  ui::Singleton<PlumoChoice>().config = std::move(config);
}

void OmbrixUIManager::OnSessionStartReceived(SDK sdk, const std::string&) {
  ui::Console::Log(support::Format("{0} started successfully!", sdk));
}

void OmbrixUIManager::OnSessionStartFailed(SDK sdk, const std::string& message) {
  ui::Console::LogError(support::Format("{0} failed to start. Error: {1}", sdk, message));
}

void OmbrixUIManager::OnAttached() {
  panels_ = BuildMenuPanels(Owner());
  // The cell list works inside the selections panel, so it can only be made once the panels exist.
  cells_.emplace(*panels_.selections);
  const NavigationPanel& bar = panels_.navigation;
  bar.back_button->on_click.connect([this] { OnBackButtonPressed(); });
  bar.impressions_detail_button->on_click.connect([this] { OnImpressionsDetailButtonPressed(); });
  bar.manager_control_button->on_click.connect([this] { OnPauseButtonPressed(); });
  bar.settings_button->on_click.connect([this] { OnSettingsButtonPressed(); });
  panels_.custom_ad_slots.add_button->on_click.connect(
      [this] { OnCustomAdSlotAddButtonPressed(); });
}

void OmbrixUIManager::Awake() {
  custom_config_.Load();
  // The stored environment decides the host: for production, the configuration gets its production
  // host. Should that fail, WithProductionHost returns the text as it was, so a configuration is
  // set in either case.
  const bool production =
      OmbrixUISettingsManager::StoredEnvironment() == static_cast<int>(QOMEnvironment::production);
  const std::string& config = documents_.plumo_config_android;
  SetPlumoConfig(production ? WithProductionHost(config) : config);
}

void OmbrixUIManager::Update() {
  if (ui::Input::BackPressed()) OnBackButtonPressed();
}

// Starts again at the root each time, whatever level was showing before. depth_ is set before
// PresentNode, which needs at least one name in it.
void OmbrixUIManager::ShowMenu() {
  Owner().SetActive(true);
  ui::Console::Log("setting PresentSelectionsPanel");
  SetOpen(true);
  depth_ = {kRootKey};
  PresentNode();
}

// Besides switching the three main panels, this clears what a level may have left behind: test
// screens, the form for custom slots and the cells. After opening, the caller has to call
// PresentNode to show something. Settings and impression details are not touched.
void OmbrixUIManager::SetOpen(bool open) {
  for (ui::Object* panel : {panels_.version, panels_.navigation.root, panels_.layout}) {
    panel->SetActive(open);
  }
  for (const auto& [type, screen] : panels_.test_screens) screen->SetActive(false);
  panels_.custom_ad_slots.root->SetActive(false);
  cells_->Clear();
}

void OmbrixUIManager::UpdateTitle() {
  // Leaves out the root name, so "ad_slots", "Custom", "x" gives "Custom/x" and the root gives an
  // empty title. An empty depth_ would put begin() + 1 past the end.
  panels_.navigation.title_label->text =
      support::Join(std::vector<std::string>(depth_.begin() + 1, depth_.end()), "/");
}

void OmbrixUIManager::PresentNode() {
  UpdateTitle();
  cells_->Clear();
  const base::json::Map* node = config_.NodeAt(depth_);
  // A node with a slot name is a leaf and goes to its test screen. A null node, which NodeAt has
  // already logged, falls through to an empty list that can still be left with the back button.
  if (node && node->Contains(kSlotNameKey)) {
    return DisplayTestScreen(TextOf(*node, "type"), TextOf(*node, kSlotNameKey));
  }
  panels_.selections->SetActive(true);
  if (node) ListEntries(node->Keys());
  cells_->FitContent();
}

void OmbrixUIManager::ListEntries(std::vector<std::string> entries) {
  // This holds at every level below "Custom", not just directly under it. The entry for adding a
  // slot goes first and the tester's slots follow the tree's own.
  if (std::ranges::count(depth_, kCustomKey) > 0) {
    entries.insert(entries.begin(), kCustomAddSlotKey);
    for (const auto& [name, type] : custom_config_.TypesByName()) entries.push_back(name);
  }
  for (const std::string& entry : entries) {
    // Slots of the other platform.
    if (support::Contains(support::ToLower(entry), "ios")) continue;
    OmbrixCell& cell = cells_->Add(entry, entry);
    if (entry == kCustomKey || entry == kCustomAddSlotKey) cell.primary_label->color = kCustomBlue;
    cell.on_cell_selected.connect([this](OmbrixCell& chosen) { HandleOnCellSelected(chosen); });
  }
}

void OmbrixUIManager::HandleOnCellSelected(const OmbrixCell& cell) {
  ui::Console::Log("HandleOnCellSelected: " + cell.Owner().Name());
  // The form opens over the list, and its entry is pushed like any other, so that going back has a
  // level to pop. The tree has no such name, so PresentNode lists the same entries again beneath
  // the form.
  if (cell.id == kCustomAddSlotKey) panels_.custom_ad_slots.root->SetActive(true);
  depth_.push_back(cell.id);
  // A custom slot wins over an entry of the tree with its name.
  const std::string* custom_type = custom_config_.TypesByName().Find(cell.id);
  // PresentNode clears the cells, so the chosen cell must not be read after this call.
  if (!custom_type) return PresentNode();
  UpdateTitle();
  DisplayTestScreen(*custom_type, cell.id);
}

void OmbrixUIManager::DisplayTestScreen(const std::string& type, const std::string& slot_name) {
  panels_.selections->SetActive(false);
  const auto screen = panels_.test_screens.find(type);
  // With an unknown or empty type no screen opens. The title still shows the path, and the back
  // button leads out.
  if (screen == panels_.test_screens.end()) return;
  screen->second->SetActive(true);
  screen->second->Get<IOmbrixAdPanel>()->SetSlotName(slot_name);
}

void OmbrixUIManager::OnBackButtonPressed() {
  if (depth_.empty()) return;
  // An open overlay takes the press and the level stays as it is. Impression details are checked
  // first because that page lies above the settings.
  for (ui::Object* overlay : {panels_.impressions_detail, panels_.settings}) {
    if (overlay->ActiveSelf()) return overlay->SetActive(false);
  }
  // From "ad_slots", "Banner" one press returns to the root list. The next one empties depth_, so
  // SetOpen closes the menu and PresentNode is skipped.
  depth_.pop_back();
  SetOpen(!depth_.empty());
  if (!depth_.empty()) PresentNode();
}

void OmbrixUIManager::OnPauseButtonPressed() {
  // Read once before the call below changes it, so that the icon and the action agree.
  const bool resume = Facade().IsPaused();
  // The icon shows the state that the press leads to.
  panels_.navigation.manager_control_button->Owner().Find("Icon")->Get<ui::Image>()->sprite =
      ui::Sprite::Load(resume ? "icons/play.svg" : "icons/pause.svg");
  resume ? Facade().Resume() : Facade().Pause();
}

void OmbrixUIManager::OnSettingsButtonPressed() { Flip(*panels_.settings); }
void OmbrixUIManager::OnImpressionsDetailButtonPressed() { Flip(*panels_.impressions_detail); }

void OmbrixUIManager::OnCustomAdSlotAddButtonPressed() {
  const CustomAdSlotsPanel& form = panels_.custom_ad_slots;
  // The fields are emptied only after a success. Refused input stays in them for the next time the
  // form opens, since the form closes in both cases.
  if (custom_config_.Add(form.type->Value(), form.name->Value())) {
    form.type->SetValue("");
    form.name->SetValue("");
  }
  // Pops the form's level and builds the list again, which is how a new slot comes to appear in
  // it.
  OnBackButtonPressed();
}

}  // namespace duovex::ads::engine::debug
