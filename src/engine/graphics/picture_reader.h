#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

namespace duovex::engine {

// What a caller takes of a picture from elsewhere: a server, a stored copy, a file.
struct PictureLimits {
  // The longest side taken. The size comes from the decoder's own header read, so a larger picture
  // is refused before any of its pixels are decoded or allocated.
  int largest_side = Bitmap::kMaxDecodedSide;
  // A picture larger than this box comes scaled down into it, its shape kept; 0 for no box. It is
  // read straight into the box, never held at its own size.
  int fit_width = 0;
  int fit_height = 0;
  // A PNG is always taken; a JPEG only when this is set.
  bool takes_jpeg = true;
};

// What libjpeg may hold for one picture: a progressive JPEG, and one that brings its colours a scan
// each, keeps all of its coefficients, two bytes for each sample, so this takes one of 2048 by
// 2048, the largest side a server's picture may have, with its colour at half width (as cameras
// write it) or at half size (as most encoders do), with room to spare for libjpeg's tables. In full
// colour it takes about 1720 by 1720, in four inks 1488 by 1488.
inline constexpr long kMostJpegMemory = 17L << 20;

struct PictureRead {
  Bitmap picture;
  // Empty when the picture was read.
  std::string error;
};

// Decodes a PNG or a JPEG, told apart by their signatures; anything else is refused unread. Rows
// come out as 8 bits a channel whatever the file holds. Of a PNG only what is drawn is read: its
// text, profiles and other notes are skipped, never inflated. A JPEG comes out turned as its EXIF
// orientation says, and the limits are those of the turned picture; one whose decoding would take
// more than kMostJpegMemory is refused, and so is one of 12 bits a sample. A stop request ends the
// reading at the next row or the next read of the file, in the header too. Any thread may call.
PictureRead ReadPicture(std::string_view bytes, const PictureLimits& limits,
                        const std::stop_token& stop = {});

// Empty when the PNG library is missing. Any thread may call.
std::string WritePng(const Bitmap& picture);

}  // namespace duovex::engine
