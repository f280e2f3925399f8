/*
 * Install puts the panel's component into the scene, and its Update then waits for F1. The first
 * press builds the sheet; after that it is just shown and hidden, so its buttons keep the
 * callbacks they got at the start. Those callbacks refer to options_, which is why the panel holds
 * it as a member.
 */
#include "screens/debug/debug_panel.h"

#include "engine/core/console.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"

namespace duovex::screens {
namespace {

namespace palette = engine::palette;
using engine::At;
using engine::Object;

constexpr int kSortOrder = 1100;
// Two buttons and the gap of 20 between them take 1000 of the list's width of 1080.
constexpr engine::Vec2 kButtonSize{490, 120};

// With 43 actions in two columns there are 22 rows, about 3060 high with their gaps, against 740
// for the view, hence the scrolling.
void AddActions(Object& card, DebugOptions& options) {
  Object& grid = AddScrollView(card, "Actions", At(engine::kBottom, {}, {1080, 740})).Content();
  grid.Add<engine::GridLayout>(2, kButtonSize, engine::Vec2{20, 20}, 20);
  for (const DebugOptions::Action& action : options.Actions()) {
    engine::Button& button = AddTextButton(grid, action.name, engine::Centered(kButtonSize),
                                           action.name, palette::kField, palette::kInk);
    button.Label().style = {.size = 36, .bold = true, .wrap = false};
    // Copies the callback, because the list from Actions() is gone once the loop ends.
    button.on_click.connect([run = action.run] { engine::RunGuarded(run); });
  }
}

}  // namespace

void DebugPanel::Install() {
  // Read once, here: with the setting off there is no component, and changing it later has no
  // effect until Install runs again.
  if (!engine::Settings::Current().GetBool("debug.optionsPanel")) return;
  Object::Create("DebugPanel").Add<DebugPanel>();
}

void DebugPanel::Update() {
  // F1 does not toggle: pressed while the sheet is open, it leaves it open.
  if (!engine::Input::KeyPressed(engine::Key::F1)) return;
  if (!sheet_) BuildSheet();
  sheet_->SetActive(true);
}

void DebugPanel::BuildSheet() {
  sheet_ = &Owner().AddChild("DebugSheet");
  const auto close = [this] { sheet_->SetActive(false); };
  sheet_->Add<engine::Canvas>(kSortOrder);
  sheet_->Add<engine::InputBlocker>().on_back.connect(close);

  // The upper half stays clear, to show what an action does.
  AddShape(*sheet_, "Backdrop", engine::Stretched(), engine::kTransparent);
  Object& card =
      AddShape(*sheet_, "Card", At(engine::kBottom, {}, {1080, 920}), palette::kCard).Owner();
  AddShape(card, "Edge", At(engine::kTop, {}, {1080, 8}), palette::kAccent);
  AddText(card, "Title", At(engine::kTopLeft, {44, -36}, {700, 120}), "Debug options",
          {.size = 60, .bold = true, .align = engine::Align::Left});
  AddTextButton(card, "Close", At(engine::kTopRight, {-40, -36}, {240, 120}), "Close")
      .on_click.connect(close);
  // The list is 740 high on a card of 920, which leaves 180 at the top for the title and the close
  // button.
  AddActions(card, options_);
}

}  // namespace duovex::screens
