#pragma once

#include "engine/graphics/bitmap.h"

// Yardsticks for a picture that was scaled down, for tests and benchmarks alike.
namespace duovex::test {

// The picture scaled down to `width` by `height` by the mean of the area each pixel covers, parts
// of pixels included, weighted by alpha: slowly, in floating point, as a reference.
engine::Bitmap AreaMean(const engine::Bitmap& picture, int width, int height);

// The mean difference of the colour channels over all pixels, out of 255.
double MeanOff(const engine::Bitmap& one, const engine::Bitmap& other);

// The largest difference of any channel, alpha too, of any pixel.
int MostOff(const engine::Bitmap& one, const engine::Bitmap& other);

}  // namespace duovex::test
