/*
 * Gives a slow reference for scaling pictures down, and two measures of how far a result is from
 * it. AreaMean makes the reference; MeanOff and MostOff then compare two pictures pixel by pixel,
 * by position in the pixel array. Both pictures must therefore have the same size, which is not
 * checked.
 */
#include "tests/support/picture_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace duovex::test {

using engine::Bitmap;

Bitmap AreaMean(const Bitmap& picture, int width, int height) {
  const double across = double(picture.Width()) / width, down = double(picture.Height()) / height;
  const auto overlap = [](double from, double to, int pixel) {
    return std::max(0.0, std::min(to, pixel + 1.0) - std::max(from, double(pixel)));
  };
  Bitmap mean(width, height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      double sums[4] = {};
      // Visits each source row that the target row touches. From 5 rows to 2, target row 0 covers
      // 0 to 2.5: rows 0 and 1 weigh 1 and row 2 weighs a half. A row visited needlessly gets
      // weight 0.
      for (int y = int(row * down); y < std::min(picture.Height(), int((row + 1) * down) + 1);
           ++y) {
        for (int x = int(column * across);
             x < std::min(picture.Width(), int((column + 1) * across) + 1); ++x) {
          const double weight = overlap(column * across, (column + 1) * across, x) *
                                overlap(row * down, (row + 1) * down, y);
          const std::uint32_t pixel = picture.Pixels()[std::size_t(y) * picture.Width() + x];
          const double alpha = (pixel >> 24) * weight;
          sums[0] += alpha;
          for (int channel = 1; channel < 4; ++channel) {
            sums[channel] += (pixel >> (24 - 8 * channel) & 0xFF) * alpha;
          }
        }
      }
      std::uint32_t out = std::uint32_t(std::lround(sums[0] / (across * down))) << 24;
      // Dividing by the summed alpha keeps clear pixels from darkening the colour: opaque red
      // beside a clear pixel averages to 0x80FF0000. With no alpha at all the division is skipped
      // and the pixel is 0.
      for (int channel = 1; channel < 4 && sums[0] > 0; ++channel) {
        out |= std::uint32_t(std::lround(sums[channel] / sums[0])) << (24 - 8 * channel);
      }
      mean.Pixels()[std::size_t(row) * width + column] = sums[0] > 0 ? out : 0;
    }
  }
  return mean;
}

double MeanOff(const Bitmap& one, const Bitmap& other) {
  double sum = 0;
  for (std::size_t i = 0; i < one.Pixels().size(); ++i) {
    for (int shift = 0; shift < 24; shift += 8) {
      sum +=
          std::abs(int(one.Pixels()[i] >> shift & 0xFF) - int(other.Pixels()[i] >> shift & 0xFF));
    }
  }
  // The pixel count is part of the divisor, so the pictures must not be empty. A single channel
  // off by 30 among 10 pixels gives 1.
  return sum / (3.0 * double(one.Pixels().size()));
}

int MostOff(const Bitmap& one, const Bitmap& other) {
  int most = 0;
  for (std::size_t i = 0; i < one.Pixels().size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int a = one.Pixels()[i] >> shift & 0xFF, b = other.Pixels()[i] >> shift & 0xFF;
      most = std::max(most, std::abs(a - b));
    }
  }
  return most;
}

}  // namespace duovex::test
