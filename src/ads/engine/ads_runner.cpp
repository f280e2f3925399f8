/*
 * Starts the native SDK and turns its text messages into typed signals. A message comes as one
 * string with its type; it is cut at ':' where the type has several fields, and the signal for
 * that type is raised with the pieces. A message with too few fields is logged and raises nothing.
 * Signals and threshold values live in one shared state, so listeners can connect before a runner
 * is made.
 */
#include "ads/engine/ads_runner.h"

#include <vector>

#include "ads/engine/logger.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"

namespace duovex::ads::engine {
namespace {

struct RunnerState {
  AdsRunner::RunnerEvents events;
  bool memory_threshold_enabled = false;
  std::int64_t memory_threshold = 0;
};

RunnerState& State() { return duovex::engine::Singleton<RunnerState>(); }

// Exactly `count` fields, of which the last keeps any further ':'; none when there are too few.
std::vector<std::string> SplitFields(std::string_view message, std::size_t count) {
  std::vector<std::string> fields;
  // Cuts off all fields but the last, whose own colons must survive. With a count of 2,
  // "gam:error: timeout" gives "gam" and "error: timeout", while "gam" alone is malformed.
  while (fields.size() + 1 < count) {
    const std::size_t end = message.find(':');
    if (end == std::string_view::npos) {
      Logger::LogMalformedMessage("runner");
      return {};
    }
    fields.emplace_back(message.substr(0, end));
    message.remove_prefix(end + 1);
  }
  fields.emplace_back(message);
  return fields;
}

void RaiseSdkEvent(const AdsRunner::SdkEvent& event, const std::string& message) {
  const auto fields = SplitFields(message, 2);
  if (fields.empty()) return;
  // A name that the enum lacks is reported as SDK::unknown, so the listeners still get its
  // message.
  event.emit(support::ParseEnum<SDK>(fields[0]).value_or(SDK::unknown), fields[1]);
}

}  // namespace

AdsRunner::RunnerEvents& AdsRunner::Events() { return State().events; }
bool AdsRunner::MemoryThresholdEnabled() { return State().memory_threshold_enabled; }
std::int64_t AdsRunner::MemoryThreshold() { return State().memory_threshold; }

void AdsRunner::SetMemoryThresholdEnabled(bool enabled) {
  // The getter answers from this copy and does not ask the SDK. The copy changes even when the
  // bridge drops the native call for want of a helper class.
  State().memory_threshold_enabled = enabled;
  NativeInterface::SetMemoryThresholdEnabled(enabled);
}

void AdsRunner::SetMemoryThreshold(std::int64_t threshold) {
  State().memory_threshold = threshold;
  NativeInterface::SetMemoryThreshold(threshold);
}

void AdsRunner::Start(std::optional<OmbrixContext> context, const Text& app_id, int client_id,
                      const AdClientConfigOptions& options) {
  if (!context) context.emplace();
  // Added before the context's handle goes to the start call, so that the SDK starts with the
  // parameter in place.
  context->User().AddCustomTargetingParameter(
      {"client.engineVersion", std::string(kPluginVersion)});
  // Comes before the start, so that messages sent while the SDK starts have an object to receive
  // them.
  NativeInterface::CreateNativeMessageReceiver();
  NativeInterface::StartAdsRunner(context->Handle(), app_id, client_id, options.Handle());
  duovex::engine::Console::Log("Ombrix SDK version: " + Version().value_or(""));
}

void AdsRunner::RaiseEventForNativeMessage(const std::string& message, NativeMessageType type) {
  const RunnerEvents& events = Events();
  switch (type) {
    case NativeMessageType::SessionStartSuccess:
      return RaiseSdkEvent(events.session_start_success, message);
    case NativeMessageType::SessionStartFailure:
      return RaiseSdkEvent(events.session_start_failure, message);
    case NativeMessageType::MediatorSdkInitializationFinished:
      return RaiseSdkEvent(events.mediator_sdk_initialization_finished, message);
    case NativeMessageType::RequestIDFATrackingAuthorizationCompletion:
      // A single field, passed on whole: a ':' in it is not a separator.
      return events.request_idfa_tracking_authorization_completion.emit(message);
    case NativeMessageType::DidTrackImpression:
      // The message has the source first, the event has it last.
      if (const auto f = SplitFields(message, 2); !f.empty()) {
        events.did_track_impression.emit(f[1], f[0]);
      }
      return;
    case NativeMessageType::MakeTrackCall:
      if (const auto f = SplitFields(message, 8); !f.empty()) {
        // The fields are placed by position, so their order must agree with TrackContext. Seven
        // colons separate them, and any further one stays in f[7].
        events.make_track_call.emit({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
      }
      return;
  }
}

}  // namespace duovex::ads::engine
