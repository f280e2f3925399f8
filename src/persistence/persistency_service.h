#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"
#include "persistence/stored_values.h"
#include "support/ordered_map.h"

namespace duovex::persistence {

struct PersistencyServiceConsts {
  static constexpr std::string_view kSdkVersion = "4.0.1";
};

// The key-value store: a cache of every value, filled from the back ends on waking, with each
// change written through to all of them. A back end that fails a write is logged and passed over.
class PersistencyService final : public framework::AbstractService,
                                 public UniformStore<contracts::IPersistencyService> {
 public:
  using Adapter = std::shared_ptr<contracts::IDataStoreAdapter>;
  using Adapters = std::vector<Adapter>;

  // On loading, a later back end overrides an earlier one.
  explicit PersistencyService(Adapters back_end_dbs);

  void Awake() override;
  void Start() override;
  // The store stays usable: the services destroyed after it still save through it.
  void Destroy() override;

  support::Signal<const contracts::AdapterFailedEventArgs&>& OnAdapterFailed() override {
    return on_adapter_failed_;
  }
  sigc::connection AddListener(std::string_view key,
                               contracts::OnKeyChangedEvent callback) override;
  void RemoveListener(std::string_view key, const contracts::OnKeyChangedEvent& callback) override;

  std::optional<StoredValue> Get(std::string_view key,
                                 const std::optional<StoredValue>& def = {}) override;
  bool HasKey(std::string_view key) override { return Find(key) != nullptr; }
  // Unlike the typed writes, this lets a back end's exception through.
  void Set(std::string_view key, const StoredValue& value) override;
  void Remove(std::string_view key) override;
  void RemoveAll(const std::set<std::string, std::less<>>& keys) override;
  void DeleteAll() override;
  std::vector<std::string> GetKeys() override;
  void PersistData() override;

  // Each synchronises if it changed the list. Neither changes which back ends are on trial.
  void AddDatabase(Adapter adapter);
  void RemoveDatabase(const Adapter& adapter);

  // Writes the cache to every back end, then reads the back ends into it.
  void SyncDatabases();

 private:
  using Bucket = support::OrderedMap<std::string, StoredValue>;
  using FutureAdapter = contracts::IDataStoreAdapterFuture;

  StoredValue Read(std::string_view key, const StoredValue& def) override;
  void Write(std::string_view key, const StoredValue& value, bool flush) override;

  // As Set, but leaves out the back end `holder`.
  void SetExcept(std::string_view key, const StoredValue& value,
                 const contracts::IDataStoreAdapter* holder);
  const StoredValue* Find(std::string_view key) const;
  void Notify(std::string_view key, const StoredValue& value) const;
  void ForEachAdapterGuarded(const std::function<void(contracts::IDataStoreAdapter&)>& command);
  void WriteCacheTo(contracts::IDataStoreAdapter& adapter);
  void LoadCacheFrom(contracts::IDataStoreAdapter& adapter);
  void CheckFutureAdapters(std::string_view key, const StoredValue& def, const StoredValue& result);
  void Report(std::string_view key, const StoredValue& result, FutureAdapter& adapter);

  // One bucket for each type. Of a key written under two types, the earlier bucket's value counts.
  std::array<Bucket, kValueTypeCount> cache_;
  std::map<std::string, framework::DelegateList<const std::string&, const StoredValue&>,
           std::less<>>
      listeners_;
  Adapters adapters_;
  std::vector<std::shared_ptr<FutureAdapter>> future_adapters_;
  std::set<std::string> reported_keys_;
  support::Signal<const contracts::AdapterFailedEventArgs&> on_adapter_failed_;
};

}  // namespace duovex::persistence
