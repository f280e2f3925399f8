/*
 * Fills the framework's contexts with the settings that services look up by name. Most writers
 * open one named context through Begin and chain their entries onto the builder it returns; the
 * ads go through a builder of their own. Initialize runs the writers in a row, and none hands a
 * result to the next. Application calls it before KGApp::Init, so the entries are in place when
 * the first tier is created.
 */
#include "app/context_initializer.h"

#include <memory>
#include <string>

#include "ads/service/ads_context.h"
#include "analytics/attribution/attribution_manager.h"
#include "contracts/analytics/analytics_consts.h"
#include "contracts/analytics/izelvo_attribution_service.h"
#include "contracts/consent/consent_contexts.h"
#include "engine/core/settings.h"
#include "framework/context/context_builder.h"
#include "game/board/board.h"
#include "online/ab_test/ab_test_consts.h"
#include "services/crash/crash_reporter_bugsnag_adapter.h"

namespace duovex::app {
namespace {

using engine::Setting;

framework::ContextDataBuilder Begin(std::string_view context_name) {
  return framework::ContextBuilder::Create().BeginContext(context_name);
}

void WriteCoreCompliance() {
  using Keys = contracts::CoreComplianceContext;
  Begin(Keys::kName)
      .PutData(Keys::kDisableGdpr, false)
      .PutData(Keys::kDisableCcpa, false)
      .PutData(Keys::kDisableAppleAtt, false);
}

void WriteAttribution() {
  namespace Keys = contracts::ZelvoAttributionServiceConsts::Context;
  // The event map is fetched while this runs, so AttributionManager has to be able to give it
  // before any service exists.
  Begin(Keys::kName)
      .PutData(Keys::kKeySKANAttributionWindowTimeLimit, 86400)
      .PutData(Keys::kKeySKANCustomEventMap,
               analytics::AttributionManager::Instance().GetAttributionEventMap());
}

// Nothing reads this entry, but the service does not start without its context.
void WriteABTests() {
  Begin(online::ABTestServiceConsts::Context::kName).PutData("4.0.2", "4.2.2");
}

// Each token comes from the setting named by a fixed prefix and the event's own name: "gameover"
// takes adjust.eventTokens.gameover. An event renamed here needs its key in the settings file
// renamed as well.
contracts::EventTokenMap AdjustEventTokens() {
  contracts::EventTokenMap tokens;
  // The loop variable is a std::string because the lookup below joins it to a literal with +,
  // which two plain character pointers do not allow.
  for (const std::string name : {"start", "gameover", "backtoMenu", "facebookShare_gif",
                                 "facebookShare_score", "twitterShare_gif", "twitterShare_score",
                                 "gifStart", "gifCancel", "gifFinish", "1000_score_reached"}) {
    tokens.Set(name, Setting("adjust.eventTokens." + name));
  }
  return tokens;
}

// Only these events reach the attribution SDK, each under its own name.
contracts::EventTokenMap AttributedEvents() {
  contracts::EventTokenMap names;
  // This list is not the one above: "FacebookBind" and "Play Turn" are only here, while the share
  // and gif events are only there.
  for (const char* name :
       {"1000_score_reached", "backtoMenu", "FacebookBind", "gameover", "Play Turn", "start"})
    names.Set(name, name);
  return names;
}

contracts::PayloadExtras PayloadExtras() {
  auto extras = std::make_shared<contracts::PayloadAdditions>();
  // A function is stored, not a number, so the index is read when the extra is evaluated. Text
  // made here would keep the value from start-up.
  extras->Set("game_index", [] { return std::to_string(game::Board::GetGameIndex()); });
  return extras;
}

void WriteAnalytics() {
  namespace Keys = contracts::AnalyticsServiceConsts::Context;
  namespace Attribution = contracts::AppsFlyerAdapterConsts;
  // The implementation id names AppsFlyer, while the Adjust tokens are written into the same
  // context beside it.
  Begin(Keys::kName)
      .PutData(Keys::kAttributionImplementationId, contracts::ImplementationIds::kAppsFlyer)
      .PutData(Attribution::kKeySkipiOSNotificationRegistration, true)
      .PutData(Attribution::kKeyAppsFlyerSetupPushNotificationForiOS, true)
      .PutData(Attribution::kKeyAppsFlyerSetupiOSAdvertisingAttributionReportEndpoint, true)
      .PutData(Keys::kApplicationId, kApplicationId)
      .PutData("AdjustAppToken", Setting("adjust.appToken"))
      .PutData("AdjustAttributionEventToken", Setting("adjust.attributionEventToken"))
      .PutData("AdjustRevenueEventToken", Setting("adjust.revenueEventToken"))
      .PutData("AdjustCustomEventTokenMap", AdjustEventTokens())
      .PutData(Attribution::kKeyAppsFlyerDevKey, Setting("appsFlyer.devKey"))
      .PutData(Attribution::kKeyAppsFlyerAppId, nullptr)
      .PutData(Attribution::kKeyCustomEventTokenMap, AttributedEvents())
      .PutData(Keys::kPayloadExtras, PayloadExtras())
      .PutData(Keys::kBufferType, contracts::BufferType::Sync);
}

void WriteConsent() {
  using Keys = contracts::ComplianceContext;
  // PlayerDeletion is given the same secrets.consent setting, so a change to it reaches both the
  // consent context and the deletion request.
  Begin(Keys::kName)
      .PutData(Keys::kHashSecretCode, Setting("secrets.consent"))
      .PutData(Keys::kRollbackTimeScaleValue, 1.0f);
}

void WriteCrashReporter() {
  using Consts = services::CrashReporterServiceConsts;
  // The adapter's name and its options belong together: these are the options of the Bugsnag
  // adapter, so choosing another adapter means building other options too.
  auto options = std::make_shared<services::CrashReporterBugsnagAdapterOptions>();
  options->api_key = Setting("crashReporter.apiKey");
  Begin(Consts::Context::kName)
      .PutData(Consts::Context::kKeyAdapter, Consts::AdapterNames::Bugsnag)
      .PutData(Consts::Context::kKeyAdapterOptions, services::CrashReporterOptions(options));
}

void WriteAds() {
  using contracts::AdType;
  // This builder is handed the context instance itself. Each ad type is paired with a list of slot
  // names, here one apiece.
  ads::service::AdsContext::Builder::Create(framework::Context::GetInstance())
      .SetOmbrixAppId(Setting("ads.appId"))
      .SetAdmob(Setting("ads.admobAppId"))
      .SetAppLovin(Setting("ads.applovinSdkKey"))
      .AppendAdSlot({{AdType::RewardedAd, {"MOB_Duovex_RWD"}},
                     {AdType::BannerAd, {"MOB_Duovex_BAN"}},
                     {AdType::InterstitialAd, {"MOB_Duovex_I12"}}});
}

}  // namespace

// A new writer has to be called from here, or its context is never written.
void ContextInitializer::Initialize() {
  WriteCoreCompliance();
  WriteAttribution();
  WriteABTests();
  WriteAnalytics();
  WriteConsent();
  WriteCrashReporter();
  WriteAds();
}

}  // namespace duovex::app
