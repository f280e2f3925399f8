#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// The device's public address and whereabouts, and the server's time. Each call runs exactly one of
// its two callbacks.
class IInstrumentsService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IInstrumentsService";

  using ErrorCallback = std::function<void()>;
  using IpCallback = std::function<void(const std::string& ip)>;
  // The location is a region code such as "CA". Either text is empty when the server names none.
  using LocationCallback = std::function<void(const std::string& ip, const std::string& country,
                                              const std::string& location)>;
  using TimestampCallback = std::function<void(std::int64_t unix_seconds)>;

  virtual void GetPublicIp(IpCallback on_success, ErrorCallback on_error) = 0;
  virtual void GetPublicIpAndLocation(LocationCallback on_success, ErrorCallback on_error) = 0;
  virtual void GetServerTimestamp(TimestampCallback on_success, ErrorCallback on_error) = 0;
};

}  // namespace duovex::contracts
