/*
 * Draw paints the background unless the first command hides it, asks Uncover which parts of each
 * command show, and runs Execute once for each part with SDL's clip set to it. Execute fills plain
 * upright rectangles directly and takes pictures and turned rectangles from the texture cache. The
 * clip, blend mode and draw colour are state held by SDL from call to call, so each step sets what
 * it relies on.
 */
#include "engine/graphics/renderer.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/uncovered.h"

namespace duovex::engine {
namespace {

SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// Rounds to the nearest step and caps at 255: 0.5 gives 128, and 0.999 already gives 255.
Uint8 AlphaByte(Color color) { return static_cast<Uint8>(std::min(color.a, 1.f) * 255 + 0.5f); }

void SetDrawColor(SDL_Renderer* renderer, std::uint32_t rgb, Uint8 alpha) {
  SDL_SetRenderDrawColor(renderer, rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF, alpha);
  SDL_SetRenderDrawBlendMode(renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Whether the command paints every pixel of the target in a colour of its own, which makes clearing
// the target first wasted work.
bool PaintsOver(const DrawCommand& command, const PixelRect& target) {
  // Opacity is judged by the rounded byte that Execute also draws with, so both agree on what is
  // opaque.
  const bool plain = !command.picture && command.angle == 0 && AlphaByte(command.color) == 255;
  return plain && command.area.Intersection(target) == target &&
         command.clip.Intersection(target) == target;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so the textures go before the SDL
// renderer they belong to, and that goes before the surface in target_.
Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer, SDL_DestroyRenderer),
      textures_(renderer),
      white_(Sprite::FromBitmap(Bitmap(2, 2, 0xFFFFFFFF))) {
  // SDL's own drawing goes straight into the window's pixels; a graphics card's may swap buffers.
  SDL_RendererInfo info;
  keeps_frame_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE;
}

Renderer Renderer::OffScreen(int width, int height) {
  // Without an alpha channel, so that blending cannot leave the picture translucent.
  std::shared_ptr<SDL_Surface> target(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
      SDL_FreeSurface);
  // The software renderer draws into the surface but does not own it, so the surface is handed to
  // target_ below.
  SDL_Renderer* software = target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr;
  if (!software) throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
  Renderer renderer(software);
  renderer.target_ = std::move(target);
  return renderer;
}

PixelRect Renderer::OutputSize() const {
  PixelRect size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

bool Renderer::Draw(const DrawList& list, Quality quality, std::optional<PixelRect> area) {
  const PixelRect target = area.value_or(OutputSize());
  const SDL_Rect redrawn = ToSdl(target);
  // Without an area this lifts the clip that the last command of the frame before left behind.
  SDL_RenderSetClipRect(renderer_.get(), area ? &redrawn : nullptr);
  if (list.commands.empty() || !PaintsOver(list.commands.front(), target)) {
    SetDrawColor(renderer_.get(), list.background.ToRgb(), 255);
    // SDL_RenderClear ignores the clip rectangle, so an area is filled instead; clearing would
    // wipe the kept pixels around it.
    area ? SDL_RenderFillRect(renderer_.get(), &redrawn) : SDL_RenderClear(renderer_.get());
  }

  bool sharp = true;
  std::optional<PixelRect> clip;
  const std::vector<Uncovered> shown = Uncover(list, target);
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& command = list.commands[i];
    if (shown[i].count == 0) {
      // Kept, so that the cache does not free what the next frame may draw again.
      textures_.Keep(command.picture ? command.picture : white_.GetPicture(), command.color.ToRgb(),
                     command.area.width, command.area.height);
      continue;
    }
    for (int part = 0; part < shown[i].count; ++part) {
      // The exchange remembers the new clip and compares the old one, so SDL is called only when
      // the clip changes. It starts empty, so the first part always sets it.
      if (const PixelRect within = shown[i].parts[part]; std::exchange(clip, within) != within) {
        const SDL_Rect rect = ToSdl(within);
        SDL_RenderSetClipRect(renderer_.get(), &rect);
      }
      // Unlike a short-circuiting &&, this still draws the rest after one command came out
      // unsharp.
      sharp &= Execute(command, quality);
    }
  }
  // SDL may queue draw calls, so they are carried out before the cache closes the frame.
  SDL_RenderFlush(renderer_.get());
  textures_.EndFrame();
  return sharp;
}

bool Renderer::Execute(const DrawCommand& command, Quality quality) {
  const SDL_Rect area = ToSdl(command.area);
  const Uint8 alpha = AlphaByte(command.color);
  if (!command.picture && command.angle == 0) {
    SetDrawColor(renderer_.get(), command.color.ToRgb(), alpha);
    SDL_RenderFillRect(renderer_.get(), &area);
    return true;
  }

  // A turned rectangle without a picture borrows the white sprite, asked for in the command's
  // colour.
  const auto found =
      textures_.Get(command.picture ? command.picture : white_.GetPicture(), command.color.ToRgb(),
                    area.w, area.h, quality == Quality::Quick);
  // Nothing is drawn, yet this does not count as unsharp, so it alone does not call for another
  // drawing.
  if (!found.texture) return true;
  const bool solid = found.opaque && alpha == 255 && command.angle == 0;
  // Blend mode and alpha stay with the texture, which may serve several commands, so both are set
  // before each copy.
  SDL_SetTextureBlendMode(found.texture, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(found.texture, alpha);
  if (command.angle == 0) {
    SDL_RenderCopy(renderer_.get(), found.texture, nullptr, &area);
  } else {
    SDL_RenderCopyEx(renderer_.get(), found.texture, nullptr, &area, command.angle, nullptr,
                     SDL_FLIP_NONE);
  }
  return found.exact;
}

void Renderer::Present() { SDL_RenderPresent(renderer_.get()); }

// Call it after Draw and before Present, since SDL does not promise what the back buffer holds
// once it is presented.
Bitmap Renderer::ReadPixels() {
  const PixelRect size = OutputSize();
  Bitmap bitmap(size.width, size.height);
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels().data(),
                       size.width * 4);
  return bitmap;
}

}  // namespace duovex::engine
