#pragma once

#include <map>
#include <optional>
#include <string>

#include "consent/dialogs/dialog_queue.h"
#include "contracts/consent/consent_status.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "support/signal.h"

namespace duovex::contracts {
class IComplianceService;
}

namespace duovex::consent {

class CanvasAwareComponent;

// The root of the consent canvas. It shows one dialog at a time, keeps the queue of those to come,
// and turns the player's decisions into events. Its object is active while a dialog or the spinner
// shows. Listeners may show, hide and queue dialogs from within any event.
class ComplianceDialogController : public engine::Component {
 public:
  // Finds the dialogs below its object when it wakes. The spinner lies on the main canvas.
  ComplianceDialogController(engine::Object& main_canvas, engine::Object& loading_indicator)
      : main_canvas_(main_canvas), loading_indicator_(loading_indicator) {}

  // Replaces the current dialog, which gets no on_hide. The current type is not shown again.
  void ShowDialog(DialogRequest request);
  // `close_action` says that the player used the dialog's close button.
  void HideDialog(bool close_action = false, bool skip_dequeue = false);

  // The queue waits while the spinner shows.
  void ShowLoading();
  void HideLoading(bool skip_dequeue = false);

  DialogQueue& BuildQueue();
  // Shows the next queued dialog and returns its type, or raises on_queue_completed.
  DialogType Dequeue();
  void PutCurrentIntoQueue() { BuildQueue().Add(current_); }
  void PromoteCurrentIntoQueue() { BuildQueue().Promote(current_); }

  // Raises one of the result events below and then hides the dialog, in that order, so that what a
  // listener puts at the front of the queue is shown next.
  template <class Event, class... Args>
  void HideDialogWith(Event ComplianceDialogController::*result, const Args&... args) {
    (this->*result).emit(args...);
    HideDialog();
  }
  // The app is about to quit, so nothing follows.
  void HideDialogWithDeletedDataResult();

  CanvasAwareComponent* GetDialog(DialogType type) const;
  CanvasAwareComponent* CurrentDialog() const { return GetDialog(current_.type); }
  DialogType CurrentDialogType() const { return current_.type; }
  engine::Object& MainCanvas() const { return main_canvas_; }
  bool IsLoading() const { return loading_indicator_.ActiveSelf(); }

  contracts::IComplianceService* ClientService() const { return client_service_; }
  void SetClientService(contracts::IComplianceService* client_service);

  support::Signal<> on_queue_completed;
  support::Signal<DialogType> on_show;
  support::Signal<DialogType, bool /*close_action*/> on_hide;

  // Results.
  using StatusResult = support::Signal<bool /*changed*/, contracts::ConsentStatus>;
  support::Signal<bool /*accepted*/> on_term_of_service_result;
  support::Signal<bool /*allowed*/> on_consent_result;
  StatusResult on_consent_result_with_immediate_sync;
  StatusResult on_ccpa_result_with_immediate_sync;
  support::Signal<> on_show_my_data_request;
  support::Signal<std::string /*email*/> on_show_my_data;
  support::Signal<std::string /*email, or "" for none*/> on_request_code;
  support::Signal<std::string /*email*/> on_request_new_code;
  support::Signal<std::string /*email*/, std::string /*code*/> on_confirmation;
  support::Signal<bool /*confirmed*/> on_delete_data_request;
  support::Signal<DialogType /*owner*/> on_delete_data_request_with_dialog_type;
  support::Signal<bool /*confirmed*/, std::optional<DialogType> /*owner*/>
      on_delete_data_confirmed_request;
  support::Signal<> on_deleted_data_result;
  support::Signal<std::string /*age_option*/> on_age_collection_result;
  support::Signal<> on_update_age_request;

  // These leave the dialog up. A link reports the dialog it is in.
  using LinkRequest = support::Signal<DialogType>;
  LinkRequest on_terms_of_service_open_request;
  LinkRequest on_privacy_policy_open_request;
  LinkRequest on_kelvra_privacy_policy_open_request;
  LinkRequest on_legal_ads_open_request;
  LinkRequest on_customer_support_open_request;
  support::Signal<std::string /*age_option*/> on_age_selected;
  support::Signal<> on_hard_age_expired;

 protected:
  void Awake() override;

 private:
  void SetCanvas(engine::Object& canvas);

  engine::Object& main_canvas_;
  engine::Object& loading_indicator_;
  std::map<DialogType, engine::Handle<CanvasAwareComponent>> dialogs_;
  engine::Handle<engine::Object> current_canvas_;
  DialogRequest current_;
  std::optional<DialogQueue> queue_;
  contracts::IComplianceService* client_service_ = nullptr;
};

}  // namespace duovex::consent
