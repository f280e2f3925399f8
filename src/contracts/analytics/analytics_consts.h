#pragma once

#include <memory>
#include <string>

#include "contracts/analytics/event_data.h"
#include "support/date_time.h"
#include "support/enum_names.h"
#include "support/ordered_map.h"

// The start-up settings of the analytics service and its adapters. Each key names the exact type
// that the context must hold under it.
namespace duovex::contracts {

DUOVEX_ENUM(BufferType, Sync = 0, Async = 1, AsyncThreadOptimized = 2,
            AsyncThreadOptimized_WithVOPEX4275Fix = 100);

DUOVEX_ENUM(ATTAttributionAdapterRunMode, Normal = 0, Off, RunOffline, RunDisabled);

// One map, shared by the context and the SDK: what is added later shows in both.
using PayloadExtras = std::shared_ptr<PayloadAdditions>;
using EventTokenMap = support::OrderedMap<std::string, std::string>;
using RevokeDates = support::OrderedMap<std::string, support::DateTime>;

namespace ImplementationIds {
inline constexpr char kKelvraAnalytics[] = "KelvraAnalytics";
inline constexpr char kAppsFlyer[] = "AppsFlyer";
inline constexpr char kAdjust[] = "Adjust";
inline constexpr char kMock[] = "Mock";
}  // namespace ImplementationIds

namespace AnalyticsServiceConsts {
inline constexpr char kSdkVersion[] = "4.3.1";
inline constexpr char kServiceModuleName[] = "ANALYTICS-API";
inline constexpr auto kATTAttributionRunModeDefaultValue = ATTAttributionAdapterRunMode::Normal;

namespace Context {
inline constexpr char kName[] = "AnalyticsService";

// std::string
inline constexpr char kAttributionImplementationId[] = "AttributionImplementationId";
inline constexpr char kApplicationId[] = "ApplicationId";
inline constexpr char kApplicationVersion[] = "ApplicationVersion";
inline constexpr char kUserUniqueId[] = "UserUniqueId";
inline constexpr char kIDFA[] = "IDFA";
// bool
inline constexpr char kForceToUseOlderVersion[] = "AttributionImplementationForceToUseOlderVersion";

inline constexpr char kEnvironment[] = "Environment";  // framework::Environment
inline constexpr char kATTAttributionRunMode[] = "ATTAttributionRunMode";
inline constexpr char kPayloadExtras[] = "PayloadExtras";                    // PayloadExtras
inline constexpr char kBufferType[] = "BufferType";                          // BufferType
inline constexpr char kRevokeEventPersistence[] = "RevokeEventPersistence";  // RevokeDates
}  // namespace Context

namespace EventPersistencyCategory {
inline constexpr char kAttribution[] = "Attribution";
}

namespace Internal {
inline constexpr char kDefaultTrackingAttributionImplementation[] = "AppsFlyer";
inline constexpr char kDbKeyTrackingAttributionImplementationId[] = "TrackingAttributionImplId";
}  // namespace Internal
}  // namespace AnalyticsServiceConsts

// More keys of the same context.
namespace AppsFlyerAdapterConsts {
inline constexpr char kKeyAppsFlyerDevKey[] = "AppsFlyerDevKey";  // std::string
inline constexpr char kKeyAppsFlyerAppId[] = "AppsFlyerAppId";    // std::string or null
inline constexpr char kKeyCustomEventTokenMap[] = "AppsFlyerCustomEventTokenMap";  // EventTokenMap
inline constexpr char kKeySkipiOSNotificationRegistration[] = "SkipiOSNotificationRegistration";
inline constexpr char kKeyAppsFlyerSetupPushNotificationForiOS[] = "SetupPushNotificationForiOS";
inline constexpr char kKeyAppsFlyerDeepLinkingDomainPrefix[] = "AppsFlyerDeepLinkingDomainPrefix";
inline constexpr char kKeyAppsFlyerAddDeepLinkingUrlSchemes[] = "AppsFlyerAddDeepLinkingUrlSchemes";
inline constexpr char kKeyAppsFlyerSetupiOSAdvertisingAttributionReportEndpoint[] =
    "KeyAppsFlyerSetupiOSAdvertisingAttributionReportEndpoint";

namespace InternalImpl {
inline constexpr char kAttributionIdField[] = "afid";
}
}  // namespace AppsFlyerAdapterConsts

}  // namespace duovex::contracts
