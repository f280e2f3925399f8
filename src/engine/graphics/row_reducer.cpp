#include "engine/graphics/row_reducer.h"

#include <algorithm>
#include <cstring>

namespace duovex::engine {
namespace {

// The first of `length` pixels that result pixel `index` of `into` stands for.
int BlockStart(int index, int length, int into) {
  return static_cast<int>(std::int64_t{index} * length / into);
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xFF; }

}  // namespace

RowReducer::RowReducer(int width, int height, int into_width, int into_height)
    : width_(width),
      height_(height),
      into_(std::clamp(into_width, 1, width), std::clamp(into_height, 1, height)) {
  if (into_.Width() == width_ && into_.Height() == height_) return;
  column_to_.resize(static_cast<std::size_t>(width_));
  columns_in_.assign(static_cast<std::size_t>(into_.Width()), 0);
  for (int column = 0, to = 0; column < width_; ++column) {
    while (to + 1 < into_.Width() && BlockStart(to + 1, width_, into_.Width()) <= column) ++to;
    column_to_[column] = to;
    ++columns_in_[to];
  }
  sums_.resize(static_cast<std::size_t>(into_.Width()));
}

void RowReducer::Add(std::span<const std::uint32_t> row) {
  if (row_ >= height_ || row.size() < static_cast<std::size_t>(width_)) return;
  if (column_to_.empty()) {
    std::memcpy(into_.Pixels().data() + std::size_t(row_) * width_, row.data(), width_ * 4u);
    ++row_;
    return;
  }
  for (int column = 0; column < width_; ++column) {
    const std::uint32_t pixel = row[column];
    const std::uint32_t alpha = pixel >> 24;
    Sums& sums = sums_[column_to_[column]];
    sums.alpha += alpha;
    sums.red += Channel(pixel, 16) * alpha;
    sums.green += Channel(pixel, 8) * alpha;
    sums.blue += Channel(pixel, 0) * alpha;
  }
  ++rows_in_;
  ++row_;
  if (BlockStart(into_row_ + 1, height_, into_.Height()) <= row_) Flush();
}

void RowReducer::Flush() {
  std::uint32_t* out = into_.Pixels().data() + std::size_t(into_row_) * into_.Width();
  for (int column = 0; column < into_.Width(); ++column) {
    Sums& sums = sums_[column];
    const std::uint64_t count = std::uint64_t(columns_in_[column]) * rows_in_;
    if (sums.alpha == 0) {
      out[column] = 0;
    } else {
      const auto mean = [&](std::uint64_t sum) {
        return static_cast<std::uint32_t>((sum + sums.alpha / 2) / sums.alpha);
      };
      const auto alpha = static_cast<std::uint32_t>((sums.alpha + count / 2) / count);
      out[column] = alpha << 24 | mean(sums.red) << 16 | mean(sums.green) << 8 | mean(sums.blue);
    }
    sums = {};
  }
  rows_in_ = 0;
  ++into_row_;
}

}  // namespace duovex::engine
