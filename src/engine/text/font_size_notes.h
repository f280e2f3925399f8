#pragma once

#include <filesystem>
#include <vector>

#include "engine/text/text_layout.h"

// The sizes of the game's fonts that a start's first frames laid out, kept in the cache folder so
// that the next start can ready them while the window opens.
namespace duovex::engine {

// Nothing when the file is missing. A size of an unknown weight or out of range is passed over, and
// reading ends where the file no longer reads as sizes.
std::vector<TextLayout::FontSize> ReadFontSizeNotes(const std::filesystem::path& file);
// Writes only when the sizes differ from those the file holds.
void KeepFontSizeNotes(const std::filesystem::path& file,
                       const std::vector<TextLayout::FontSize>& sizes);

}  // namespace duovex::engine
