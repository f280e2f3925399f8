/*
 * Assembles the debug scene by creating one object for each part and adding its component: the ad
 * engine, the toast and dialog managers, the menu, the launcher page and the demo. The launcher's
 * button is the link to the menu, which it opens through ShowMenu. The returned menu belongs to
 * its scene object, not to the caller.
 */
#include "ads/engine/debug/debug_scene.h"

#include <utility>

#include "ads/engine/debug/test_demo.h"
#include "ads/engine/debug/widgets/ui_dialog_manager.h"
#include "ads/engine/debug/widgets/ui_toast_manager.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/settings.h"

namespace duovex::ads::engine::debug {
namespace {

// What lies under the menu.
void BuildLauncher(OmbrixUIManager& menu) {
  ui::Object& root = ui::Object::Create("Launcher");
  root.Add<ui::Canvas>();
  ui::AddShape(root, "Page", ui::Stretched(), ui::palette::kPage);
  ui::AddText(root, "Name", ui::Centered({kPageWidth, 120}, {0, 140}), "Ombrix ad engine",
              {.size = 80, .bold = true});
  ui::AddTextButton(root, "ShowMenuButton", ui::Centered({640, 150}, {0, -60}), "Open debug menu")
      .on_click.connect(menu.Guard([&menu] { menu.ShowMenu(); }));
}

}  // namespace

OmbrixUIManager& BuildDebugScene(MenuDocuments documents) {
  // The engine needs its app id before the demo starts it, so it is created and set up first.
  ui::Object::Create("OmbrixManager").Add<OmbrixManager>().SetAppID(ui::Setting("ads.appId"));
  ui::Object::Create("UIToastManager").Add<UIToastManager>();
  ui::Object::Create("UIDialogManager").Add<UIDialogManager>();
  auto& menu = ui::Object::Create("OmbrixUIManager").Add<OmbrixUIManager>(std::move(documents));
  // The launcher's button captures the menu, so the menu has to exist by now.
  BuildLauncher(menu);
  ui::Object::Create("TestDemo").Add<TestDemo>();
  return menu;
}

}  // namespace duovex::ads::engine::debug
