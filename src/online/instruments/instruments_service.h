#pragma once

#include <functional>
#include <optional>

#include "contracts/online/iinstruments_service.h"
#include "framework/services/abstract_service.h"
#include "online/instruments/instruments_api_adapters.h"

namespace duovex::online {

// Asks the instruments and time servers anew at every call.
class InstrumentsService : public framework::AbstractService,
                           public contracts::IInstrumentsService {
 public:
  InstrumentsService();

  void Awake() override;

  void GetPublicIp(IpCallback on_success, ErrorCallback on_error) override;
  void GetPublicIpAndLocation(LocationCallback on_success, ErrorCallback on_error) override;
  void GetServerTimestamp(TimestampCallback on_success, ErrorCallback on_error) override;

 private:
  // Runs `call`, and turns an exception from it into the error callback.
  void Begin(const char* operation, const ErrorCallback& on_error,
             const std::function<void()>& call) const;

  std::optional<KelvraInstrumentsServiceLocationApiAdapter> location_api_;
  std::optional<KelvraInstrumentsServiceTimeApiAdapter> time_api_;
};

}  // namespace duovex::online
