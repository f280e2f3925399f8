/*
 * Declares the two CCPA dialogs over a base that holds the status, words the captions by it and
 * moves between the steps or ends them.
 */
#pragma once

#include "consent/dialogs/canvas_aware_component.h"

namespace duovex::consent {

// The two steps of changing the CCPA status. They offer the opposite of the present one.
class CCPADialogBase : public CanvasAwareComponent {
 public:
  using CanvasAwareComponent::CanvasAwareComponent;
  bool RequestShow(const DialogOptions& options) override;

 protected:
  // NoResponse counts as not denied, so such a player is offered the change to Deny, just like one
  // who accepted.
  bool IsDenied() const { return status_ == contracts::ConsentStatus::Deny; }
  Caption ByStatus(const char* when_denied, const char* otherwise) const;
  void GoTo(DialogType step);
  void Finish(bool changed);

 private:
  // Overwritten by each RequestShow from its options, so nothing carries over from an earlier
  // show.
  contracts::ConsentStatus status_ = contracts::ConsentStatus::NoResponse;
};

class CCPAConsentDialog : public CCPADialogBase {
 public:
  CCPAConsentDialog() : CCPADialogBase(DialogType::CCPAConsent) {}

 private:
  void Compose(DialogCard& card) override;
};

class CCPAConsentConfirmationDialog : public CCPADialogBase {
 public:
  CCPAConsentConfirmationDialog() : CCPADialogBase(DialogType::CCPAConsentConfirmation) {}

 private:
  void Compose(DialogCard& card) override;
};

}  // namespace duovex::consent
