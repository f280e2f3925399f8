/*
 * Turns the SDK's conversion and app-open callbacks into analytics events. A callback passes
 * through OnMainThread, which changes threads if needed, and then through CheckPreconditions,
 * which logs whatever is missing. The text is then parsed by the SDK wrapper and published twice
 * through the adapter's service: as a typed tracking event, and as a TrackEventRequest that names
 * an event to track. The two failure callbacks end in a log line.
 */
#include "analytics/adapters/apps_flyer_scene_component.h"

#include <utility>

#include <fmt/format.h>

#include "analytics/adapters/apps_flyer_adapter.h"
#include "analytics/sdk/ka.h"
#include "analytics/sdk/thread_dispatcher.h"
#include "analytics/value_text.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/implementation_events.h"

namespace duovex::analytics {

using engine::LogType;

AppsFlyerSceneComponent::AppsFlyerSceneComponent(AppsFlyerAdapter& adapter,
                                                 std::function<void()> on_initialize)
    : logger_(framework::Logger::Factory::Create(
          "KelvraGames.Framework.Services.Analytics.AppsFlyerSceneComponent")),
      adapter_(adapter),
      on_initialize_(std::move(on_initialize)) {}

void AppsFlyerSceneComponent::Awake() { logger_.Debug("KGAppsFlyerSceneComponent Initialized!"); }

void AppsFlyerSceneComponent::Start() {
  logger_.Debug("KGAppsFlyerSceneComponent STARTED!");
  // The exchange empties the member before the call, so the callback and whatever it captured are
  // released once it has run.
  std::exchange(on_initialize_, nullptr)();
}

void AppsFlyerSceneComponent::onConversionDataSuccess(const Text& conversion_data) {
  OnMainThread("onConversionDataSuccess", [&] {
    if (CheckPreconditions("CD", conversion_data, LogType::Exception)) {
      PublishConversion(*conversion_data);
    }
  });
}

void AppsFlyerSceneComponent::onConversionDataFail(const Text& error) {
  OnMainThread("onConversionDataFail", [&] {
    if (CheckPreconditions("ER", error, LogType::Exception)) {
      logger_.Debug("onConversionDataFail {0}", error);
    }
  });
}

void AppsFlyerSceneComponent::onAppOpenAttribution(const Text& attribution_data) {
  OnMainThread("onAppOpenAttribution", [&] {
    // Unlike the conversion callback, this one uses the check for its log output and goes on
    // whenever there is text; PublishAppOpenAttribution tests the service itself.
    CheckPreconditions("AD", attribution_data, LogType::Error);
    if (attribution_data) PublishAppOpenAttribution(*attribution_data);
  });
}

void AppsFlyerSceneComponent::onAppOpenAttributionFailure(const Text& error) {
  OnMainThread("onAppOpenAttributionFailure", [&] {
    CheckPreconditions("ER", error, LogType::Error);
    if (error) logger_.Debug("onAppOpenAttributionFailure {0}", error);
  });
}

// The callers' lambdas capture their arguments by reference. That holds only because this method
// does not return before the work is over, so the hand-over must stay a blocking one.
void AppsFlyerSceneComponent::OnMainThread(std::string_view callback_name,
                                           const std::function<void()>& work) const {
  ThreadDispatcher* dispatcher = KA::Dispatcher();
  // With no dispatcher there is no thread to move to, so the work runs where the callback arrived.
  if (!dispatcher || dispatcher->IsOnOwnerThread()) return work();

  logger_.Debug("{0} is called on separate thread. Calling on main thread.", callback_name);
  // The app may quit during the wait, and no exception must reach the SDK's thread.
  engine::RunGuarded([&] { dispatcher->RunOnOwnerThread(work); });
}

bool AppsFlyerSceneComponent::CheckPreconditions(std::string_view label, const Text& text,
                                                 LogType severity) const {
  const bool has_dispatcher = KA::Dispatcher() != nullptr;
  const bool has_service = adapter_.GetService() != nullptr;
  if (has_dispatcher && has_service && text) return true;

  const auto state = [](bool exists) { return exists ? "Exists" : "Null"; };
  // The logger and the adapter are held as references, so both are written as fixed text. A
  // conversion that arrives before the service is set gives "TD=Exists CD=Exists AP=Exists
  // SV=Null".
  engine::Console::Write(
      severity,
      fmt::format("[AppsFlyerSceneComponent] Logger=Exists TD={} {}={} AP=Exists SV={}",
                  state(has_dispatcher), label, state(text.has_value()), state(has_service)));
  return false;
}

void AppsFlyerSceneComponent::PublishConversion(const std::string& text) {
  // Dereferenced without a test because onConversionDataSuccess gets here only after
  // CheckPreconditions has found a service.
  contracts::IAnalyticsService& service = *adapter_.GetService();
  const std::string id = adapter_.GetImplementationId();
  logger_.Debug("onConversionDataSuccess {0}", text);

  // Records how far the work got, for the message in the catch block; the numbers are labels and
  // do not run on without a gap.
  int step = 1;
  try {
    const std::optional<contracts::ObjectMap> data = adapter_.Sdk().ParseCallbackText(text);
    step = 2;
    service.PublishEvent(contracts::TrackingProviderConversionEvent(id, data));
    logger_.Debug("Sending appsflyer_conversion_event");
    step = 4;
    // Null data is still published in the typed event above. Here value() then throws, so the
    // catch block reports step 4 and no appsflyer_conversion_event is requested.
    const contracts::EventData parameters = ToEventData(data.value());
    step = 5;
    service.PublishEvent(contracts::TrackEventRequest(id, "appsflyer_conversion_event", parameters,
                                                      /*only_once=*/true));
  } catch (const std::exception& error) {
    engine::Console::Write(
        LogType::Exception,
        fmt::format("Exception occured during execution in step: {} ({})", step, error.what()));
  }
}

void AppsFlyerSceneComponent::PublishAppOpenAttribution(const std::string& text) {
  logger_.Debug("onAppOpenAttribution {0}", text);
  std::optional<contracts::ObjectMap> data;
  try {
    data = adapter_.Sdk().ParseCallbackText(text);
  } catch (const std::exception& error) {
    return logger_.Error("AppOpenAttributionData cannot be parsed.", error);
  }
  if (!data) return logger_.Warn("AppOpenAttributionData is null. May be a SDK internal error?");

  contracts::IAnalyticsService* service = adapter_.GetService();
  if (!service) {
    return logger_.Error(
        "Analytics Service that registered to Adapter cannot be null at this point. Please contact "
        "with the infra team.");
  }
  const std::string id = adapter_.GetImplementationId();
  service->PublishEvent(contracts::TrackingProviderAppOpenAttributionEvent(id, data));
  // Opening the app from a link can happen many times, so this request is not limited to one,
  // unlike the conversion event.
  service->PublishEvent(contracts::TrackEventRequest(id, "appsflyer_appopenttribution",
                                                     ToEventData(*data), /*only_once=*/false));
}

}  // namespace duovex::analytics
