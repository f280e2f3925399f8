#pragma once

#include "consent/dialogs/canvas_aware_component.h"

// The dialogs that have a text and one button.
namespace duovex::consent {

// The terms of service, which must be accepted before the game starts.
class NoticeDialog : public CanvasAwareComponent {
 public:
  NoticeDialog() : CanvasAwareComponent(DialogType::Notice) {}
  bool RequestShow(const DialogOptions& options) override;

 private:
  void Compose(DialogCard& card) override;
  std::string Body() const;

  bool existing_player_ = false;
  bool legal_amended_ = false;
};

// The e-mail address is verified, and the player's data is on its way.
class SuccessDialog : public CanvasAwareComponent {
 public:
  SuccessDialog() : CanvasAwareComponent(DialogType::Success) {}

 private:
  void Compose(DialogCard& card) override;
};

// The last thing a player sees after deleting their data.
class DeletedDataDialog : public CanvasAwareComponent {
 public:
  DeletedDataDialog() : CanvasAwareComponent(DialogType::DeletedData) {}

 private:
  void Compose(DialogCard& card) override;
};

// A failed request, a missing connection, or a device that could not be cleared.
class ErrorDialog : public CanvasAwareComponent {
 public:
  ErrorDialog() : CanvasAwareComponent(DialogType::Error) {}
  bool RequestShow(const DialogOptions& options) override;

 private:
  void Compose(DialogCard& card) override;

  bool connection_error_ = false;
  WipeError wipe_error_ = WipeError::None;
  engine::Image* badge_ = nullptr;
};

}  // namespace duovex::consent
