/*
 * Keeps analytics calls in public lists that a test reads back. Events and revenue are stored in
 * the order they arrive, context additions are kept under their keys, and implementation events
 * are passed straight on to the signal's listeners. These records stay apart: the additions are
 * not merged into tracked events, and a published implementation event does not appear among them.
 */
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/analytics/implementation_events.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// An analytics service that only remembers what it was told.
class FakeAnalyticsService : public framework::AbstractService,
                             public contracts::IAnalyticsService {
 public:
  struct Tracked {
    std::string name;
    contracts::EventData data;

    // "<missing>" for a key that the event lacks, "<null>" for a null value.
    std::string operator[](std::string_view key) const {
      const auto* value = data.Find(key);
      // Two levels of absence meet here: Find gives a null pointer when the key is not there,
      // while a key that is there may hold an empty optional.
      return value ? value->value_or("<null>") : "<missing>";
    }
  };

  FakeAnalyticsService() : AbstractService("Test.FakeAnalyticsService") {}

  // Names come in tracking order with repeats kept, so a test can compare a whole sequence:
  // tracking a, b, a gives a, b, a.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Tracked& event : events) names.push_back(event.name);
    return names;
  }

  // Returns copies, so the result stays valid when later events make the list grow. It is empty if
  // no event has that name.
  std::vector<Tracked> Named(std::string_view name) const {
    std::vector<Tracked> found;
    for (const Tracked& event : events) {
      if (event.name == name) found.push_back(event);
    }
    return found;
  }

  void TrackEvent(const std::string& name, const contracts::EventData& data = {}) override {
    events.push_back({name, data});
  }
  // Only the amount is kept; the event data is dropped.
  void TrackRevenue(int amount, const contracts::EventData& = {}) override {
    revenue.push_back(amount);
  }
  void AddConfigFromContext(const std::string& key, contracts::PayloadFunction data) override {
    // The function is stored and not called here, so a test can look it up and evaluate it when it
    // chooses.
    additions.Set(key, std::move(data));
  }
  void RemoveConfigFromContext(const std::string& key) override { additions.Remove(key); }
  void DestroyAnalyticsData() override { ++times_data_destroyed; }
  contracts::IAnalyticsAdapter* GetImplementationById(const std::string& id) const override {
    const auto* adapter = adapters.Find(id);
    // Find returns a pointer to the stored pointer, hence the dereference. An unknown id gives
    // null.
    return adapter ? *adapter : nullptr;
  }
  void PublishEvent(const contracts::AnalyticsImplementationEvent& event) override {
    published_.emit(event);
  }
  support::Signal<const contracts::AnalyticsImplementationEvent&>& ImplementationEventDelegate()
      override {
    return published_;
  }

  // The three session hooks drop their callbacks and return no connections, so code that waits for
  // a session change hears nothing from this fake.
  support::Connections OnSessionEnding(std::function<void()>) override { return {}; }
  support::Connections OnSessionEnded(std::function<void()>) override { return {}; }
  support::Connections OnSessionCreated(std::function<void()>) override { return {}; }
  framework::Environment Environment() const override { return {}; }
  bool IsReady() const override { return true; }
  std::any CreateServerRevenueEvent(const std::string&, int,
                                    const contracts::EventData& = {}) override {
    return {};
  }
  std::optional<contracts::ObjectMap> GetTrackingProviderConversionPayload(
      const std::string&) const override {
    return std::nullopt;
  }
  std::optional<contracts::ObjectMap> GetTrackingProviderAppOpenAttributionPayload(
      const std::string&) const override {
    return std::nullopt;
  }

  std::vector<Tracked> events;
  std::vector<int> revenue;
  contracts::PayloadAdditions additions;
  // Raw pointers that this class does not delete: a test that adds an adapter keeps it alive for
  // as long as it may be looked up.
  support::OrderedMap<std::string, contracts::IAnalyticsAdapter*> adapters;
  int times_data_destroyed = 0;

 private:
  support::Signal<const contracts::AnalyticsImplementationEvent&> published_;
};

}  // namespace duovex::test

namespace duovex::test {
using test::FakeAnalyticsService;
}
