#pragma once

#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture_cache.h"

namespace duovex::engine {

// Carries out draw lists on an SDL renderer, which it takes over.
class Renderer {
 public:
  // Quick may stretch a texture while a picture changes size.
  enum class Quality { Quick, Sharp };

  explicit Renderer(SDL_Renderer* renderer);

  PixelRect OutputSize() const;

  // Says whether everything came out sharp. If not, drawing the same list again mends it.
  bool Draw(const DrawList& list, Quality quality);
  void Present();
  Bitmap ReadPixels();

 private:
  bool Execute(const DrawCommand& command, Quality quality);

  std::shared_ptr<SDL_Renderer> renderer_;
  TextureCache textures_;
  // What a rotated plain rectangle is drawn with.
  Sprite white_;
};

}  // namespace duovex::engine
