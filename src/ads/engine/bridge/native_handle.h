#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ad_sdk/inative_ad_sdk.h"
#include "support/numbers.h"

namespace duovex::ads::engine {

// A native object with its hash code. There are two equalities: == asks whether it is the same
// object, Equals whether the hashes match, which is all that a native message can tell.
struct NativeHandle {
  platform::NativeObjectRef native_object;
  std::int32_t hash = 0;

  static NativeHandle Zero() { return {}; }

  // The handle that a message's first field names; nothing when that is not a 32-bit number.
  static std::optional<NativeHandle> CreateWithNativeMessage(std::string_view text) {
    const std::optional<int> number = support::ParseInt(text);
    if (!number) return std::nullopt;
    return NativeHandle{.hash = *number};
  }

  bool Equals(const NativeHandle& other) const { return hash == other.hash; }
  bool operator==(const NativeHandle& other) const { return native_object == other.native_object; }
};

}  // namespace duovex::ads::engine
