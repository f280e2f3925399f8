/*
 * Shrinks a picture row by row while holding sums for just two rows of the result. Add() spreads a
 * row over the result's columns in across_, then adds it to sums_, the result row being filled,
 * and to next_ for the part past its lower edge. Flush() turns sums_ into pixels and moves next_
 * up. Weights are whole numbers, so rounding happens only in Flush().
 */
#include "engine/graphics/row_reducer.h"

#include <algorithm>
#include <cstring>

namespace duovex::engine {

void RowReducer::Sums::Add(std::uint32_t pixel, std::uint64_t weight) {
  // Colour is summed times alpha and divided out in Flush(). Opaque red and fully transparent
  // green in equal parts thus give pure red at alpha 128, with no green in it.
  const std::uint64_t lent = (pixel >> 24) * weight;
  alpha += lent;
  red += (pixel >> 16 & 0xFF) * lent;
  green += (pixel >> 8 & 0xFF) * lent;
  blue += (pixel & 0xFF) * lent;
}

void RowReducer::Sums::Add(const Sums& other, std::uint64_t weight) {
  alpha += other.alpha * weight;
  red += other.red * weight;
  green += other.green * weight;
  blue += other.blue * weight;
}

// With a length of 5 reduced to 2, pixel 2 spans 4 to 6 and the border lies at 5, so it lends 1 to
// result pixel 0 and 1 to pixel 1. As `into` is never above `length`, a pixel touches two result
// pixels at most.
RowReducer::Share RowReducer::ShareOf(int index, int length, int into) {
  const std::int64_t start = std::int64_t{index} * into, end = start + into;
  const auto to = static_cast<int>(start / length);
  const auto first =
      static_cast<std::uint32_t>(std::min(end, std::int64_t{to + 1} * length) - start);
  return {to, first, static_cast<std::uint32_t>(into) - first};
}

RowReducer::RowReducer(int width, int height, int into_width, int into_height, Turn turn)
    : width_(width),
      height_(height),
      into_width_(std::clamp(into_width, 1, width)),
      into_height_(std::clamp(into_height, 1, height)),
      turn_(turn),
      into_(turn.ShownWidth(into_width_, into_height_),
            turn.ShownHeight(into_width_, into_height_)) {
  // Leaving columns_ empty is what tells Add() to copy rows instead of averaging them.
  if (into_width_ == width_ && into_height_ == height_) return;
  columns_.resize(static_cast<std::size_t>(width_));
  for (int column = 0; column < width_; ++column) {
    columns_[column] = ShareOf(column, width_, into_width_);
  }
  across_.resize(static_cast<std::size_t>(into_width_));
  sums_.resize(across_.size());
  next_.resize(across_.size());
}

// The mirrors count in the size as shown, so they must follow the transpose. For a 3 by 2 result,
// transposed and mirrored across, (2, 0) becomes (0, 2), then (1, 2), which is index 5.
std::size_t RowReducer::IndexOf(int x, int y) const {
  int shown_x = turn_.transpose ? y : x, shown_y = turn_.transpose ? x : y;
  if (turn_.mirror_across) shown_x = into_.Width() - 1 - shown_x;
  if (turn_.mirror_down) shown_y = into_.Height() - 1 - shown_y;
  return std::size_t(shown_y) * into_.Width() + shown_x;
}

void RowReducer::Add(std::span<const std::uint32_t> row) {
  // A surplus or short row is dropped without advancing row_, so the next row given takes its
  // place.
  if (row_ >= height_ || row.size() < static_cast<std::size_t>(width_)) return;
  if (columns_.empty()) {
    if (turn_ == Turn{}) {
      std::memcpy(into_.Pixels().data() + std::size_t(row_) * width_, row.data(), width_ * 4u);
    } else {
      for (int x = 0; x < width_; ++x) into_.Pixels()[IndexOf(x, row_)] = row[x];
    }
    ++row_;
    return;
  }
  std::fill(across_.begin(), across_.end(), Sums{});
  for (int column = 0; column < width_; ++column) {
    const Share share = columns_[column];
    across_[share.to].Add(row[column], share.first);
    // The last column ends exactly on the result's edge and has no second share; without this test
    // the index would run past across_.
    if (share.second > 0) across_[share.to + 1].Add(row[column], share.second);
  }
  const Share down = ShareOf(row_, height_, into_height_);
  for (std::size_t column = 0; column < across_.size(); ++column) {
    sums_[column].Add(across_[column], down.first);
    if (down.second > 0) next_[column].Add(across_[column], down.second);
  }
  ++row_;
  // The result's row is whole once a row of the picture reaches its lower edge.
  if (std::int64_t{row_} * into_height_ >= std::int64_t{into_row_ + 1} * height_) Flush();
}

void RowReducer::Flush() {
  // What each result pixel covers, in the units of the shares.
  const std::uint64_t area = std::uint64_t(width_) * std::uint64_t(height_);
  for (std::size_t column = 0; column < sums_.size(); ++column) {
    const Sums& sums = sums_[column];
    std::uint32_t& out = into_.Pixels()[IndexOf(static_cast<int>(column), into_row_)];
    // Nothing visible fell here, and the means below would divide by zero.
    if (sums.alpha == 0) {
      out = 0;
      continue;
    }
    const auto mean = [&](std::uint64_t sum) {
      return static_cast<std::uint32_t>((sum + sums.alpha / 2) / sums.alpha);
    };
    const auto alpha = static_cast<std::uint32_t>((sums.alpha + area / 2) / area);
    out = alpha << 24 | mean(sums.red) << 16 | mean(sums.green) << 8 | mean(sums.blue);
  }
  // What the last row lent downwards becomes the start of the next result row, and the finished
  // sums are cleared for reuse.
  std::swap(sums_, next_);
  std::fill(next_.begin(), next_.end(), Sums{});
  ++into_row_;
}

}  // namespace duovex::engine
