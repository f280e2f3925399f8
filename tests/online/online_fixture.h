/*
 * Gives the online tests their settings, a recording server and two fake services on construction,
 * and NextRun sets them up again to play a later start of the program. Tests register replies on
 * the server, boot the services under test, then read back requests and events.
 */
#pragma once

#include <string>

#include "engine/core/settings.h"
#include "framework/infra/application_info.h"
#include "tests/support/fakes/fake_analytics_service.h"
#include "tests/support/fakes/fake_user_service.h"
#include "tests/support/loopback_server.h"
#include "tests/support/service_fixture.h"

namespace duovex::online {

// Points every host at one loopback server, and registers a user "U" and analytics.
class OnlineFixture : public test::ServiceFixture {
 protected:
  OnlineFixture() { Connect(); }

  void NextRun() {
    // Connect comes second so that the fakes are booted after the restart. It renews user and
    // analytics, so read these pointers again afterwards.
    Restart();
    Connect();
  }

  static void Set(const std::string& key, const std::string& value) {
    engine::Settings::Current().Set(key, value);
  }

  static void SetEnvironment(framework::Environment environment) {
    struct Info : framework::DefaultApplicationInfo {
      framework::Environment Environment() const override { return value; }
      framework::Environment value{};
    };
    auto info = std::make_unique<Info>();
    info->value = environment;
    framework::ApplicationInfo::SetPlatformApplicationInfo(std::move(info));
  }

  support::JsonValue LastBody(const std::string& path) const {
    // With no request this gives an empty value, so a comparison fails instead of reading from an
    // empty list. A recorded body must be JSON.
    const auto requests = server.Requests(path);
    return requests.empty() ? support::JsonValue() : *support::ParseJson(requests.back().body);
  }

  test::LoopbackServer server;
  test::FakeUserService* user = nullptr;
  test::FakeAnalyticsService* analytics = nullptr;

 private:
  void Connect() {
    for (const std::string host : {"abTest", "crm", "instruments", "parentApi", "risk", "time"})
      Set("hosts." + host, server.Url());
    server.ClearRequests();
    user = &Boot<contracts::IUserService, test::FakeUserService>();
    user->user_id = "U";
    analytics = &Boot<contracts::IAnalyticsService, test::FakeAnalyticsService>();
  }
};

}  // namespace duovex::online
