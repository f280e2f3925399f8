/*
 * Exercises the service registry with small probes that write each life-cycle step to a shared
 * list. A test adds probes to a batch and loads it; the registry starts dependencies before their
 * dependents, and the order of the notes shows what happened. Hooks on the probes let a test
 * throw, load or destroy from inside a step. The registry is a single shared object, so later
 * batches in a test build on what earlier ones left there.
 */
#include "framework/services/service_locator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/errors/kg_exception_helper.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

using test::ThrowsCode;
using testing::ElementsAre;
using Steps = std::vector<std::string>;

// Builds a type name per letter at compile time, "IA" for 'A'. The array is static because the
// string view only points into it, and its final zero marks where the view ends.
template <char Name>
struct IProbe : virtual IService {
  static constexpr char kLetters[] = {'I', Name, '\0'};
  static constexpr std::string_view kTypeName = kLetters;
};

// Notes its life cycle in `steps`, and depends on the services named by Needs.
template <char Name, char... Needs>
struct Probe : AbstractService, IProbe<Name> {
  explicit Probe(Steps& notes, std::unique_ptr<ISubContextDef> definition = nullptr)
      : AbstractService(std::string("Test.") + Name, std::move(definition)), steps(notes) {}

  void Awake() override { Note("awake"); }
  // Notes the step before running the hook, so a hook that throws still leaves its trace.
  void Start() override {
    Note("start");
    on_start();
  }
  void Destroy() override {
    Note("destroy");
    on_destroy();
  }
  // The explicit string matters: adding a char to a plain literal would move a pointer instead of
  // joining text.
  void Note(const char* step) { steps.push_back(Name + std::string(" ") + step); }

  Steps& steps;
  // Creates one dependency per letter, each tied to this probe. The letter itself is discarded by
  // the comma, so Probe<'A', 'B'> gets a single entry for IProbe<'B'>.
  std::tuple<ServiceDependency<IProbe<Needs>>...> needs{(static_cast<void>(Needs), this)...};
  std::function<void()> on_start = [] {};
  std::function<void()> on_destroy = [] {};
};

void Fail() { throw InvalidOperationException("broken"); }

class ServiceLocatorTest : public testing::Test {
 protected:
  // Returns the probe so that a test can set its hooks before loading or inspect its state
  // afterwards.
  template <char Name, char... Needs>
  auto& Add() {
    return batch.Emplace<IProbe<Name>, Probe<Name, Needs...>>(steps);
  }
  // Empties the batch before the registry starts work. A start hook can therefore add and load a
  // batch of its own, and a load that throws leaves nothing behind for the next one.
  bool Load() { return registry.LoadServices(std::exchange(batch, {})); }

  test::EngineHarness harness;
  ServiceLocator& registry = ServiceLocator::Instance();
  ServiceBatch batch;
  Steps steps;
};

TEST_F(ServiceLocatorTest, BootsDependenciesFirstAndOnlyOnce) {
  auto& a = Add<'A', 'B'>();
  auto& b = Add<'B'>();
  EXPECT_TRUE(Load());
  Add<'C', 'A'>();
  // The result is false here although C awakes and starts, and the registry still counts as
  // booted. A and B are not started again.
  EXPECT_FALSE(registry.LoadServices(std::exchange(batch, {}), [] { return false; }));

  EXPECT_THAT(steps, ElementsAre("B awake", "B start", "A awake", "A start", "C awake", "C start"));
  EXPECT_EQ(std::get<0>(a.needs).Get(), &b);
  EXPECT_EQ(&registry.GetService<IProbe<'B'>>(), &b);
  EXPECT_TRUE(registry.IsBooted());
}

TEST_F(ServiceLocatorTest, LeavesOutAFailedServiceAndRetriesItForADependent) {
  auto& a = Add<'A'>();
  a.on_start = Fail;
  Add<'B'>();
  // A failed start does not fail the batch: it is logged and B still comes up. The probe itself
  // stays at Starting, while the registry reports it as not started.
  EXPECT_TRUE(Load());
  EXPECT_TRUE(harness.Log().Contains("Unable to initialize service Test.A"));
  EXPECT_EQ(a.Status(), ServiceStatus::Starting);
  EXPECT_EQ(registry.GetServiceStatus(ServiceKey::Of<IProbe<'A'>>()), ServiceStatus::NotStarted);
  EXPECT_TRUE(registry.HasService<IProbe<'B'>>());

  steps.clear();
  Add<'C', 'A'>();
  Add<'D'>();
  // C needs A, so A is tried again and fails again. This time the failure leaves Load as an error,
  // and D, queued behind C, never awakes.
  EXPECT_THAT([&] { Load(); }, ThrowsCode(60400003));
  EXPECT_THAT(steps, ElementsAre("A awake", "A start"));
}

