#pragma once

#include <functional>
#include <memory>

#include "app/application.h"
#include "contracts/persistence/data_store.h"
#include "tests/support/engine_harness.h"

namespace duovex::test {

// The whole app, headless. It does not start until told to, so a test can prepare first:
//
//   AppHarness app;
//   app.Store([](auto& store) { store.SetLong("highscore", 120); });
//   app.SetGameConfig({{"TrashCan", 1}});
//   auto& analytics = app.Replace<contracts::IAnalyticsService, FakeAnalyticsService>();
//   app.Start();
class AppHarness : public EngineHarness {
 public:
  using EngineHarness::EngineHarness;

  app::Application& App() { return app::Application::Instance(); }

  // Writes into the key-value store of an app that has not started.
  void Store(const std::function<void(contracts::IDataStoreAdapter&)>& write);

  // Overrides the game configuration, by storing an accepted A/B test with this variant data.
  void SetGameConfig(const support::JsonValue::object_t& values);

  // Has a new Fake registered in place of the real service, for the next start only.
  template <class Key, class Fake, class... Args>
  Fake& Replace(Args&&... args) {
    const auto fake = std::make_shared<Fake>(std::forward<Args>(args)...);
    App().GetWiring().Replace<Key>([fake] { return fake; });
    return *fake;
  }

  // Starts the app as a player who has agreed to everything before, and steps until the first
  // screen is up. Throws when it does not get that far.
  void Start();
  // The same without the game and its screens.
  void StartServices();

  // Starts the app with no consent put in for the player, and steps until it is up or a consent
  // dialog is waiting for an answer.
  void StartUnasked();

  // Quits properly, and starts again on the same data.
  void Restart();
  void KillAndRestart();

  // Stores what an earlier run would have left: the player's answers to every consent question.
  // Start does this itself; a test that steps the start on its own calls it before App().Start().
  void GiveConsent();

 private:
  void WaitForServices();
};

}  // namespace duovex::test
