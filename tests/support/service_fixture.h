#pragma once

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/singleton.h"
#include "framework/app/kg_app.h"
#include "framework/infra/android_runtime.h"
#include "framework/services/service_locator.h"
#include "platform/android/desktop_android_runtime.h"
#include "tests/support/engine_harness.h"
#include "tests/support/fakes/fake_persistency_service.h"

namespace duovex::test {

// For testing a service: a headless engine, the desktop's phone runtime, the core contexts (app id
// "Zudodez") and a registry that holds an in-memory store.
//
//   TEST_F(StarTest, SurvivesARestart) {
//     Boot<contracts::IStar, StarProvider>().AddStar(3);
//     Restart();
//     EXPECT_EQ((Boot<contracts::IStar, StarProvider>().GetStarCount()), 3);
//   }
class ServiceFixture : public ::testing::Test {
  std::shared_ptr<FakePersistencyService> store_ = std::make_shared<FakePersistencyService>();

 protected:
  explicit ServiceFixture(HarnessOptions options = {}) : harness(std::move(options)) { Prepare(); }

  void TearDown() override {
    if (engine::HasEngine()) Registry().Destroy();
  }

  static framework::ServiceLocator& Registry() { return framework::ServiceLocator::Instance(); }

  // Makes a Service and boots it under Key, in a batch of its own.
  template <class Key, class Service = Key, class... Args>
  Service& Boot(Args&&... args) {
    framework::ServiceBatch batch;
    Service& service = batch.Emplace<Key, Service>(std::forward<Args>(args)...);
    Registry().LoadServices(std::move(batch));
    return service;
  }

  // Destroys the services as a quit does. They can still be looked at afterwards.
  void Quit() { Registry().Destroy(); }

  // Both start a new engine on the same data folder, with only the store registered. After a kill
  // it holds just what had been flushed. References to the earlier services are void.
  void Restart() {
    Quit();
    Relaunch(&EngineHarness::Close);
  }
  void KillAndRestart() { Relaunch(&EngineHarness::Kill); }

  EngineHarness harness;
  // The same object across restarts.
  FakePersistencyService& store = *store_;

 private:
  void Prepare() {
    framework::AndroidRuntime::Set(std::make_shared<platform::DesktopAndroidRuntime>());
    framework::CoreAppContextInitializer::Run({.kg_app_id = "Zudodez"});
    framework::ServiceBatch batch;
    batch.Add<contracts::IPersistencyService>(store_);
    Registry().LoadServices(std::move(batch));
  }

  void Relaunch(void (EngineHarness::*end)()) {
    (harness.*end)();
    store.values = store.flushed;
    harness.Launch();
    Prepare();
  }
};

}  // namespace duovex::test
