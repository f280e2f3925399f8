#pragma once

#include <SDL_image.h>

#include "engine/io/lazy_library.h"

namespace duovex::engine {

// SDL's image library, which draws the game's SVG art, opened when it is first needed: with the
// drawn pictures kept on disk, a start often needs none of it. Any thread may call.
struct ImageLibrary {
  // The Debian package that holds it, for the player to install.
  static constexpr const char* kPackage = "libsdl2-image-2.0-0";

  LazyLibrary library{"libSDL2_image-2.0.so.0"};
  DUOVEX_LAZY_FUNCTION(library, IMG_, LoadSVG_RW);

  // Null when the library or one of its functions is missing.
  static const ImageLibrary* Get() { return OpenedLibrary<ImageLibrary>(); }
};

}  // namespace duovex::engine
