#include "online/instruments/instruments_service.h"

#include <exception>

#include "online/callbacks.h"

namespace duovex::online {
namespace {

framework::InternalErrorHandler WithoutDetail(const std::function<void()>& on_error) {
  return [on_error](const framework::RestErrorResponse&) { Call(on_error); };
}

}  // namespace

InstrumentsService::InstrumentsService()
    : AbstractService("KelvraGames.Framework.Services.Instruments.InstrumentsService") {}

void InstrumentsService::Awake() {
  location_api_.emplace();
  time_api_.emplace();
}

void InstrumentsService::GetPublicIp(IpCallback on_success, ErrorCallback on_error) {
  const auto on_reply = [=](const GetPublicIpResponse& reply) {
    if (reply.ip_address.empty()) return Call(on_error);
    Call(on_success, reply.ip_address);
  };
  Begin("GetPublicIp", on_error,
        [&] { location_api_->GetPublicIp(on_reply, WithoutDetail(on_error)); });
}

void InstrumentsService::GetPublicIpAndLocation(LocationCallback on_success,
                                                ErrorCallback on_error) {
  const auto on_reply = [=](const GetPublicIpAndLocationResponse& reply) {
    if (reply.ip_address.empty()) return Call(on_error);
    Call(on_success, reply.ip_address, reply.country, reply.location);
  };
  Begin("GetPublicIpAndLocation", on_error,
        [&] { location_api_->GetPublicIpAndLocation(on_reply, WithoutDetail(on_error)); });
}

void InstrumentsService::GetServerTimestamp(TimestampCallback on_success, ErrorCallback on_error) {
  const auto on_reply = [=](const GetServerTimestampResponse& reply) {
    if (!reply.server_time) return Call(on_error);
    Call(on_success, *reply.server_time);
  };
  Begin("GetServerTimestamp", on_error,
        [&] { time_api_->GetServerTimestamp(on_reply, WithoutDetail(on_error)); });
}

void InstrumentsService::Begin(const char* operation, const ErrorCallback& on_error,
                               const std::function<void()>& call) const {
  try {
    call();
  } catch (const std::exception& error) {
    logger_.Error("An exception occured during adapter.{0} remote call.", operation, error);
    Call(on_error);
  }
}

}  // namespace duovex::online