TEST_F(ServiceLocatorTest, ADependencyErrorEndsTheBatchButLeavesNoFalseCycle) {
  Add<'A', 'B'>();
  EXPECT_THAT([&] { Load(); }, ThrowsCode(60400004, "dependency to \"IB\""));
  EXPECT_FALSE(registry.IsBooted());

  Add<'B'>();
  Add<'C', 'A'>();
  // A from the failed batch is still known and can now find B. Had the first attempt left A marked
  // as being started, this would be reported as a cycle.
  Load();
  EXPECT_TRUE(registry.HasService<IProbe<'C'>>());

  // X asks for Y and Y asks for X, which is already under way, so the error names Y as the one
  // asking.
  Add<'X', 'Y'>();
  Add<'Y', 'X'>();
  EXPECT_THAT([&] { Load(); }, ThrowsCode(60400015, "between Test.Y and IX"));
}

TEST_F(ServiceLocatorTest, RefusesBadDeclarations) {
  struct Bare : IProbe<'C'> {
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}
  };
  // The probe implements IA but is offered under the key for IB.
  batch.Add(ServiceKey::Of<IProbe<'B'>>(), std::make_shared<Probe<'A'>>(steps));
  EXPECT_THAT([&] { Load(); }, ThrowsCode(60400016, "Invalid interface declared for Service"));
  batch.Emplace<IProbe<'C'>, Bare>();
  EXPECT_THAT([&] { Load(); }, ThrowsCode(60400016, "is not extending from AbstractService"));
  // C's key was already offered with Bare, so offering it again throws. D comes first in the batch
  // yet does not awake, so the clash is found before any service is started.
  Add<'D'>();
  Add<'C'>();
  EXPECT_THROW(Load(), ArgumentException);
  EXPECT_THAT(steps, testing::IsEmpty());
  EXPECT_THAT([&] { registry.GetService(ServiceKey()); },
              ThrowsCode(60400003,
                         "\"UNKNOWN\" but service key not found or service is not ready "
                         "yet. [source:undefined_source]"));
}

TEST_F(ServiceLocatorTest, AnInvalidSubContextKeepsTheServiceAsleep) {
  struct Invalid : ISubContextDef {
    // The reason is set here and handed out by Validate, so finding "no key" in the log proves
    // that Init ran first.
    void Init() override { reason = "no key"; }
    bool Validate(std::string& out) override { return out = reason, false; }
    std::string reason;
  };
  auto& a = batch.Emplace<IProbe<'A'>, Probe<'A'>>(steps, std::make_unique<Invalid>());
  Load();
  EXPECT_EQ(a.Status(), ServiceStatus::Awaking);
  EXPECT_THAT(steps, testing::IsEmpty());
  EXPECT_TRUE(harness.Log().Contains(
      "[60400006] Service SDK sub context cannot be validated. Details: no key [source:Test.A]"));
}

TEST_F(ServiceLocatorTest, QueuedCallbacksRunAtTheEndOfTheBatchThatStartsTheService) {
  const auto note = [&](std::string text) {
    // Copies the text into the callback, which may run long after this call has returned.
    return [this, text](auto&) { steps.push_back(text); };
  };
  // Throws when run, and must not keep the next callback for A from running.
  registry.GetServiceAsync<IProbe<'A'>>([](auto&) { Fail(); });
  registry.GetServiceAsync<IProbe<'A'>>([&](auto&) {
    registry.GetServiceAsync<IProbe<'A'>>(note("at once"));
    registry.GetServiceAsync<IProbe<'Z'>>(note("never"));
  });
  registry.GetServiceAsync<IProbe<'N'>>(note("nested"));
  // A is not yet available inside its own start. The nested batch runs N's callback when it ends,
  // but A's callbacks wait for the outer batch, after B has started.
  Add<'A'>().on_start = [&] {
    EXPECT_FALSE(registry.HasService<IProbe<'A'>>());
    Add<'N'>();
    Load();
  };
  Add<'B'>();
  Load();
  // An empty batch must not run used callbacks again, or "at once" would appear twice.
  Load();

  EXPECT_THAT(steps, ElementsAre("A awake", "A start", "N awake", "N start", "nested", "B awake",
                                 "B start", "at once"));
  EXPECT_EQ(harness.Log().Count("Executing a callback for non-loaded yet services"), 1);
}

TEST_F(ServiceLocatorTest, DestroysInBootOrderEvenWhenOneThrowsOrComesBack) {
  // B has already been destroyed when this runs but can still be found. The inner Destroy repeats
  // no step.
  Add<'A', 'B'>().on_destroy = [&] {
    EXPECT_TRUE(registry.HasService<IProbe<'B'>>());
    registry.Destroy();
  };
  Add<'B'>().on_destroy = Fail;
  Add<'C'>();
  Load();
  steps.clear();
  registry.Destroy();

  // Services are destroyed in the order they booted, so B goes before A, which depends on it. B's
  // exception is logged once and stops nothing.
  EXPECT_THAT(steps, ElementsAre("B destroy", "A destroy", "C destroy"));
  EXPECT_EQ(harness.Log().Problems().size(), 1u);
  EXPECT_FALSE(registry.HasService<IProbe<'C'>>());
  Add<'C'>();
  // After Destroy, loading a new batch does not bring the registry back to booted.
  Load();
  EXPECT_FALSE(registry.IsBooted());
}

}  // namespace
}  // namespace duovex::framework
