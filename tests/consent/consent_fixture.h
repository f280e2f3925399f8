#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "consent/compliance_service.h"
#include "consent/delayed_call.h"
#include "consent/ui/compliance_canvas.h"
#include "contracts/consent/consent_contexts.h"
#include "contracts/online/iinstruments_service.h"
#include "engine/core/runtime.h"
#include "engine/core/settings.h"
#include "framework/context/context.h"
#include "tests/consent/dialog_helpers.h"
#include "tests/support/consent_server.h"
#include "tests/support/fakes/fake_analytics_service.h"
#include "tests/support/fakes/fake_core_compliance_service.h"
#include "tests/support/fakes/fake_user_service.h"
#include "tests/support/service_fixture.h"

namespace duovex::consent {

// Where the two location services place the player. Without a country both fail.
struct Whereabouts {
  std::optional<std::string> country = "US";
  std::string region = "TX";
};

class FakeLocationApi : public contracts::IVarnoxApiAdapter {
 public:
  explicit FakeLocationApi(const Whereabouts& place) : place_(place) {}

  void Get(const contracts::GetLocationRequest&, SuccessHandler found,
           ErrorHandler failed) override {
    contracts::GetLocationResponse reply;
    reply.country_code = place_.country.value_or("");
    engine::Runtime::Post([=, this] { place_.country ? found(reply, "") : failed({}, ""); });
  }
  void GetWithSortTimeout(const contracts::GetLocationRequest&, SuccessHandler,
                          ErrorHandler) override {}

 private:
  const Whereabouts& place_;
};

class FakeInstruments : public framework::AbstractService, public contracts::IInstrumentsService {
 public:
  explicit FakeInstruments(const Whereabouts& place)
      : AbstractService("Test.Instruments"), place_(place) {}

  void GetPublicIpAndLocation(LocationCallback found, ErrorCallback failed) override {
    engine::Runtime::Post(
        [=, this] { place_.country ? found("ip", *place_.country, place_.region) : failed(); });
  }
  void GetPublicIp(IpCallback, ErrorCallback) override {}
  void GetServerTimestamp(TimestampCallback, ErrorCallback) override {}

 private:
  const Whereabouts& place_;
};

// The consent service with its real dialogs and client, among fakes of its neighbours.
class ConsentFixture : public test::ServiceFixture {
 protected:
  // Starts a new run on what the store holds.
  void Begin(const std::string& locale) {
    using contracts::ComplianceContext;
    harness.Options().locale = locale;
    Restart();
    server.http.ClearRequests();
    if (has_canvas) RegisterComplianceTemplates();
    auto& context = framework::Context::GetInstance();
    context.CreateContext(ComplianceContext::kName);
    context.PutData(ComplianceContext::kName, ComplianceContext::kHashSecretCode, server.kSecret);
    for (const char* flag : context_flags) context.PutData(ComplianceContext::kName, flag, true);

    Boot<contracts::IUserService, test::FakeUserService>();
    Boot<contracts::IInstrumentsService, FakeInstruments>(place);
    analytics = &Boot<contracts::IAnalyticsService, test::FakeAnalyticsService>();
    core = &Boot<contracts::IZelvoCoreComplianceService, test::FakeCoreComplianceService>();
    BootConsent();
  }

  // Lets the new run get as far as it can by itself.
  void Launch(const std::string& locale = "en_US") {
    Begin(locale);
    Settle();
  }

  // A run of a player who has answered every boot question with yes.
  void LaunchAnswered(const std::string& locale = "en_US") {
    Launch(locale);
    while (Shown() != DialogType::None) Tap("AcceptButton");
    server.http.ClearRequests();
    analytics->events.clear();
  }

  void SetOnline(bool online) {
    const char* mode = online ? "online" : "offline";
    harness.Options().settings["device.network"] = mode;
    engine::Settings::Current().Set("device.network", mode);
  }

  // Replies lead to further requests, some of them a frame later.
  void Settle() {
    for (int round = 0; round < 3; ++round) {
      harness.Step(2);
      harness.SettleNetwork();
    }
  }
  void Tap(std::string_view path) {
    harness.Tap(path);
    Settle();
  }
  void Follow(const std::string& link) {
    TapLink(harness, link);
    Settle();
  }
  void OpenSettings() {
    service->ShowPrivacyPolicySettings();
    harness.Step(2);
  }

  // The funnel events since the last call, each as its values joined by blanks.
  std::vector<std::string> TakeFunnel() {
    std::vector<std::string> lines;
    for (const auto& event : std::exchange(analytics->events, {})) {
      std::vector<std::string> values;
      for (const auto& [key, value] : event.data) {
        if (key != "sdk_version") values.push_back(*value);
      }
      lines.push_back(support::Join(values, " "));
    }
    return lines;
  }

  test::ConsentServer server;
  Whereabouts place;
  bool has_canvas = true;
  std::vector<const char*> context_flags;

  ComplianceService* service = nullptr;
  test::FakeAnalyticsService* analytics = nullptr;
  test::FakeCoreComplianceService* core = nullptr;
  // The service's events in this run, such as "boot Accept".
  std::vector<std::string> events;
  int wipes = 0;
  // What the device's wipe says of itself.
  bool wipe_holds = true;

  // Whether the device notes that a deletion is owed.
  bool Owed() const {
    return std::filesystem::exists(harness.DataFolder() / DeletionMark::kFileName);
  }
  // Keeps the note of a deletion from being written, or lets it be again.
  void BlockTheNote(bool blocked) {
    const auto at = harness.DataFolder() / DeletionMark::kFileName;
    std::filesystem::remove_all(at);
    if (blocked) std::filesystem::create_directories(at / "in the way");
  }

 private:
  void BootConsent() {
    framework::ServiceBatch batch;
    service = &batch.Emplace<contracts::IComplianceService, ComplianceService>(
        ComplianceSettings{server.http.Url(), "https://x.test/terms", "https://x.test/privacy",
                           "https://x.test/maker", "https://x.test/ads", "https://x.test/support"},
        std::make_unique<FakeLocationApi>(place),
        std::make_shared<PlayerDeletion>(server.http.Url(), test::ConsentServer::kSecret,
                                         contracts::DeviceWipe{.forget = [this](auto) {
                                           ++wipes;
                                           return std::function<bool()>(
                                               [held = wipe_holds] { return held; });
                                         }}));
    events.clear();
    const auto record = [this](const char* name) {
      return [=, this](const contracts::ComplianceEventArgs& args) {
        events.push_back(support::Format("{0} {1}", name, args.consent_status));
      };
    };
    service->OnBootChecksCompleted().connect(record("boot"));
    service->OnGDPRConsentChanged().connect(record("gdpr"));
    service->OnCCPAConsentChanged().connect(record("ccpa"));
    service->OnAgeGateVerified().connect([this](const auto&) { events.push_back("age"); });
    Registry().LoadServices(std::move(batch));
  }
};

}  // namespace duovex::consent
