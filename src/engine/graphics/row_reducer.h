#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace duovex::engine {

// Averages a picture down into a box of pixels as its rows come in, top row first, so that a
// decoder never holds the picture at its own size. Each pixel of the result is the mean of the
// block of pixels it stands for, weighted by their alpha so that a transparent pixel lends no
// colour. At the same size the rows are copied as they are. One picture, on one thread.
class RowReducer {
 public:
  // `into_width` and `into_height` no larger than the picture, and at least 1.
  RowReducer(int width, int height, int into_width, int into_height);

  int Width() const { return width_; }
  // Takes the next row of the picture, Width() pixels of 0xAARRGGBB.
  void Add(std::span<const std::uint32_t> row);
  // The result once every row came in; until then the rows still due are transparent.
  Bitmap Take() { return std::move(into_); }

 private:
  struct Sums {
    std::uint64_t alpha = 0, red = 0, green = 0, blue = 0;
  };

  void Flush();

  int width_, height_;
  Bitmap into_;
  // For each column of the picture, the column of the result it falls in.
  std::vector<int> column_to_;
  std::vector<int> columns_in_;
  std::vector<Sums> sums_;
  int row_ = 0;
  int into_row_ = 0;
  int rows_in_ = 0;
};

}  // namespace duovex::engine
