/*
 * Keeps typed values in one map and copies the whole map to a second one at each flush, so a test
 * can tell what was written from what was saved. The setters go through Write, which stores,
 * flushes if asked and then notifies that key's listeners. The typed getters go through Read,
 * which falls back to the caller's default.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

// The key-value store in memory. `values` is what reads see; `flushed` is what a kill would leave.
class FakePersistencyService final : public framework::AbstractService,
                                     public contracts::IPersistencyService {
 public:
  using Key = std::string_view;
  using Text = contracts::NullableString;
  using Value = contracts::StoredValue;

  FakePersistencyService() : AbstractService("Test.FakePersistencyService") {}

  // Shutting down saves as well, so flush_count goes up by one here.
  void Destroy() override { PersistData(); }

  support::Signal<const contracts::AdapterFailedEventArgs&>& OnAdapterFailed() override {
    return on_adapter_failed_;
  }
  sigc::connection AddListener(Key key, contracts::OnKeyChangedEvent callback) override {
    return listeners_[std::string(key)].Add(std::move(callback));
  }
  void RemoveListener(Key key, const contracts::OnKeyChangedEvent& callback) override {
    listeners_[std::string(key)].Remove(callback);
  }

  std::optional<Value> Get(Key key, const std::optional<Value>& def = {}) override {
    // Returns the value in whatever type it was stored, unlike the typed getters.
    return HasKey(key) ? values.At(key) : def;
  }
  bool HasKey(Key key) override { return values.Contains(key); }
  float GetFloat(Key key, float def = 0) override { return Read(key, def); }
  std::int64_t GetLong(Key key, std::int64_t def = 0) override { return Read(key, def); }
  int GetInt(Key key, int def = 0) override { return Read(key, def); }
  Text GetNullableString(Key key, Text def = {}) override { return Read(key, def); }
  bool GetBool(Key key, bool def = false) override { return Read(key, def); }

  void Set(Key key, const Value& value) override { Write(key, value, false); }
  void SetFloat(Key key, float v, bool flush = false) override { Write(key, v, flush); }
  void SetLong(Key key, std::int64_t v, bool flush = false) override { Write(key, v, flush); }
  void SetInt(Key key, int v, bool flush = false) override { Write(key, v, flush); }
  void SetNullableString(Key key, const Text& v, bool flush = false) override {
    Write(key, v, flush);
  }
  void SetBool(Key key, bool v, bool flush = false) override { Write(key, v, flush); }

  // Neither removal notifies listeners or touches flushed: after SetInt("a", 1, true) and
  // Remove("a"), reads miss the key while flushed still has it until the next PersistData.
  void Remove(Key key) override { values.Remove(key); }
  void DeleteAll() override { values.clear(); }
  std::vector<std::string> GetKeys() override { return values.Keys(); }
  void PersistData() override {
    flushed = values;
    // Counts calls, not changes, so a flush with nothing new is counted too.
    ++flush_count;
  }

  support::OrderedMap<std::string, Value> values;
  support::OrderedMap<std::string, Value> flushed;
  int flush_count = 0;

 private:
  template <class T>
  T Read(Key key, const T& def) const {
    // Gives null both for a missing key and for a value of another type, as there is no
    // conversion: after SetInt("n", 5), GetLong("n", 7) returns 7. A stored null string does match
    // its type, so it is returned in place of the default.
    const T* value = std::get_if<T>(values.Find(key));
    return value ? *value : def;
  }

  void Write(Key key, const Value& value, bool flush) {
    const std::string name(key);
    values.Set(name, value);
    // Saves all values, including earlier ones that were written without a flush.
    if (flush) PersistData();
    // Comes last, so a listener that reads the key sees the new value. Listeners are called even
    // when the value is the same as before.
    listeners_[name](name, value);
  }

  std::map<std::string, framework::DelegateList<const std::string&, const Value&>> listeners_;
  support::Signal<const contracts::AdapterFailedEventArgs&> on_adapter_failed_;
};

}  // namespace duovex::test
