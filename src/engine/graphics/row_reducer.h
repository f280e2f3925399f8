#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace duovex::engine {

// Averages a picture down into a box of pixels as its rows come in, top row first, so that a
// decoder never holds the picture at its own size. Each pixel of the result is the mean of the
// area it covers: a pixel of the picture that straddles two of the result's lends to each the part
// of it that falls there, so fine patterns come out as their mean, not as stripes of their own.
// The mean is weighted by alpha, so that a transparent pixel lends no colour. At the same size the
// rows are copied as they are. One picture, on one thread.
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
    void Add(std::uint32_t pixel, std::uint64_t weight);
    void Add(const Sums& other, std::uint64_t weight);
  };
  // How one pixel of the picture, along one side, falls into the result: `first` of it into
  // result pixel `to` and the rest into the next. A picture's pixel is `into` long there, and a
  // result's pixel as long as the picture's side, so that every share is a whole number.
  struct Share {
    int to = 0;
    std::uint32_t first = 0, second = 0;
  };
  static Share ShareOf(int index, int length, int into);

  void Flush();

  int width_, height_;
  Bitmap into_;
  std::vector<Share> columns_;
  // The row that came in last, across the result's columns; the result's row that it falls in,
  // and the one below.
  std::vector<Sums> across_;
  std::vector<Sums> sums_;
  std::vector<Sums> next_;
  int row_ = 0;
  int into_row_ = 0;
};

}  // namespace duovex::engine
