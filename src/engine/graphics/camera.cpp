#include "engine/graphics/camera.h"

#include <stdexcept>

#include "engine/core/device.h"
#include "engine/engine_state.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/surface.h"
#include "engine/ui/layout.h"

namespace duovex::engine {

Camera& Camera::Main() { return *State().main_camera; }

Vec2 Camera::ScreenToWorld(Vec2 screen_point) const {
  return Owner().Position() +
         (screen_point - Screen::kCenter) * (orthographic_size / Screen::kCenter.y);
}

Vec2 Camera::WorldToScreen(Vec2 world_point) const {
  return Screen::kCenter +
         (world_point - Owner().Position()) * (Screen::kCenter.y / orthographic_size);
}

Bitmap Camera::Render(int width, int height) const {
  // Without an alpha channel, so that blending cannot leave the picture translucent.
  const Surface target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                       SDL_FreeSurface);
  SDL_Renderer* software = target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr;
  if (!software) throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());

  Renderer renderer(software);
  UpdateLayout(Scene::Root());
  renderer.Draw(Compose(*this, {0, 0, width, height}), Renderer::Quality::Sharp);
  return renderer.ReadPixels();
}

}  // namespace duovex::engine
