#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "framework/errors/exceptions.h"

namespace duovex::framework {

// Unsigned 64-bit numbers in a range, from a source of uniform doubles in [0, 1).
class Random64 {
 public:
  explicit Random64(std::function<double()> next_double) : next_double_(std::move(next_double)) {}

  std::uint64_t Next(std::uint64_t min_value, std::uint64_t max_value) {
    if (max_value < min_value) throw ArgumentException();
    const auto span = static_cast<double>(max_value - min_value);
    return min_value + static_cast<std::uint64_t>(span * next_double_());
  }

  std::uint64_t Next(std::uint64_t max_value) { return Next(0, max_value); }

 private:
  std::function<double()> next_double_;
};

}  // namespace duovex::framework
