#include "game/tutorial/rotate_ftue_screen.h"

#include <cmath>
#include <utility>

#include "engine/core/device.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/palette.h"
#include "engine/ui/widgets.h"
#include "game/pieces/piece_tray.h"

namespace duovex::game {
namespace {

using engine::Screen;

// In pixels: the tallest piece, with a little air.
constexpr float kWindowHeight = 308;

}  // namespace

void RotateFTUEScreen::ShowFTUE(std::function<void()> on_close) {
  BaseFTUEScreen::ShowFTUE(std::move(on_close));
  CreateHighlight();
  ToggleHand(true);
}

void RotateFTUEScreen::CloseFTUE() {
  if (highlight_) highlight_->Destroy();
  BaseFTUEScreen::CloseFTUE();
}

// A shade above the tray and another below it, behind the rest of the tutorial.
void RotateFTUEScreen::CreateHighlight() {
  const float tray_y = engine::Camera::Main().WorldToScreen(PieceTray::TrayPos()).y;
  const float below = std::round(tray_y - kWindowHeight / 2);
  const float above = Screen::kHeight - below - kWindowHeight;
  highlight_ = engine::AddNode(Owner(), "TrayHighlight");
  highlight_->SetSiblingIndex(0);
  engine::AddShape(*highlight_, "Above", engine::At(engine::kTop, {}, {Screen::kWidth, above}),
                   engine::palette::kBackdrop);
  engine::AddShape(*highlight_, "Below", engine::At(engine::kBottom, {}, {Screen::kWidth, below}),
                   engine::palette::kBackdrop);
}

}  // namespace duovex::game
