#pragma once

#include <string_view>

// The names and versions under which the three libraries of this folder are known.
namespace duovex::base {

struct PackageInfo {
  std::string_view package_name;
  std::string_view package_version;
};

inline constexpr PackageInfo kJsonPackage{"Varnox.Core.JsonUtil", "1.0.23"};
inline constexpr PackageInfo kLoggerPackage{"Varnox.Core.NoxLogger", "1.2.0"};
inline constexpr PackageInfo kPreconditionsPackage{"Varnox.Core.ErrorHandling", "0.5.12"};

}  // namespace duovex::base
