/*
 * Runs the core compliance service against a scripted tracking prompt and scripted device ids, and
 * checks how it starts, which ids it hands out and how it leads the player through onboarding to
 * the prompt. The fixture writes screen disposals, status changes and analytics events into one
 * log, so a test can check their order across these sources. The log is not cleared by Launch, and
 * tests that need a fresh one clear it themselves. The last test follows the tracking status on
 * into the engine's analytics switches.
 */
#include <gmock/gmock.h>

#include "consent/core/engine_compliance_listener_service.h"
#include "consent/core/onboarding_view_controllers.h"
#include "consent/core/zelvo_core_compliance_service.h"
#include "contracts/consent/consent_contexts.h"
#include "contracts/consent/izelvo_personal_data_access_service.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "framework/context/context.h"
#include "platform/app_tracking/empty_app_tracking_transparency_script.h"
#include "platform/device_ids/desktop_device_ids.h"
#include "support/text.h"
#include "tests/support/service_fixture.h"

namespace duovex::consent {
namespace {

using Answer = contracts::ZelvoAppleTrackingOnboardingStatus;
using Keys = contracts::CoreComplianceContext;
using Log = std::vector<std::string>;
using Tracking = contracts::AppTrackingAuthorizationStatus;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays both id sources at once, which is why the fixture passes the same object twice. The flags
// can be changed during a run, and the next read sees them.
struct ScriptedIds : platform::IDeviceIds, platform::IAppSetIdPlugin {
  template <class T>
  T Unless(T value) const {
    if (broken) throw std::runtime_error("The bridge is down.");
    return value;
  }
  std::optional<std::string> GetAndroidID() override { return Unless("device"); }
  platform::AdvertisingIdInfo GetAdvertisingIdInfo() override { return {Unless("ad"), limited}; }
  std::optional<std::string> GetSecureAndroidId() override { return Unless("secure"); }
  void PreLoad() override {}
  bool IsLoaded() override { return Unless(loaded); }
  // Does not go through Unless, so a broken bridge shows up in IsLoaded and in the reads of the
  // device ids.
  bool IsFailed() override { return failed; }
  Scope GetScope() override { return Scope::Developer; }
  std::optional<std::string> GetId() override {
    return loaded ? std::optional<std::string>("set") : std::nullopt;
  }

  bool loaded = true;
  bool failed = false;
  bool limited = false;
  bool broken = false;
};

// A system with a tracking prompt.
struct Prompt {
  Tracking status = Tracking::NotDetermined;
  // Holds the service's callback until the test answers it. Empty means that the system prompt was
  // never requested.
  std::function<void(Tracking)> waiting;
  int settings_opened = 0;
};

struct PromptScript : platform::EmptyAppTrackingTransparencyScript {
  // Keeps a reference, so the state of the prompt belongs to the fixture and outlasts a restart of
  // the service.
  explicit PromptScript(Prompt& system) : prompt(system) {}
  bool IsSupported() const override { return true; }
  Tracking TrackingAuthorizationStatus() const override { return prompt.status; }
  void RequestTrackingAuthorization(ResponseCallback answer) override { prompt.waiting = answer; }
  void OpenTrackingPreferences() override { ++prompt.settings_opened; }
  Prompt& prompt;
};

// Showing it does nothing visible; the test plays the player by emitting OnComplete. Its reason
// "test" turns up in the pre_att_popup events.
struct Screen : ZelvoAbstractAppleTrackingOnboardingViewController {
  struct Reason : LaunchReason {
    std::string ToAnalyticsEventType() const override { return "test"; }
  };
  explicit Screen(Log& out)
      : ZelvoAbstractAppleTrackingOnboardingViewController(std::make_unique<Reason>()), log(out) {}
  void ShowScreen(contracts::IZelvoCoreComplianceService&) override {
    if (broken) throw std::runtime_error("No such screen.");
  }
  void Dispose(bool requested, Tracking status) override {
    log.push_back(support::Format("dispose {0} {1}", requested, status));
  }
  Log& log;
  bool broken = false;
};

class CoreCompliance : public test::ServiceFixture {
 protected:
  // Without a prompt the script factory stays empty, as on a system that has no tracking prompt.
  void Launch(bool with_prompt = false, const framework::EventPayload& context = {}) {
    Restart();
    framework::Context::GetInstance().CreateContext(Keys::kName);
    for (const auto& [key, value] : context) {
      framework::Context::GetInstance().PutData(Keys::kName, key, value);
    }
    platform::AppTrackingScriptFactory script;
    if (with_prompt) script = [this](engine::Object & o) -> auto& {
        return o.Add<PromptScript>(prompt);
      };
    core =
        &Boot<contracts::IZelvoCoreComplianceService, ZelvoCoreComplianceService>(ids, ids, script);

    ready = 0;
    // Connected before the first frame is stepped, so ready also counts a start that completes
    // within it.
    core->OnServiceInitialized().connect([this] { ++ready; });
    core->OnAppleAppTrackingTransparencyConsentChanged().connect(
        [this](Tracking status) { log.push_back(support::Format("changed {0}", status)); });
    // An event becomes one line with its payload values in payload order, without the keys.
    framework::EventDispatcher::Connect("analytics_event_track", [this](auto&, auto& payload) {
      Log values;
      for (const auto& [key, value] : payload) values.push_back(value.template As<std::string>());
      log.push_back(support::Join(values, " "));
    });
    harness.Step();
  }
  // The status changes while the app is in the background, as when the player visits the system
  // settings. The service finds out on the return.
  void LeaveAndReturnWith(Tracking status) {
    harness.Minimize();
    prompt.status = status;
    harness.Restore();
  }
  contracts::DataAccessLinks Links() { return core->PersonalDataAccessService()->DataLinks(); }

