#pragma once

#include <string>
#include <string_view>

namespace duovex::framework {

// The deployment values that the framework itself needs. The app copies them, as texts, from its
// settings file into this context before any service is made.
struct ProductSettings {
  static constexpr std::string_view kContextName = "ctx/product";

  static constexpr std::string_view kFileKey = "files.encryptionKey";  // Hexadecimal.
  static constexpr std::string_view kFileIv = "files.encryptionIV";    // Hexadecimal.
  static constexpr std::string_view kGameLink = "links.game";
  static constexpr std::string_view kPingAddress = "device.pingAddress";

  // Each is also the name of its setting.
  static constexpr std::string_view kKeys[] = {kFileKey, kFileIv, kGameLink, kPingAddress};

  // Empty when the value is not set.
  static std::string Get(std::string_view key);
};

}  // namespace duovex::framework
