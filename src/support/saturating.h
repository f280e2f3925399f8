#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Sums that stop at the type's limits, for numbers that come from storage and may be anything.
namespace duovex::support {

template <std::signed_integral T>
T SaturatingAdd(T a, std::type_identity_t<T> b) {
  if (T sum; !__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
T SaturatingSubtract(T a, std::type_identity_t<T> b) {
  if (T difference; !__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace duovex::support
