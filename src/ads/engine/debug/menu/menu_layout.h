#pragma once

#include <map>
#include <string>

#include "ads/engine/debug/widgets/page.h"

namespace duovex::ads::engine::debug {

struct NavigationPanel {
  ui::Object* root = nullptr;
  ui::Text* title_label = nullptr;
  ui::Button* back_button = nullptr;
  ui::Button* impressions_detail_button = nullptr;
  ui::Button* manager_control_button = nullptr;
  ui::Button* settings_button = nullptr;
};

struct CustomAdSlotsPanel {
  ui::Object* root = nullptr;
  ui::InputField* type = nullptr;
  ui::InputField* name = nullptr;
  ui::Button* add_button = nullptr;
};

// The menu's objects, all hidden at first.
struct MenuPanels {
  ui::Object* version = nullptr;
  NavigationPanel navigation;
  // Holds the rest, of which each covers those before it.
  ui::Object* layout = nullptr;
  ui::Object* selections = nullptr;
  // By type code; each has an IOmbrixAdPanel.
  std::map<std::string, ui::Object*> test_screens;
  CustomAdSlotsPanel custom_ad_slots;
  ui::Object* settings = nullptr;
  ui::Object* impressions_detail = nullptr;
};

MenuPanels BuildMenuPanels(ui::Object& root);

}  // namespace duovex::ads::engine::debug
