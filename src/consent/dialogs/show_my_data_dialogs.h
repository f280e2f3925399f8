#pragma once

#include <string>
#include <string_view>

#include "consent/dialogs/canvas_aware_component.h"

// The two steps of asking for a copy of one's data.
namespace duovex::consent {

// The consent server's rule, which knows no "+" and no last label of over four characters.
bool IsValidEmail(std::string_view address);

// A dialog with one text field and an error line that any edit clears.
class TextEntryDialog : public CanvasAwareComponent {
 public:
  using CanvasAwareComponent::CanvasAwareComponent;

 protected:
  void AddField(DialogCard& card, const char* title, const char* error_message);
  void ResetField(bool show_error);
  void ShowError();
  std::string EnteredText() const;

  void Update() override;

 private:
  engine::InputField* field_ = nullptr;
  engine::Object* error_message_ = nullptr;
  std::string current_text_;
};

// Asks for the e-mail address that the code and the data go to.
class ShowMyDataDialog : public TextEntryDialog {
 public:
  ShowMyDataDialog() : TextEntryDialog(DialogType::ShowMyData) {}
  bool RequestShow(const DialogOptions& options) override;

 private:
  void Compose(DialogCard& card) override;
};

// Asks for the code. Without an address it shows the dialog above in its place.
class ConfirmationDialog : public TextEntryDialog {
 public:
  ConfirmationDialog() : TextEntryDialog(DialogType::Confirmation) {}
  bool RequestShow(const DialogOptions& options) override;

 private:
  void Compose(DialogCard& card) override;

  std::string email_;
};

}  // namespace duovex::consent
