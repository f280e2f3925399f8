#pragma once

#include <cstdint>
#include <string>

namespace duovex::platform {

// What the framework asks of the phone's operating system. Any call may throw.
class IAndroidRuntime {
 public:
  struct Locale {
    std::string language;
    std::string country;  // May be empty.
  };

  virtual ~IAndroidRuntime() = default;

  virtual Locale DefaultLocale() const = 0;
  virtual int PackageVersionCode() const = 0;
  virtual std::string RootDirectory() const = 0;
  virtual std::string DataDirectory() const = 0;
  virtual std::int64_t AvailableBytes(const std::string& path) const = 0;
};

}  // namespace duovex::platform