  std::shared_ptr<ScriptedIds> ids = std::make_shared<ScriptedIds>();
  Prompt prompt;
  Log log;
  std::shared_ptr<Screen> screen = std::make_shared<Screen>(log);
  ZelvoCoreComplianceService* core = nullptr;
  int ready = 0;
};

TEST_F(CoreCompliance, AllowsEverythingWhereThereIsNoPromptOrItIsSwitchedOff) {
  // Denied must not show through: in both rounds the service reports NotDetermined and allows
  // access. The second round has a prompt, but the context switches it off.
  prompt.status = Tracking::Denied;
  for (const bool switched_off : {false, true}) {
    Launch(switched_off, {{Keys::kDisableAppleAtt, switched_off}});
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(core->IsAppleAppTrackingSupportedOnCurrentDevice());
    EXPECT_TRUE(core->IsAnalyticsMMPSDKLoadAuthorized());
    EXPECT_TRUE(core->IsIDFAAccessAuthorized());
    EXPECT_EQ(core->AppleAppTrackingTransparencyUserConsentStatus(), Tracking::NotDetermined);
    core->ShowAppleAppTrackingTransparencyPopup(screen);
    // A null screen is acceptable here, because without a usable prompt the request ends before
    // any screen is needed.
    core->RequestUserConsentForAppleAppTrackingTransparency(nullptr);
    core->OpenAppleAppTrackingTransparencyPreferencesInSettings();
    EXPECT_THAT(log, IsEmpty());
  }
}

TEST_F(CoreCompliance, NeverStartsWithoutItsContext) {
  // Boots the service directly, since Launch would create the context that has to be absent.
  auto& service =
      Boot<contracts::IZelvoCoreComplianceService, ZelvoCoreComplianceService>(ids, ids);
  EXPECT_FALSE(service.Initialized());
  EXPECT_FALSE(service.PersonalDataAccessService());
  EXPECT_TRUE(harness.Log().Contains("ZelvoCoreCompliance will not be initialized."));
}

TEST_F(CoreCompliance, IsReadyOnceTheAppSetIdHasLoadedFailedOrThrown) {
  // The pointer to member selects which flag ends the waiting: loaded, failed, or an exception
  // from IsLoaded.
  for (bool ScriptedIds::*outcome :
       {&ScriptedIds::loaded, &ScriptedIds::failed, &ScriptedIds::broken}) {
    *ids = {};
    ids->loaded = false;
    Launch();
    harness.Wait(0.5);
    EXPECT_EQ(ready, 0);
    (*ids).*outcome = true;
    // 0.2 seconds are enough, so the service keeps checking the state while it waits. A failure or
    // an exception also makes it ready, with an empty vendor id.
    harness.Wait(0.2);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Links().PlatformVendorId(), ids->loaded ? "set" : "");
  }
}

TEST_F(CoreCompliance, ReadsEachIdAfreshAndTurnsFailuresIntoValues) {
  ids->loaded = false;
  // With the app set id not in use for the vendor id, the start does not wait for it, although
  // loaded is false. The vendor id then comes from the secure id.
  Launch(false, {{Keys::kUseAppSetIdForVendorId, false}});
  EXPECT_EQ(ready, 1);
  // Asks again on each call without a relaunch, so a value kept from an earlier read would show
  // up.
  const auto all = [&] {
    return std::vector{Links().DeviceId(), Links().PlatformAdvertisingId(),
                       Links().PlatformVendorId()};
  };
  EXPECT_THAT(all(), ElementsAre("device", "ad", "secure"));
  ids->limited = true;
  EXPECT_THAT(all(), ElementsAre("device", "", "secure"));
  // Now the reads throw. The device and vendor ids become nullopt, while the advertising id
  // becomes an empty string, as it does under limited tracking.
  ids->broken = true;
  EXPECT_THAT(all(), ElementsAre(std::nullopt, "", std::nullopt));
}

TEST_F(CoreCompliance, TheDesktopsIdsLastBetweenRuns) {
  const auto read = [&] {
    // A new object on the same folder stands for a new run, so equal ids must have come from the
    // disk.
    platform::DesktopDeviceIds desktop(harness.DataFolder());
    desktop.PreLoad();
    return std::vector{desktop.GetAndroidID().value(), desktop.GetAdvertisingIdInfo().id.value(),
                       desktop.GetId().value()};
  };
  const auto first = read();
  EXPECT_EQ(read(), first);
  EXPECT_NE(first[1], first[2]);
}

TEST_F(CoreCompliance, OnboardsAtAppStartAndThenPrompts) {
  Launch(true);
  core->ShowAppleAppTrackingTransparencyPopup(screen);
  // A second onboarding is refused with an exception while the first is still open.
  EXPECT_THROW(core->RequestUserConsentForAppleAppTrackingTransparency(screen),
               framework::KGException);
  // Returning with the status unchanged leaves the open onboarding alone and logs nothing.
  LeaveAndReturnWith(Tracking::NotDetermined);
  screen->OnComplete().emit({Answer::Ok});
  // The assignment sets the system's status before the callback runs, so the answer and a fresh
  // read agree. The result event then names the new status first and the former one second.
  prompt.waiting(prompt.status = Tracking::Authorized);
  // Authorized is already known, so this return is silent; the next one brings "changed Denied".
  LeaveAndReturnWith(Tracking::Authorized);
  LeaveAndReturnWith(Tracking::Denied);
  EXPECT_THAT(
      log, ElementsAre("pre_att_popup test show", "pre_att_popup test allow",
                       "att_funnel att_popup_show shown notdetermined app_start",
                       "dispose True Authorized", "changed Authorized",
                       "att_funnel att_popup_result authorized notdetermined", "changed Denied"));

  // "Before" means an earlier run: the onboarding just shown does not count until the next launch.
  EXPECT_FALSE(core->IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore());
  Launch(true);
  EXPECT_TRUE(core->IsAppleAppTrackingTransparencyOnBoardingDisplayedOnAppStartBefore());
}

TEST_F(CoreCompliance, AnOnboardingThatLeadsToTheSettingsEndsOnTheReturn) {
  prompt.status = Tracking::Denied;
  Launch(true);
  core->RequestUserConsentForAppleAppTrackingTransparency(screen);
  // The system has already been refused, so agreeing opens the settings instead of the prompt. The
  // onboarding stays open until the player comes back, and its disposal says False because no
  // prompt was requested.
  screen->OnComplete().emit({Answer::Ok});
  EXPECT_EQ(prompt.settings_opened, 1);
  log.clear();
  LeaveAndReturnWith(Tracking::Authorized);
  // Nothing is left to ask once authorized, so the screen is disposed of at once, without a show
  // event.
  core->RequestUserConsentForAppleAppTrackingTransparency(screen);
  EXPECT_THAT(log, ElementsAre("dispose False Authorized", "changed Authorized",
                               "dispose False Authorized"));
}

TEST_F(CoreCompliance, AScreenThatFailsToShowDoesNotBlockTheNext) {
  Launch(true);
  screen->broken = true;
  // The exception from ShowScreen stays inside the service, and the failed screen must not count
  // as open, or the next call would be refused.
  core->ShowAppleAppTrackingTransparencyPopup(screen);
  log.clear();

  // Stops game time to show that the mock screen's answer does not depend on it. The answer
  // arrives between frame 290 and frame 310.
  engine::Time::SetTimeScale(0);
  core->ShowAppleAppTrackingTransparencyPopup(
      std::make_shared<ZelvoMockAppleTrackingOnboardingViewController>(Answer::Cancel));
  harness.Step(290);
  EXPECT_THAT(log, IsEmpty());
  harness.Step(20);
  // Cancelling still reports a status, though it is the same as before, and the system prompt is
  // not requested.
  EXPECT_THAT(log, ElementsAre("changed NotDetermined"));
  EXPECT_FALSE(prompt.waiting);
}

TEST_F(CoreCompliance, TheEnginesAnalyticsFollowsTheStatus) {
  using Switches = platform::DesktopEngineAnalytics::Switches;
  const Switches off{.enabled = false, .device_stats = false, .performance_reporting = false};
  // Undecided leaves the switches at their defaults with analytics running, Restricted adds the
  // limit on user tracking, and Denied turns everything off.
  const std::pair<Tracking, Switches> cases[] = {
      {Tracking::NotDetermined, {.running = true}},
      {Tracking::Restricted, {.running = true, .limit_user_tracking = true}},
      {Tracking::Denied, off}};
  for (const auto& [status, expected] : cases) {
    prompt.status = status;
    Launch(true);
    const auto analytics = std::make_shared<platform::DesktopEngineAnalytics>();
    Boot<EngineComplianceListenerService>(analytics);
    EXPECT_EQ(analytics->State(), expected) << support::EnumName(status);

    // The event says Authorized while the system says Denied. Analytics must stay off, so the
    // listener has to go by the current status and not by the event's argument.
    prompt.status = Tracking::Denied;
    core->OnAppleAppTrackingTransparencyConsentChanged().emit(Tracking::Authorized);
    EXPECT_FALSE(analytics->State().enabled);
  }
}

}  // namespace
}  // namespace duovex::consent
