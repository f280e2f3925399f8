/*
 * Shows the age options as a grid of buttons and reports the one picked. RequestShow takes the
 * options and rebuilds the buttons; a selection goes through Choose, which keeps chosen_, the
 * highlighting and the Continue button in step; Continue then hands the chosen text to the
 * controller as the dialog closes. Losing the selection drops the choice only after a short delay,
 * because pressing Continue also takes the selection away. chosen_ is an index into both options_
 * and buttons_, so these have to be rebuilt together.
 */
#include "consent/dialogs/age_collection_dialog.h"

#include <algorithm>
#include <utility>

#include "consent/delayed_call.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"
#include "consent/ui/age_select_button.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/errors/exceptions.h"
#include "framework/logging/logger.h"

namespace duovex::consent {
namespace {

// Long enough for the selection to have arrived wherever it is going.
constexpr double kDeselectionGraceSeconds = 0.2;

constexpr char kOptionsRequired[] =
    "To able show Age Collection dialog, Age options should be provided as non-empty string array";

framework::Logger& Log() {
  return framework::Logger::Factory::Create(
      "KelvraGames.Framework.Services.Compliance.UI.AgeCollectionDialog");
}

std::string NameOf(const engine::Handle<engine::Object>& object) {
  return object ? object->Name() : "";
}

}  // namespace

// Has to run before RequestShow, which uses the button container and the Continue button without a
// check.
void AgeCollectionDialog::Compose(DialogCard& card) {
  card.AddLogo();
  card.AddTitle(phrase::AgeGate_AgeCollection_Title);
  card.AddText("Body", phrase::AgeGate_AgeCollection_Body, {.size = 46}, engine::palette::kInk);
  button_container_ = &card.AddRow("AgeButtons", 0);
  button_container_->Add<engine::GridLayout>(2, AgeSelectButton::kSize, engine::Vec2{24, 24});
  card.AddText("Informal", phrase::AgeGate_AgeCollection_Informal, {.size = 36});
  continue_button_ =
      card.AddButtons("Footer", {{"ContinueButton", phrase::AgeGate_AgeCollection_Continue,
                                  DialogCard::Tone::Primary, [this] { OnContinue(); }}})
          .GetInChildren<engine::Button>();
  card.AddLink("PrivacyPolicy", phrase::AgeGate_AgeCollection_PrivacyPolicy);
}

bool AgeCollectionDialog::RequestShow(const DialogOptions& options) {
  // A new showing starts without a choice and with Continue disabled, even if the previous one
  // ended with an option picked.
  Choose(std::nullopt);
  const auto& offered = options.age_gate_age_collection_options;
  // Options last from one showing to the next, so a later call may leave them out and keep the
  // buttons already built. A preselected option is read only when options come with it.
  if (!offered && options_.empty()) {
    throw framework::ArgumentException(support::Format("{0}.", kOptionsRequired));
  }
  if (offered) {
    if (offered->empty()) {
      throw framework::ArgumentException(
          support::Format("Age options string array is empty. {0}", kOptionsRequired));
    }
    options_ = *offered;
    RebuildButtons();
    if (const auto& selected = options.age_gate_age_collection_option_selected)
      Preselect(*selected);
  }
  return CanvasAwareComponent::RequestShow(options);
}

void AgeCollectionDialog::RebuildButtons() {
  for (engine::Object* child : button_container_->Children()) child->Destroy();
  buttons_.clear();

  for (std::size_t i = 0; i < options_.size(); ++i) {
    engine::Object* object =
        engine::Templates::Instantiate(AgeSelectButton::kTemplatePath, button_container_);
    if (!object) throw framework::Exception("AgeGateAgeButton prefab is not found in Resources.");
    object->SetName(support::Format("AgeButton-{0}", i));

    auto* button = buttons_.emplace_back(object->Get<AgeSelectButton>());
    button->Label().text = options_[i];
    // The handlers capture the position, not the text, so i has to stay valid for options_ and
    // buttons_ alike.
    button->on_select.connect([this, i] { OnSelected(i); });
    button->on_deselect.connect([this, button, i] {
      // The guard is the button's, not the dialog's: a rebuild destroys the button, and a call
      // still waiting must not apply its old index to the new list.
      DelayedCall(kDeselectionGraceSeconds, button->Guard([this, i] { DropIfAbandoned(i); }));
    });
  }
}

void AgeCollectionDialog::Preselect(const std::string& option) {
  const auto found = std::ranges::find(options_, option);
  if (found == options_.end()) {
    return Log().Error("Selected age option is not a valid value. Given: {0}", option);
  }
  // Chosen before it is selected, so that if Select raises on_select, OnSelected finds the index
  // already set and returns. A preselection is thus not reported as the player's pick.
  Choose(found - options_.begin());
  engine::Selectable::Select(buttons_[*chosen_]);
}

void AgeCollectionDialog::Choose(std::optional<std::size_t> index) {
  chosen_ = index;
  continue_button_->interactable = index.has_value();
  // Comparing with an empty optional is false for every i. Index 2 of four options marks the third
  // button and clears the others; nullopt clears all four.
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->ShowAsChosen(i == index);
}

void AgeCollectionDialog::OnSelected(std::size_t index) {
  if (chosen_ == index) return;
  Log().Debug("Age Selected: {0} - {1}", index, options_[index]);
  Choose(index);
  Controller().on_age_selected.emit(options_[index]);
}

// Runs once the grace period is over and judges the state as it is then. If the player moved from
// option 1 to option 3, chosen_ is 3 by now and the call for 1 ends at the first check. A button
// that is no longer active, as in a hidden dialog, keeps its choice.
void AgeCollectionDialog::DropIfAbandoned(std::size_t index) {
  const AgeSelectButton& button = *buttons_[index];
  if (chosen_ != index || !button.Owner().ActiveInHierarchy()) return;
  // Pressing Continue takes the selection, and the press may be a long one.
  if (button.IsSelected() || continue_button_->IsSelected()) return;
  Log().Debug("Age Unelected: {0} - {1}", index, options_[index]);
  Choose(std::nullopt);
}

// Only logs changes of the selected object, and no choice depends on last_selected_. Comparing
// first keeps it to one message per change instead of one per frame.
void AgeCollectionDialog::Update() {
  const engine::Selectable* selected = engine::Selectable::Selected();
  engine::Object* object = selected ? &selected->Owner() : nullptr;
  if (last_selected_ == object) return;
  const auto previous = std::exchange(last_selected_, object);
  Log().Debug("Last Object: {0} Previous Object: {1}", NameOf(last_selected_), NameOf(previous));
}

void AgeCollectionDialog::OnContinue() {
  // Choose disables the button while nothing is chosen; this check keeps the dereference below
  // valid however the call arrives.
  if (!chosen_) return Log().Warn("Cannot continue due to age is not selected.");
  // A copy, because a RequestShow that brings new options replaces the contents of options_.
  const std::string option = options_[*chosen_];
  Log().Warn("Age submitting: {0}", option);
  Controller().HideDialogWith(&ComplianceDialogController::on_age_collection_result, option);
}

}  // namespace duovex::consent
