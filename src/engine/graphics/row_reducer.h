#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace duovex::engine {

// How a stored picture is turned to be shown: first its rows become its columns when `transpose` is
// set, then the result is mirrored left to right and top to bottom as the two others say. The eight
// of them are the eight ways in which a camera may store what it saw.
struct Turn {
  bool transpose = false;
  bool mirror_across = false;
  bool mirror_down = false;

  // A picture of this size, as shown.
  int ShownWidth(int width, int height) const { return transpose ? height : width; }
  int ShownHeight(int width, int height) const { return transpose ? width : height; }
  bool operator==(const Turn&) const = default;
};

// Averages a picture down into a box of pixels as its rows come in, top row first, so that a
// decoder never holds the picture at its own size. Each pixel of the result is the mean of the
// area it covers: a pixel of the picture that straddles two of the result's lends to each the part
// of it that falls there, so fine patterns come out as their mean, not as stripes of their own.
// The mean is weighted by alpha, so that a transparent pixel lends no colour. At the same size the
// rows are copied as they are. The result comes out turned, and costs no more for it. One picture,
// on one thread.
class RowReducer {
 public:
  // `into_width` and `into_height` no larger than the picture, and at least 1, both before the
  // turn.
  RowReducer(int width, int height, int into_width, int into_height, Turn turn = {});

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
  // Where the result's pixel at `x` and `y`, before the turn, stands in into_.
  std::size_t IndexOf(int x, int y) const;

  int width_, height_;
  int into_width_, into_height_;
  Turn turn_;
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
