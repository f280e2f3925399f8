/*
 * Runs the AppsFlyer SDK on behalf of the analytics service. Start reads the settings and creates
 * a scene object with two components: one receives the SDK's callbacks and calls back into
 * StartSdk, the other ticks queued tasks. SendAttributionId publishes the device id through the
 * service, for another adapter to track. Start has to succeed before OnServiceReady runs, because
 * it sets the task_manager_ that OnServiceReady pushes to.
 */
#include "analytics/adapters/apps_flyer_adapter.h"

#include <utility>

#include <fmt/format.h>

#include "analytics/adapters/apps_flyer_scene_component.h"
#include "analytics/adapters/frame_controlled_task_manager.h"
#include "analytics/sdk/kanalytics.h"
#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/implementation_events.h"
#include "contracts/online/iuser_service.h"
#include "framework/services/service_locator.h"

namespace duovex::analytics {

namespace consts = contracts::AppsFlyerAdapterConsts;
using contracts::EventData;

AppsFlyerAdapter::AppsFlyerAdapter(std::shared_ptr<platform::IAppsFlyer> sdk)
    : AbstractAnalyticsAdapter("KelvraGames.Framework.Services.Analytics.AppsFlyerAdapter"),
      sdk_(std::move(sdk)) {}

// Both components can reach back into this adapter, one through its reference and the other
// through the queued task that captures `this`, so the scene object must not outlive it.
AppsFlyerAdapter::~AppsFlyerAdapter() {
  if (game_object_) game_object_->Destroy();
}

std::string AppsFlyerAdapter::GetImplementationId() const {
  return contracts::ImplementationIds::kAppsFlyer;
}

void AppsFlyerAdapter::Start() {
  is_ready_ = ReadSettings();
  if (!is_ready_) return;

  logger_.Debug("STARTING APPSFLYER ADAPTER!");
  KAnalytics::SetAttributionIdField(consts::InternalImpl::kAttributionIdField);
  // On a repeated start the scene object is already there, so the SDK is started directly and no
  // second pair of components is added.
  if (game_object_) return StartSdk();
  game_object_ = engine::Object::Create("AppsFlyerSceneComponent");
  // StartSdk hands *scene_component_ to the SDK, and that handle is assigned only when Add
  // returns, so the call is left to the component's first frame.
  scene_component_ = game_object_->Add<AppsFlyerSceneComponent>(*this, [this] { StartSdk(); });
  task_manager_ = game_object_->Add<FrameControlledTaskTickerComponent>();
}

bool AppsFlyerAdapter::ReadSettings() {
  using enum ConfigOptions;
  if (!HasAnalyticsContext()) {
    logger_.Fatal(
        "The context 'AnalyticsService' is not defined. AppsFlyerAdapter will not be initialized.");
    return false;
  }
  // The chain stops at the first setting that fails, and its result becomes is_ready_.
  return SetConfigFromContext<std::string>(dev_key_, consts::kKeyAppsFlyerDevKey, Required) &&
         SetConfigFromContext<std::string>(app_id_, consts::kKeyAppsFlyerAppId, Nullable) &&
         SetConfigFromContext<contracts::EventTokenMap>(
             custom_event_token_map_, consts::kKeyCustomEventTokenMap, Nullable) &&
         SetConfigFromContext<bool>(skip_ios_notification_registration_,
                                    consts::kKeySkipiOSNotificationRegistration, Nullable);
}

void AppsFlyerAdapter::StartSdk() {
  logger_.Debug("Starting AppsFlyer SDK...");
  try {
    sdk_->InitSdk(dev_key_, app_id_, *scene_component_);
    sdk_->StartSdk();
  } catch (const std::exception& error) {
    logger_.Error("AppsFlyer couldn't be initialized due to an exception.", error);
  }
  auto* user = framework::ServiceLocator::Instance().FindService<contracts::IUserService>();
  // Without a user service the SDK is given nullopt in place of an id.
  sdk_->SetCustomerUserId(user ? std::optional(user->GetUserId()) : std::nullopt);
}

void AppsFlyerAdapter::OnServiceReady() {
  // The id may be available already, so this tries at once and ignores the result. If it was sent,
  // the task queued below returns true on its first run and leaves the list; if not, that task
  // keeps trying.
  SendAttributionId();
  task_manager_->Push("Sending Push Notification Token", &SendPushNotificationToken);
  task_manager_->Push("Sending Attribution ID", [this] { return SendAttributionId(); });
  logger_.Debug("STARTED APPSFLYER ADAPTER!");
}

// Published on every launch; the adapter that hears it keeps it to once for each installation.
bool AppsFlyerAdapter::SendAttributionId() {
  if (is_attribution_id_sent_) return true;
  const std::string id = sdk_->GetAppsFlyerId();
  if (id.empty()) return false;

  logger_.Debug("Sending appsflyer_id_mapping");
  GetService()->PublishEvent(contracts::TrackEventRequest(
      GetImplementationId(), "appsflyer_id_mapping", {{"appsflyer_id", id}}, /*only_once=*/true));
  logger_.Debug("Sending Attribution ID");
  GetService()->PublishEvent(
      contracts::TrackingProviderAttributionEvent(GetImplementationId(), id));
  // Set after both events are out, so an exception from either leaves it false and the next call
  // publishes again.
  is_attribution_id_sent_ = true;
  return true;
}

void AppsFlyerAdapter::TrackEvent(const std::string& event_name, const EventData& event_data) {
  if (custom_event_token_map_.Contains(event_name)) return sdk_->SendEvent(event_name, event_data);
  logger_.Debug("Event '{0}' is not defined for this adapter.", event_name);
}

void AppsFlyerAdapter::TrackRevenue(int amount, const EventData& parameters) {
  const KGAppsFlyerEvent purchase = CreatePurchase(amount, parameters);
  sdk_->SendEvent(purchase.event_name, purchase.event_values);
}

std::any AppsFlyerAdapter::CreateServerRevenueEvent(int amount, const EventData& parameters) {
  return CreatePurchase(amount, parameters);
}

// The amount counts hundredths of the currency unit: 1999 becomes "19.99" and 500 becomes "5.00".
// TrackRevenue sends the result at once, while CreateServerRevenueEvent only hands it back.
KGAppsFlyerEvent AppsFlyerAdapter::CreatePurchase(int amount, const EventData& parameters) {
  return {.event_values = {{"af_currency", GetIsoCurrencyCode(parameters)},
                           {"af_revenue", fmt::format("{:.2f}", static_cast<float>(amount) / 100)},
                           {"af_quantity", "1"}},
          .event_name = "af_purchase"};
}

void AppsFlyerAdapter::Enable(bool /*enabled*/) {
  logger_.Debug("AppsFlyer is fully iOS 14 compliant. So no need for enabling or disabling.");
}

}  // namespace duovex::analytics
