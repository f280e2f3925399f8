#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "consent/dialogs/canvas_aware_component.h"
#include "engine/scene/handle.h"

namespace duovex::consent {

class AgeSelectButton;

// Asks for the player's age range. A tap beside the options drops the choice.
class AgeCollectionDialog : public CanvasAwareComponent {
 public:
  AgeCollectionDialog() : CanvasAwareComponent(DialogType::AgeGateAgeCollection) {}

  // Throws when there are no age options, neither new ones nor from an earlier show.
  bool RequestShow(const DialogOptions& options) override;

 private:
  void Compose(DialogCard& card) override;
  void Update() override;

  void RebuildButtons();
  void Preselect(const std::string& option);
  void Choose(std::optional<std::size_t> index);
  void OnSelected(std::size_t index);
  void DropIfAbandoned(std::size_t index);
  void OnContinue();

  engine::Object* button_container_ = nullptr;
  engine::Button* continue_button_ = nullptr;
  std::vector<std::string> options_;
  std::vector<AgeSelectButton*> buttons_;
  std::optional<std::size_t> chosen_;
  engine::Handle<engine::Object> last_selected_;
};

}  // namespace duovex::consent
