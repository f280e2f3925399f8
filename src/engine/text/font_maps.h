#pragma once

#include <memory>

struct _PangoFontMap;

namespace duovex::engine {

// Where Pango finds fonts. The game's own fonts, the families it names, stand apart from the rest
// of the system's, because choosing among a few is far quicker than sorting every installed font at
// each size. Text that needs a glyph they lack is laid out with all of the system's fonts.
//
// Both maps live as long as the process. One thread at a time: the engine's start opens the game's
// fonts on a thread of its own while the window opens, and the main thread uses them after it.
struct FontMaps {
  // Nothing when the game's fonts are not installed. Otherwise their set becomes fontconfig's
  // current configuration, so that the system's is read only when some text needs it.
  static _PangoFontMap* Game();
  // Every installed font under the system's own configuration, read at the first call.
  static _PangoFontMap* System();
};

}  // namespace duovex::engine
