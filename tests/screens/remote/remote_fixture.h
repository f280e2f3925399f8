/*
 * Runs the app against a loopback server that plays the host of its remote configuration. A test
 * serves values, starts or restarts the app, and gets control back once the network and the slides
 * have settled.
 */
#pragma once

#include <gtest/gtest.h>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "support/json.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/loopback_server.h"

namespace duovex::test {

// The app, with its remote configuration served from loopback.
class RemoteFixture : public testing::Test {
 protected:
  using Values = support::JsonValue::object_t;

  void Serve(const Values& values) { server_.On("/", Reply{.body = support::DumpJson(values)}); }

  void StartWith(const Values& values) {
    Serve(values);
    app_.Start();
    Settle();
  }

  void RestartWith(const Values& values) {
    Serve(values);
    app_.Restart();
    Settle();
  }

  void RestartOffline() {
    // Only the configuration's host is changed. server_ keeps answering, and nothing here sets the
    // address back.
    app_.Options().settings["hosts.content"] = LoopbackServer::RefusingUrl();
    app_.Restart();
    Settle();
  }

  void Settle() {
    app_.SettleNetwork();
    app_.Wait(0.6);
  }

  static contracts::IPersistencyService& Store() { return contracts::GameServices::GetDB(); }

  // Declared before app_, whose options need its address, and so destroyed after it.
  LoopbackServer server_;
  AppHarness app_{{.settings = {{"hosts.content", server_.Url()}}}};
};

}  // namespace duovex::test
