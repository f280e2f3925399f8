#pragma once

#include <map>
#include <optional>
#include <utility>

#include "contracts/game/type.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace duovex::screens {

// On a picture canvas: colours the panel behind the board.
class ScreenshotCanvasColorUpdater : public engine::Component {
 public:
  explicit ScreenshotCanvasColorUpdater(engine::Image& grid_background)
      : grid_background_(grid_background) {}

  void SetBackgroundColor(engine::Color color) { grid_background_.color = color; }

 private:
  engine::Image& grid_background_;
};

// A copy of a board in the current theme, built far from the main camera's view to have its picture
// taken. The copy is in the scene for as long as this object lives.
class VexloScreenshot {
 public:
  // The part of the picture canvas that every picture shows, whatever its proportions.
  static constexpr engine::Vec2 kCanvasSize{1150, 600};

  VexloScreenshot(int width, int height);
  ~VexloScreenshot() { root_.Destroy(); }
  VexloScreenshot(const VexloScreenshot&) = delete;
  VexloScreenshot& operator=(const VexloScreenshot&) = delete;

  void Score(int score);
  // Replaces the block that the cell holds. Row 0 is the top one.
  void AddBlock(contracts::Type type, int x, int y);

  // Without a colour, on the theme's background.
  engine::Bitmap GetScreenshot(std::optional<engine::Color> camera_background);

 private:
  void AddCameraAndCanvas();

  int width_;
  int height_;
  engine::Object& root_;
  engine::Camera* camera_ = nullptr;
  engine::Text* score_label_ = nullptr;
  engine::Object* grid_ = nullptr;
  std::map<std::pair<int, int>, engine::Object*> blocks_;
};

}  // namespace duovex::screens
