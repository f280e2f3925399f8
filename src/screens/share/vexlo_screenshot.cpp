/*
 * Builds a temporary board in the scene and renders it with a camera of its own. The constructor
 * sets up camera, canvas and empty cells, then Score and AddBlock fill in the game. GetScreenshot
 * renders whatever is there at that moment. All objects hang under root_, whose destruction
 * removes them together.
 */
#include "screens/share/vexlo_screenshot.h"

#include <algorithm>
#include <string>

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "contracts/themes/theme_dictionary.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "screens/share/board_sprites.h"

namespace duovex::screens {
namespace {

using engine::Object;

constexpr float kOrthographicSize = 8.5f;

const contracts::IThemeService& Themes() { return contracts::GameServices::GetThemeService(); }

// Both grids get the same offset and scale, so that a block lands on its empty cell.
Object& AddGrid(Object& root, std::string name) {
  Object& grid = root.AddChild(std::move(name));
  grid.SetLocalPosition({-4.5f, -1.6f});
  grid.SetUniformScale(1.1f);
  return grid;
}

}  // namespace

VexloScreenshot::VexloScreenshot(int width, int height)
    : width_(width), height_(height), root_(Object::Create("Screenshot Root")) {
  root_.SetPosition({-200, 0});
  AddCameraAndCanvas();
  // Has to follow AddCameraAndCanvas, which finds the label that this writes to.
  Score(0);

  AddEmptyCells(AddGrid(root_, "Screenshot_GridBackground"));
  grid_ = &AddGrid(root_, "Screenshot_Grid");
}

void VexloScreenshot::AddCameraAndCanvas() {
  // A narrow picture takes in more above and below, rather than cutting through the board.
  const float aspect = static_cast<float>(width_) / height_;
  // The canvas proportion is 1150 / 600 = 1.92. A 600 by 600 picture has aspect 1, so zoom_out is
  // 1.92 and the canvas becomes 1150 by 1150. At 2400 by 1000 the quotient is 0.8, so zoom_out
  // stays 1 and the canvas is 1440 by 600.
  const float zoom_out = std::max(1.f, kCanvasSize.x / kCanvasSize.y / aspect);

  Object& eye = root_.AddChild("Screenshot Camera");
  eye.SetLocalPosition({8.3f, -6.4f});
  camera_ = &eye.Add<engine::Camera>();
  camera_->orthographic_size = kOrthographicSize * zoom_out;
  camera_->background = Themes().GetBackgroundColor();

  Object* canvas = engine::Templates::Instantiate(
      Themes().GetCurrentDictionary().screenshot_canvas_prefab, &root_);
  // Without a canvas score_label_ stays null and Score does nothing, but the board can still be
  // drawn.
  if (!canvas) return;
  if (auto* updater = canvas->Get<ScreenshotCanvasColorUpdater>()) {
    updater->SetBackgroundColor(Themes().GetBackgroundColor());
  }
  const float canvas_height = kCanvasSize.y * zoom_out;
  canvas->Get<engine::Canvas>()->BindTo(*camera_, {canvas_height * aspect, canvas_height});
  for (engine::Text* text : canvas->GetAllInChildren<engine::Text>()) {
    if (text->Owner().Name() == "ScoreLabel") score_label_ = text;
  }
}

void VexloScreenshot::Score(int score) {
  if (score_label_) score_label_->text = std::to_string(score);
}

void VexloScreenshot::AddBlock(contracts::Type type, int x, int y) {
  engine::Sprite sprite = Themes().GetBlockSprite(type);
  // A cell seen for the first time yields null here, and the reference puts the new block straight
  // into the map.
  Object*& block = blocks_[{x, y}];
  if (block) block->Destroy();
  block = &AddSquare(*grid_, grid_->Name(), x, y, std::move(sprite));
}

engine::Bitmap VexloScreenshot::GetScreenshot(std::optional<engine::Color> camera_background) {
  if (camera_background) camera_->background = *camera_background;
  return camera_->Render(width_, height_);
}

}  // namespace duovex::screens
