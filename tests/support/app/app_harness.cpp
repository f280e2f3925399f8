#include "tests/support/app/app_harness.h"

#include <stdexcept>

#include "persistence/player_prefs_adapter.h"
#include "support/text.h"

namespace duovex::test {

void AppHarness::Store(const std::function<void(contracts::IDataStoreAdapter&)>& write) {
  persistence::PlayerPrefsAdapter store;
  write(store);
  store.PersistData();
}

void AppHarness::SetGameConfig(const support::JsonValue::object_t& values) {
  const support::JsonValue test = {{"testKey", "local"},
                                   {"variantKey", "local"},
                                   {"testInstanceStatus", "ACCEPTED"},
                                   {"variantData", values}};
  Store([&](auto& store) { store.SetString("sttg/abservice/abconfig", test.dump()); });
}

void AppHarness::Start() {
  App().Start();
  WaitForServices();
}

void AppHarness::StartServices() {
  App().StartServices();
  WaitForServices();
}

void AppHarness::Restart() {
  EngineHarness::Restart();
  Start();
}

void AppHarness::KillAndRestart() {
  Kill();
  Launch();
  Start();
}

void AppHarness::WaitForServices() {
  if (!StepUntil([this] { return App().ServicesReady(); }, 60)) {
    throw std::runtime_error("The app did not start:\n" + support::Join(Log().Problems(), "\n"));
  }
  // The first-frame hooks, and the answers to start-up's requests to the empty hosts.
  Step(2);
}

}  // namespace duovex::test
