#include "engine/graphics/row_reducer.h"

#include <algorithm>
#include <cstring>

namespace duovex::engine {

void RowReducer::Sums::Add(std::uint32_t pixel, std::uint64_t weight) {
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

RowReducer::Share RowReducer::ShareOf(int index, int length, int into) {
  const std::int64_t start = std::int64_t{index} * into, end = start + into;
  const auto to = static_cast<int>(start / length);
  const auto first =
      static_cast<std::uint32_t>(std::min(end, std::int64_t{to + 1} * length) - start);
  return {to, first, static_cast<std::uint32_t>(into) - first};
}

RowReducer::RowReducer(int width, int height, int into_width, int into_height)
    : width_(width),
      height_(height),
      into_(std::clamp(into_width, 1, width), std::clamp(into_height, 1, height)) {
  if (into_.Width() == width_ && into_.Height() == height_) return;
  columns_.resize(static_cast<std::size_t>(width_));
  for (int column = 0; column < width_; ++column) {
    columns_[column] = ShareOf(column, width_, into_.Width());
  }
  across_.resize(static_cast<std::size_t>(into_.Width()));
  sums_.resize(across_.size());
  next_.resize(across_.size());
}

void RowReducer::Add(std::span<const std::uint32_t> row) {
  if (row_ >= height_ || row.size() < static_cast<std::size_t>(width_)) return;
  if (columns_.empty()) {
    std::memcpy(into_.Pixels().data() + std::size_t(row_) * width_, row.data(), width_ * 4u);
    ++row_;
    return;
  }
  std::fill(across_.begin(), across_.end(), Sums{});
  for (int column = 0; column < width_; ++column) {
    const Share share = columns_[column];
    across_[share.to].Add(row[column], share.first);
    if (share.second > 0) across_[share.to + 1].Add(row[column], share.second);
  }
  const Share down = ShareOf(row_, height_, into_.Height());
  for (std::size_t column = 0; column < across_.size(); ++column) {
    sums_[column].Add(across_[column], down.first);
    if (down.second > 0) next_[column].Add(across_[column], down.second);
  }
  ++row_;
  // The result's row is whole once a row of the picture reaches its lower edge.
  if (std::int64_t{row_} * into_.Height() >= std::int64_t{into_row_ + 1} * height_) Flush();
}

void RowReducer::Flush() {
  std::uint32_t* out = into_.Pixels().data() + std::size_t(into_row_) * into_.Width();
  // What each result pixel covers, in the units of the shares.
  const std::uint64_t area = std::uint64_t(width_) * std::uint64_t(height_);
  for (std::size_t column = 0; column < sums_.size(); ++column) {
    const Sums& sums = sums_[column];
    if (sums.alpha == 0) {
      out[column] = 0;
      continue;
    }
    const auto mean = [&](std::uint64_t sum) {
      return static_cast<std::uint32_t>((sum + sums.alpha / 2) / sums.alpha);
    };
    const auto alpha = static_cast<std::uint32_t>((sums.alpha + area / 2) / area);
    out[column] = alpha << 24 | mean(sums.red) << 16 | mean(sums.green) << 8 | mean(sums.blue);
  }
  std::swap(sums_, next_);
  std::fill(next_.begin(), next_.end(), Sums{});
  ++into_row_;
}

}  // namespace duovex::engine
