#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/bitmap.h"

// Between bitmaps and SDL's surfaces.
namespace duovex::engine {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Shares the bitmap's pixels, so it must not outlive them.
Surface ViewAsSurface(const Bitmap& bitmap);

// Copies and frees the surface. Null gives an empty bitmap.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace duovex::engine
