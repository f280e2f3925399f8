/*
 * Runs a request for experiments through a chain of callbacks: server attributes if they are
 * enabled, then the NXID, then the call to TAUQ. Failing to get attributes is only logged and the
 * chain goes on, while a missing NXID or a failed call ends in RaiseFail, which the subclass turns
 * into its event. Entries go to the request's own on_entries. The callbacks are guarded by the
 * lifetime that Destroy ends, and Awake must come first because it builds the adapter.
 */
#include "online/experiments/tauq_service.h"

#include <utility>

#include "framework/context/context.h"
#include "framework/errors/kg_exception_helper.h"
#include "online/crm/crm_consts.h"
#include "support/text.h"

namespace duovex::online {
namespace {

constexpr char kVarnoxClientId[] = "3";
constexpr float kHttpTimeout = 15;

// Whatever the caller has set wins, under either name.
void Merge(const contracts::ObjectMap& from_server, contracts::ObjectMap& attributes) {
  // With "level" = 5 from the server, a map without "level" gains "request.custom.level" = 5,
  // while a map that has "level" gains nothing for it.
  for (const auto& [key, value] : from_server) {
    if (!attributes.Contains(key)) attributes.TryAdd("request.custom." + key, value);
  }
}

}  // namespace

TAUQService::TAUQService(std::string_view class_name, std::string purpose)
    : AbstractService(class_name), purpose_(std::move(purpose)) {}

void TAUQService::Awake() {
  using Keys = CRMServiceConsts::Context;
  const auto app_id = framework::Context::GetInstance()
                          .GetData(Keys::kName, Keys::kKeyVarnoxAppId)
                          .ValueOr(std::string());
  if (app_id.empty()) {
    throw framework::KGExceptionHelper::CreateException(
        framework::KGCoreErrors::kServiceParametersAreNotSetInContext,
        framework::ErrorSource(ClassName()), {Keys::kKeyVarnoxAppId});
  }
  adapter_.emplace(app_id, kVarnoxClientId, "development", kHttpTimeout);
}

void TAUQService::Send(Request request) {
  if (!crm_service_->IsUserAttributesEnabled()) {
    logger_.Info("Server user attributes is disabled. Will try {0} without server attributes.",
                 purpose_);
    return AskForNXID(request);
  }
  crm_service_->GetServerUserAttributes(
      lifetime_.Guard([this, request](const contracts::ObjectMap& from_server) mutable {
        // A map is made here when the caller gave none; otherwise the caller's own map grows. The
        // lambda is mutable because its copy of the request changes.
        if (!request.attributes) request.attributes = std::make_shared<contracts::ObjectMap>();
        Merge(from_server, *request.attributes);
        AskForNXID(request);
      }),
      lifetime_.Guard([this, request] {
        logger_.Error(
            "Could not get server attributes response data from server. Will try {0} without "
            "server attributes.",
            purpose_);
        AskForNXID(request);
      }));
}

// An entry whose error has an empty code still yields a value here, so callers must test the
// optional and not the text.
std::optional<std::string> TAUQService::ServerErrorOf(const TAUQAssignmentsData& entry) const {
  if (!entry.error) return std::nullopt;
  logger_.Info("TAUQ Server Error Code: {0} Message: {1}", entry.error->code, entry.error->message);
  return entry.error->code;
}

void TAUQService::AskForNXID(const Request& request) {
  nxid_service_->GetNXID(
      lifetime_.Guard([this, request](const std::string& nxid) { GetAssignments(request, nxid); }),
      lifetime_.Guard([this, id = request.id] {
        logger_.Warn("NXID retrieval failed");
        RaiseFail(id, "");
      }));
}

void TAUQService::GetAssignments(const Request& request, const std::string& nxid) {
  TAUQGetAssignmentsRequest message;
  // Copies the map into the message, so later changes to the shared map do not reach it. A null
  // map leaves the attributes unset.
  if (request.attributes) message.attributes = *request.attributes;
  message.assignments = request.assignments;
  message.include_gamewide_experiments = request.game_wide;

  // Copies on_entries because `request` is only borrowed and the reply can come after it is gone.
  const auto on_reply = [this, on_entries = request.on_entries](
                            const std::string&, const TAUQGetAssignmentsResponse& reply,
                            const std::string& body) {
    logger_.Info("TAUQ success: {0}", support::Excerpt(body));
    if (!reply.data.empty()) on_entries(reply.data);
  };
  const auto on_error = [this](const std::string& id, const TAUQErrorResponse&,
                               const std::string& details) {
    logger_.Warn("TAUQ error, details: {0}", details);
    // The parsed error is not passed on: a failed call reports an empty code, and a code reaches
    // the events only from an entry.
    RaiseFail(id, "");
  };
  adapter_->GetAssignments(request.id, nxid, std::move(message), lifetime_.Guard(on_reply),
                           lifetime_.Guard(on_error));
}

}  // namespace duovex::online
