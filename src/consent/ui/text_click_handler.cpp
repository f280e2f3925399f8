/*
 * Passes a tap on a link in a dialog's text to that dialog's controller. The handler climbs from
 * its label to the dialog, asks the label which link lies under the pointer, and raises the
 * matching request with the dialog's type. A link that matches no known id does nothing.
 */
#include "consent/ui/text_click_handler.h"

#include <string_view>
#include <utility>

#include "consent/dialogs/canvas_aware_component.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "engine/core/console.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace duovex::consent {
namespace {

using Controller = ComplianceDialogController;

// Counts the label itself, so the dialog may be at most four levels above it.
constexpr int kMaxDepth = 5;

constexpr std::pair<std::string_view, Controller::LinkRequest Controller::*> kPageLinks[] = {
    {"tosLink", &Controller::on_terms_of_service_open_request},
    {"privacyPolicyLink", &Controller::on_privacy_policy_open_request},
    {"kelvraPrivacyPolicyLink", &Controller::on_kelvra_privacy_policy_open_request},
    {"legalAds", &Controller::on_legal_ads_open_request},
    {"varnoxCustomerSupport", &Controller::on_customer_support_open_request},
};

}  // namespace

void TextClickHandler::OnPointerClick() {
  CanvasAwareComponent* dialog = FindDialog();
  if (!dialog) {
    return engine::Console::LogError(
        "TextClickHandler should be used with IComplianceControllerAware.");
  }
  auto* label = Owner().Get<engine::Text>();
  if (!label) return engine::Console::LogError("TextClickHandler must sit on a rich-text label.");

  const auto link = label->LinkAt(engine::Input::PointerPosition());
  Controller& controller = dialog->Controller();
  // This request goes out together with hiding the dialog; the page links below only emit theirs.
  if (link == "ageGateDeleteAccountLink") {
    return controller.HideDialogWith(&Controller::on_delete_data_request_with_dialog_type,
                                     dialog->GetDialogType());
  }
  for (const auto& [id, request] : kPageLinks) {
    if (link == id) (controller.*request).emit(dialog->GetDialogType());
  }
}

CanvasAwareComponent* TextClickHandler::FindDialog() const {
  engine::Object* object = &Owner();
  for (int depth = 0; object && depth < kMaxDepth; ++depth, object = object->Parent()) {
    // The climb ends at the first object with such a name, and the result is null if that object
    // has no CanvasAwareComponent.
    if (object->Name().ends_with("Dialog")) return object->Get<CanvasAwareComponent>();
  }
  return nullptr;
}

}  // namespace duovex::consent
