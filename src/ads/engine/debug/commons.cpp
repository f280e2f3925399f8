/*
 * Keeps the debug menu's two shared switches in one Singleton and sends messages to a toast or a
 * dialog. GetAutomationUIType turns the dialog switch into the type that ShowDebugUI takes, so the
 * setter decides how later automation messages appear. The switches live in memory, and nothing
 * here stores them.
 */
#include "ads/engine/debug/commons.h"

#include "ads/engine/debug/widgets/ui_dialog_manager.h"
#include "ads/engine/debug/widgets/ui_toast_manager.h"
#include "ads/engine/facade/ombrix_manager.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"

namespace duovex::ads::engine::debug {
namespace {

constexpr float kToastSeconds = 3;

struct Flags {
  bool show_automation_dialog = true;
  bool use_safe_area_for_banners = true;
};

Flags& State() { return ui::Singleton<Flags>(); }

}  // namespace

bool Commons::ShowAutomationDialog() { return State().show_automation_dialog; }
void Commons::SetShowAutomationDialog(bool show) { State().show_automation_dialog = show; }
bool Commons::UseSafeAreaForBanners() { return State().use_safe_area_for_banners; }
void Commons::SetUseSafeAreaForBanners(bool use) { State().use_safe_area_for_banners = use; }

void Commons::ShowDebugUI(DebugUIType type, const std::string& message) {
  if (type == DebugUIType::Toast) {
    // In a scene without a toast manager the message is dropped quietly, and the dialog branch
    // does the same, so callers need no check of their own.
    if (auto* toasts = UIToastManager::Instance()) toasts->Toast(message, kToastSeconds);
  } else if (type == DebugUIType::Dialog) {
    if (auto* dialogs = UIDialogManager::Instance()) dialogs->ShowDialog(message);
  }
}

Commons::DebugUIType Commons::GetAutomationUIType() {
  ui::Console::Log(std::string("In ShowAutomationDialog Value: ") +
                   (ShowAutomationDialog() ? " true " : " false "));
  return ShowAutomationDialog() ? DebugUIType::Dialog : DebugUIType::Toast;
}

// Handle deals with a null instance before the dereference, which is where the exception for a
// scene without an engine comes from.
OmbrixManager& Facade() { return *ui::Handle(OmbrixManager::Instance()); }

}  // namespace duovex::ads::engine::debug
