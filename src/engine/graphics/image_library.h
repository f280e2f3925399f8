#pragma once

#include <SDL_image.h>

#include "engine/io/lazy_library.h"

namespace duovex::engine {

// SDL's image library, which draws the game's SVG art, opened when it is first needed: with the
// drawn pictures kept on disk, a start often needs none of it. A function is null when the library
// is missing. Any thread may call.
struct ImageLibrary {
  LazyLibrary library{"libSDL2_image-2.0.so.0"};
  DUOVEX_LAZY_FUNCTION(library, IMG_, LoadSVG_RW);

  static const ImageLibrary& Get() {
    static ImageLibrary library;
    return library;
  }
};

}  // namespace duovex::engine
