/*
 * Switches between the dialogs found below its object and feeds them from a queue. ShowDialog
 * swaps the current one, while HideDialog and HideLoading clear what shows and then, unless told
 * not to, call Dequeue for the next entry. The current dialog and the spinner together decide
 * whether the root object stays active. Awake has to run before a dialog can be found.
 */
#include "consent/dialogs/compliance_dialog_controller.h"

#include "consent/dialogs/canvas_aware_component.h"
#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"

namespace duovex::consent {

void ComplianceDialogController::Awake() {
  for (auto* dialog : Owner().GetAllInChildren<CanvasAwareComponent>()) {
    dialog->SetComplianceDialogController(*this);
    dialogs_[dialog->GetDialogType()] = dialog;
  }
  // A missing type is only logged here; GetDialog then returns null for it, and ShowDialog returns
  // early.
  for (const DialogType type : support::EnumValues<DialogType>()) {
    if (type == DialogType::None || GetDialog(type)) continue;
    framework::Logger::Factory::Create(
        "KelvraGames.Framework.Services.Compliance.UI.ComplianceDialogController")
        .Fatal("Dialog Object is not defined for: {0}", type);
  }
}

void ComplianceDialogController::ShowDialog(DialogRequest request) {
  if (request.type == current_.type) return;
  if (CanvasAwareComponent* replaced = CurrentDialog()) replaced->Owner().SetActive(false);

  // A copy, since a dialog or a listener may show another dialog before this call ends.
  current_ = request;
  CanvasAwareComponent* dialog = CurrentDialog();
  if (!dialog) return;

  dialog->SetOwnerDialogType(request.owner);
  if (!dialog->RequestShow(request.options)) return;
  if (request.on_dismiss) dialog->on_dismiss.connect(request.on_dismiss);
  SetCanvas(dialog->GetCanvas());
  Owner().SetActive(true);

  if (request.on_load) request.on_load();
  // Uses the request's type, as on_load may already have made another dialog current.
  on_show.emit(request.type);
  dialog->on_dismiss.emit();
}

void ComplianceDialogController::HideDialog(bool close_action, bool skip_dequeue) {
  if (current_.type == DialogType::None) return;
  CanvasAwareComponent* dialog = CurrentDialog();
  if (dialog) {
    if (!dialog->RequestHide()) return;
    on_hide.emit(dialog->GetDialogType(), close_action);
    dialog->on_dismiss.clear();
  }
  if (!IsLoading()) Owner().SetActive(false);
  // Must precede Dequeue: ShowDialog ignores a request for the current type, so a queued dialog of
  // the same type would otherwise be dropped.
  current_.type = DialogType::None;
  if (!skip_dequeue) Dequeue();
}

void ComplianceDialogController::HideDialogWithDeletedDataResult() {
  on_deleted_data_result.emit();
  HideDialog(false, true);
}

void ComplianceDialogController::ShowLoading() {
  SetCanvas(main_canvas_);
  Owner().SetActive(true);
  loading_indicator_.SetActive(true);
}

void ComplianceDialogController::HideLoading(bool skip_dequeue) {
  // Switched off first, since Dequeue does nothing while the spinner is active.
  loading_indicator_.SetActive(false);
  if (!CurrentDialog()) Owner().SetActive(false);
  if (!skip_dequeue) Dequeue();
}

DialogQueue& ComplianceDialogController::BuildQueue() {
  return queue_ ? *queue_ : queue_.emplace();
}

DialogType ComplianceDialogController::Dequeue() {
  // Without a queue, on_queue_completed is not raised either; BuildQueue has to be called once,
  // even if nothing is added.
  if (!queue_ || IsLoading()) return DialogType::None;

  // An empty queue yields a default request of type None, which shows nothing and leads to
  // on_queue_completed below.
  const DialogRequest next = queue_->TakeFirst().value_or(DialogRequest());
  if (next.callback) {
    next.callback(*this);
  } else if (next.type != DialogType::None) {
    ShowDialog(next);
    // Nobody can answer a dialog that the canvas lacks, and start-up may be waiting for the queue.
    if (!GetDialog(next.type)) HideDialog();
  }
  if (next.type == DialogType::None) on_queue_completed.emit();
  return next.type;
}

CanvasAwareComponent* ComplianceDialogController::GetDialog(DialogType type) const {
  const auto found = dialogs_.find(type);
  return found == dialogs_.end() ? nullptr : found->second.Get();
}

void ComplianceDialogController::SetClientService(contracts::IComplianceService* client_service) {
  if (!client_service) throw framework::ArgumentException("clientService cannot be null.");
  client_service_ = client_service;
}

void ComplianceDialogController::SetCanvas(engine::Object& canvas) {
  // Dialogs on the same canvas follow each other without it being switched off and on.
  if (current_canvas_ == &canvas) return;
  if (current_canvas_) current_canvas_->SetActive(false);
  current_canvas_ = canvas;
  canvas.SetActive(true);
}

}  // namespace duovex::consent
