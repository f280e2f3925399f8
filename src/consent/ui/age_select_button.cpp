/*
 * Builds the template of an age option and recolours its background and label to show whether it
 * is the chosen one. Gaining and losing the selection is only logged here; the colours change
 * through ShowAsChosen alone.
 */
#include "consent/ui/age_select_button.h"

#include "engine/core/console.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace duovex::consent {

namespace palette = engine::palette;

void AgeSelectButton::BuildTemplate(engine::Object& root) {
  engine::Place(root, engine::Centered(kSize));
  root.Add<engine::Image>().corner_radius = palette::kControlRadius;
  engine::AddText(root, "Label", engine::Stretched({16, 8}), "", {.size = 52, .bold = true});
  // Added last, because ShowAsChosen colours at once the background and the label made above.
  root.Add<AgeSelectButton>().ShowAsChosen(false);
}

void AgeSelectButton::ShowAsChosen(bool chosen) {
  Background().color = chosen ? palette::kPositive : palette::kField;
  Label().color = chosen ? palette::kOnAccent : palette::kInk;
}

void AgeSelectButton::Awake() {
  Button::Awake();
  on_select.connect([this] { engine::Console::Log("Button onSelect: " + Owner().Name()); });
  on_deselect.connect([this] { engine::Console::Log("Button onDeselect: " + Owner().Name()); });
}

}  // namespace duovex::consent
