#pragma once

#include <string_view>

#include "engine/graphics/row_reducer.h"

namespace duovex::engine {

// How a camera says its picture is to be turned: the orientation in the first block of notes of an
// EXIF segment, whose data (from "Exif" on) this takes. No turn when the segment is of another
// kind, damaged, or says nothing of it. Any thread may call.
Turn ExifTurn(std::string_view segment);

}  // namespace duovex::engine
