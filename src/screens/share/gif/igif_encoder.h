#pragma once

#include <memory>
#include <ostream>

#include "engine/graphics/bitmap.h"

namespace duovex::screens {

// Writes an animated GIF89a to a stream, a frame at a time. The first frame decides the size.
class IGifEncoder {
 public:
  virtual ~IGifEncoder() = default;

  // The stream must stay open until Finish. An encoder that is dropped earlier writes no trailer.
  virtual void Start(std::ostream& out) = 0;

  // The palette is chosen from every `sampling`-th pixel.
  virtual void SetQuality(int sampling) = 0;
  // For the frames that follow.
  virtual void SetDelay(int milliseconds) = 0;
  // Before the first frame; 0 loops for ever. Without this call the GIF plays once.
  virtual void SetRepeat(int count) = 0;

  virtual void AddFrame(const engine::Bitmap& picture) = 0;

  // Writes the trailer and flushes. False when anything could not be written.
  virtual bool Finish() = 0;
};

// The encoder built on giflib.
std::unique_ptr<IGifEncoder> MakeGifEncoder();

}  // namespace duovex::screens
