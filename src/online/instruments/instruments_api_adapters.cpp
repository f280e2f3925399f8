/*
 * Talks to two kinds of hosts: one reports the public IP address and location, the other the
 * server's time. Each adapter hands its name, module data, secret and hosts to AbstractApiAdapter,
 * and its methods pass a path and the callbacks on to Get. The response types build on their base,
 * adding JSON fields and a string for validation; all three calls pass kSkipValidation.
 */
#include "online/instruments/instruments_api_adapters.h"

#include <utility>

#include "engine/core/settings.h"
#include "online/rest_support.h"
#include "support/format.h"

namespace duovex::online {
namespace {

using engine::Setting;
using framework::InternalErrorHandler;
using framework::InternalSuccessHandler;
using framework::JsonFields;

constexpr char kServiceModuleName[] = "INSTRUMENTS-API";
constexpr char kSdkVersion[] = "4.0.1";
// Seconds, for both adapters.
constexpr float kHttpTimeout = 5;
constexpr bool kSkipValidation = true;

framework::UrlMapping LocationUrls() {
  auto urls = WithSandbox(Setting("hosts.instruments"), Setting("hosts.instrumentsSandbox"));
  // Set after WithSandbox, so that staging uses the main instruments host whatever the mapping
  // held for it before.
  urls[framework::Environment::Staging] = Setting("hosts.instruments");
  return urls;
}

}  // namespace

void GetPublicIpResponse::Describe(JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  fields("ipAddress", ip_address);
}

std::string GetPublicIpResponse::CreateValidationString(std::string_view secret) const {
  return support::Format("{0}-{1}-{2}", response_timestamp, ip_address, secret);
}

void GetPublicIpAndLocationResponse::Describe(JsonFields& fields) {
  // Goes through the plain IP response, which in turn adds the common fields, so the address is
  // bound here too.
  GetPublicIpResponse::Describe(fields);
  fields("country", country)("city", city)("location", location);
}

std::string GetPublicIpAndLocationResponse::CreateValidationString(std::string_view secret) const {
  // Timestamp 1700, address A, country NO, city Oslo, location L and secret S give
  // "1700-A-NO-Oslo-L-S". The order of the arguments is part of the format, so moving one changes
  // the result.
  return support::Format("{0}-{1}-{2}-{3}-{4}-{5}", response_timestamp, ip_address, country, city,
                         location, secret);
}

void GetServerTimestampResponse::Describe(JsonFields& fields) {
  RestBaseResponse::Describe(fields);
  // The key "responseTimestamp" is bound to server_time here, whereas the validation string is
  // built from response_timestamp.
  fields.OmitNull("responseTimestamp", server_time);
}

std::string GetServerTimestampResponse::CreateValidationString(std::string_view secret) const {
  return support::Format("{0}-{1}", response_timestamp, secret);
}

KelvraInstrumentsServiceLocationApiAdapter::KelvraInstrumentsServiceLocationApiAdapter()
    : AbstractApiAdapter(
          "KelvraGames.Framework.Services.Instruments.KelvraInstrumentsServiceLocationApiAdapter",
          {kServiceModuleName, kSdkVersion, Setting("secrets.instruments"), LocationUrls()},
          MakeHttpAdapter(kHttpTimeout, kSmallReply)) {}

void KelvraInstrumentsServiceLocationApiAdapter::GetPublicIp(
    InternalSuccessHandler<GetPublicIpResponse> on_success, InternalErrorHandler on_error) {
  Get("/ip", {}, std::move(on_success), std::move(on_error), kSkipValidation);
}

void KelvraInstrumentsServiceLocationApiAdapter::GetPublicIpAndLocation(
    InternalSuccessHandler<GetPublicIpAndLocationResponse> on_success,
    InternalErrorHandler on_error) {
  Get("/ipAndLocation", {}, std::move(on_success), std::move(on_error), kSkipValidation);
}

// The secret is empty, and the same host setting is given for both arguments of WithSandbox, so
// the sandbox has no time host of its own.
KelvraInstrumentsServiceTimeApiAdapter::KelvraInstrumentsServiceTimeApiAdapter()
    : AbstractApiAdapter(
          "KelvraGames.Framework.Services.Instruments.KelvraInstrumentsServiceTimeApiAdapter",
          {kServiceModuleName, kSdkVersion, "",
           WithSandbox(Setting("hosts.time"), Setting("hosts.time"))},
          MakeHttpAdapter(kHttpTimeout, kSmallReply)) {}

void KelvraInstrumentsServiceTimeApiAdapter::GetServerTimestamp(
    InternalSuccessHandler<GetServerTimestampResponse> on_success, InternalErrorHandler on_error) {
  // The time is asked for at the root path of the host.
  Get("/", {}, std::move(on_success), std::move(on_error), kSkipValidation);
}

}  // namespace duovex::online
