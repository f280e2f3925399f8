#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "engine/graphics/bitmap.h"

namespace duovex::engine {

// Lets Cairo paint a transparent bitmap. Pixels left empty get `fringe_rgb`, which is what bleeds
// into the edges when the bitmap is scaled or turned.
Bitmap DrawWithCairo(int width, int height, std::uint32_t fringe_rgb,
                     const std::function<void(cairo_t*)>& paint);

}  // namespace duovex::engine
