#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture_cache.h"

struct SDL_Surface;

namespace duovex::engine {

// Carries out draw lists on an SDL renderer, which it takes over.
class Renderer {
 public:
  // Quick may stretch a texture while a picture changes size.
  enum class Quality { Quick, Sharp };

  explicit Renderer(SDL_Renderer* renderer);
  // Draws into pixels of its own, which no window shows. Throws when SDL cannot.
  static Renderer OffScreen(int width, int height);

  PixelRect OutputSize() const;

  // Whether the output keeps its pixels from one frame to the next, so that a frame may redraw
  // only where it changed.
  bool KeepsFrame() const { return keeps_frame_; }

  // Says whether everything came out sharp. If not, drawing the same list again mends it. With an
  // area, only the pixels within it are drawn.
  bool Draw(const DrawList& list, Quality quality, std::optional<PixelRect> area = std::nullopt);
  void Present();
  Bitmap ReadPixels();

 private:
  bool Execute(const DrawCommand& command, Quality quality);

  // What an off-screen renderer draws into. It outlives the renderer.
  std::shared_ptr<SDL_Surface> target_;
  std::shared_ptr<SDL_Renderer> renderer_;
  TextureCache textures_;
  // What a rotated plain rectangle is drawn with.
  Sprite white_;
  bool keeps_frame_ = false;
};

}  // namespace duovex::engine
