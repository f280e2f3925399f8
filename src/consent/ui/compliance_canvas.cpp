/*
 * Builds the object tree of the consent screens and registers it, with the age button, as a
 * template. Under the root lies one canvas with a backdrop, a card for each dialog and a loading
 * ring; the cards, the ring and the canvas itself start switched off. The controller receives the
 * canvas and the ring, and back presses go through it to the dialog of the moment.
 */
#include "consent/ui/compliance_canvas.h"

#include <string>
#include <utility>

#include "consent/dialogs/age_collection_dialog.h"
#include "consent/dialogs/ccpa_dialogs.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/consent_dialog.h"
#include "consent/dialogs/delete_my_data_dialogs.h"
#include "consent/dialogs/hard_age_dialog.h"
#include "consent/dialogs/message_dialogs.h"
#include "consent/dialogs/privacy_settings_dialog.h"
#include "consent/dialogs/show_my_data_dialogs.h"
#include "consent/ui/age_select_button.h"
#include "consent/ui/loading_indicator.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"

namespace duovex::consent {
namespace {

// In front of the game's screens and the ads.
constexpr int kSortOrder = 1000;

// The card is switched off before the dialog is added and built, so it is not active while half
// finished.
template <class Dialog>
void AddDialog(engine::Object& canvas, std::string name) {
  engine::Object& card = canvas.AddChild(std::move(name));
  card.SetActive(false);
  card.Add<Dialog>().Build();
}

// Each card is named after its dialog's type. A new dialog needs a line here to get a card.
void AddDialogs(engine::Object& canvas) {
  AddDialog<NoticeDialog>(canvas, "NoticeDialog");
  AddDialog<ConsentDialog>(canvas, "ConsentDialog");
  AddDialog<CCPAConsentDialog>(canvas, "CCPAConsentDialog");
  AddDialog<CCPAConsentConfirmationDialog>(canvas, "CCPAConsentConfirmationDialog");
  AddDialog<PrivacySettingsDialog>(canvas, "PrivacySettingsDialog");
  AddDialog<ShowMyDataDialog>(canvas, "ShowMyDataDialog");
  AddDialog<ConfirmationDialog>(canvas, "ConfirmationDialog");
  AddDialog<SuccessDialog>(canvas, "SuccessDialog");
  AddDialog<DeleteMyDataDialog>(canvas, "DeleteMyDataDialog");
  AddDialog<DeleteMyDataConfirmationDialog>(canvas, "DeleteMyDataConfirmationDialog");
  AddDialog<DeletedDataDialog>(canvas, "DeletedDataDialog");
  AddDialog<ErrorDialog>(canvas, "ErrorDialog");
  AddDialog<AgeCollectionDialog>(canvas, "AgeCollectionDialog");
  AddDialog<HardAgeDialog>(canvas, "HardAgeDialog");
}

engine::Object& AddLoadingIndicator(engine::Object& canvas) {
  auto& ring = engine::AddIcon(canvas, "LoadingIndicator", engine::Centered({180, 180}),
                               engine::Sprite::Load("consent/spinner.svg"));
  // Off until needed; the caller passes the returned object to the controller.
  ring.Owner().SetActive(false);
  ring.Owner().Add<LoadingIndicator>(-200.f);
  return ring.Owner();
}

void BuildCanvas(engine::Object& root) {
  root.Add<engine::Canvas>(kSortOrder);
  engine::Object& canvas = engine::AddNode(root, "MainCanvas");
  engine::AddShape(canvas, "Overlay", engine::Stretched(), engine::palette::kBackdrop);
  AddDialogs(canvas);

  // The controller sits on the root and not on the canvas, so switching the canvas off does not
  // switch off the object that has to bring it back.
  auto& controller = root.Add<ComplianceDialogController>(canvas, AddLoadingIndicator(canvas));
  canvas.Add<engine::InputBlocker>().on_back.connect([&controller] {
    // The dialog is looked up at each press, so the handler follows every change of dialog; with
    // none current the press does nothing.
    if (const CanvasAwareComponent* dialog = controller.CurrentDialog()) dialog->OnBack();
  });
  // The controller brings it up with the first thing to show.
  canvas.SetActive(false);
}

}  // namespace

// Has to run before either template is asked for by its path. It only hands over the build
// functions and builds nothing itself.
void RegisterComplianceTemplates() {
  engine::Templates::Register(kComplianceCanvasPath, BuildCanvas);
  engine::Templates::Register(AgeSelectButton::kTemplatePath, AgeSelectButton::BuildTemplate);
}

}  // namespace duovex::consent
