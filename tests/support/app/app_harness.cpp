/*
 * Brings the whole app up on a prepared data store, either as a player who has consented or as one
 * still to be asked. Consent is filled in just before the app starts and only where a key is
 * missing, so a test's own values win. Frames are then stepped until the services are ready, and a
 * start that stalls throws with the logged problems.
 */
#include "tests/support/app/app_harness.h"

#include <stdexcept>

#include "consent/consent_store.h"
#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/eea.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene.h"
#include "persistence/player_prefs_adapter.h"
#include "support/text.h"

namespace duovex::test {

void AppHarness::Store(const std::function<void(contracts::IDataStoreAdapter&)>& write) {
  persistence::PlayerPrefsAdapter store;
  write(store);
  store.PersistData();
}

void AppHarness::SetGameConfig(const support::JsonValue::object_t& values) {
  // The variant data goes in as an object, so {{"TrashCan", 1}} is stored as "variantData":
  // {"TrashCan": 1}.
  const support::JsonValue test = {{"testKey", "local"},
                                   {"variantKey", "local"},
                                   {"testInstanceStatus", "ACCEPTED"},
                                   {"variantData", values}};
  Store([&](auto& store) { store.SetString("sttg/abservice/abconfig", test.dump()); });
}

void AppHarness::Start() {
  GiveConsent();
  App().Start();
  WaitForServices();
}

void AppHarness::StartServices() {
  GiveConsent();
  App().StartServices();
  WaitForServices();
}

void AppHarness::StartUnasked() {
  App().Start();
  // The result is ignored, so unlike WaitForServices this does not throw at the limit of 60; the
  // test has to check what came up.
  StepUntil(
      [this] {
        const auto* dialogs = engine::Scene::FindComponent<consent::ComplianceDialogController>();
        return App().ServicesReady() || (dialogs && dialogs->CurrentDialog());
      },
      60);
  Step(2);
}

void AppHarness::Restart() {
  // Qualified, as a plain Restart() would call this method again without end.
  EngineHarness::Restart();
  Start();
}

void AppHarness::KillAndRestart() {
  Kill();
  Launch();
  Start();
}

// What an earlier run would have left. Whatever the test has stored itself stays.
void AppHarness::GiveConsent() {
  Store([this](contracts::IDataStoreAdapter& store) {
    const auto preset = [&](const auto& key, const contracts::StoredValue& value) {
      if (!store.HasKey(key.name)) store.Set(key.name, value);
    };
    preset(consent::key::kTermsStatus, true);
    preset(consent::key::kOriginalLocale, Options().locale);
    preset(consent::key::kAgeIsSubject, false);
    // Leaves only the lambda: outside the EEA the GDPR keys stay unset, and Store still persists
    // the answers above.
    if (!consent::IsEEAUser(Options().locale)) return;
    preset(consent::key::kGdprStatus, static_cast<int>(contracts::ConsentStatus::Accept));
    preset(consent::key::kGdprShowedOnce, true);
    preset(consent::key::kNetworkListAppVersion, engine::Runtime::Version());
  });
}

void AppHarness::WaitForServices() {
  if (!StepUntil([this] { return App().ServicesReady(); }, 60)) {
    throw std::runtime_error("The app did not start:\n" + support::Join(Log().Problems(), "\n"));
  }
  // The first-frame hooks, and the answers to start-up's requests to the empty hosts.
  Step(2);
}

}  // namespace duovex::test
