/*
 * Maps points between screen and world around the camera's position, and renders its view off
 * screen into a bitmap. The two mappings use reciprocal scales, so each undoes the other.
 */
#include "engine/graphics/camera.h"

#include "engine/core/device.h"
#include "engine/engine_state.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/layout.h"

namespace duovex::engine {

Camera& Camera::Main() { return *State().main_camera; }

// At orthographic_size 5, a point kCenter.y from the screen's centre lies 5 world units from the
// camera.
Vec2 Camera::ScreenToWorld(Vec2 screen_point) const {
  return Owner().Position() +
         (screen_point - Screen::kCenter) * (orthographic_size / Screen::kCenter.y);
}

Vec2 Camera::WorldToScreen(Vec2 world_point) const {
  return Screen::kCenter +
         (world_point - Owner().Position()) * (Screen::kCenter.y / orthographic_size);
}

Bitmap Camera::Render(int width, int height) const {
  Renderer renderer = Renderer::OffScreen(width, height);
  UpdateLayout(Scene::Root());
  renderer.Draw(Compose(*this, {0, 0, width, height}), Renderer::Quality::Sharp);
  return renderer.ReadPixels();
}

}  // namespace duovex::engine
