#pragma once

#include "engine/scene/object.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/main_menu_panel.h"

// The builders of the canvas's parts. Each adds its objects to `parent`, which is still inactive,
// and fills in the references that its component and the screen manager hold. `stars` asks for the
// parts of the star economy.
namespace duovex::screens {

void BuildGameScreen(engine::Object& parent, UIManager& ui, MainMenuPanel& menu, bool stars);
void BuildTrash(engine::Object& parent, UIManager& ui);
void BuildMainMenu(engine::Object& parent, UIManager& ui, MainMenuPanel& menu, bool stars);
void BuildBottomMenu(engine::Object& parent, UIManager& ui, MainMenuPanel& menu);

void BuildContinuePanel(engine::Object& parent);
void BuildGameOverPanel(engine::Object& parent, UIManager& ui, bool stars);
void BuildCredits(engine::Object& parent, UIManager& ui);
void BuildMessagePopup(engine::Object& parent);
void BuildAdFailPanel(engine::Object& parent);

// Templates of their own.
void BuildFriendItem(engine::Object& root);
void BuildScreenshotCanvas(engine::Object& root);

}  // namespace duovex::screens
