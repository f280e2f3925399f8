#include "persistence/persistency_service.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "support/format.h"

namespace duovex::persistence {
namespace {

using contracts::IDataStoreAdapter;
using framework::ExceptionInfo;

bool Agree(const StoredValue& a, const StoredValue& b) {
  if (a == b) return true;
  if (TypeOf(a) != ValueType::Float) return false;
  const float x = std::get<float>(a);
  const float y = std::get<float>(b);
  return std::abs(x - y) < std::max(1e-6f * std::max(std::abs(x), std::abs(y)),
                                    8 * std::numeric_limits<float>::denorm_min());
}

// A float is read back through its seven significant digits.
std::optional<StoredValue> ThroughText(const StoredValue& value) {
  if (TypeOf(value) != ValueType::Float) return value;
  return ParseValue(ValueType::Float, support::ToText(value));
}

}  // namespace

PersistencyService::PersistencyService(Adapters back_end_dbs)
    : AbstractService("KelvraGames.Framework.Services.Persistence.PersistencyService"),
      adapters_(std::move(back_end_dbs)) {
  for (const Adapter& adapter : adapters_) {
    if (auto future = std::dynamic_pointer_cast<FutureAdapter>(adapter)) {
      future_adapters_.push_back(std::move(future));
    }
  }
}

void PersistencyService::Awake() { SyncDatabases(); }

void PersistencyService::Start() { logger_.Info("Databases set up and ready!"); }

void PersistencyService::Destroy() { SyncDatabases(); }

sigc::connection PersistencyService::AddListener(std::string_view key,
                                                 contracts::OnKeyChangedEvent callback) {
  return listeners_[std::string(key)].Add(std::move(callback));
}

void PersistencyService::RemoveListener(std::string_view key,
                                        const contracts::OnKeyChangedEvent& callback) {
  if (const auto chain = listeners_.find(key); chain != listeners_.end()) {
    chain->second.Remove(callback);
  }
}

std::optional<StoredValue> PersistencyService::Get(std::string_view key,
                                                   const std::optional<StoredValue>& def) {
  const StoredValue* value = Find(key);
  return value ? *value : def;
}

void PersistencyService::Set(std::string_view key, const StoredValue& value) {
  SetExcept(key, value, nullptr);
}

void PersistencyService::SetExcept(std::string_view key, const StoredValue& value,
                                   const IDataStoreAdapter* holder) {
  cache_[value.index()].Set(std::string(key), value);
  for (const Adapter& adapter : adapters_) {
    if (adapter.get() != holder) adapter->Set(key, value);
  }
  Notify(key, value);
}

void PersistencyService::Remove(std::string_view key) {
  for (Bucket& bucket : cache_) bucket.Remove(key);
  ForEachAdapterGuarded([&](IDataStoreAdapter& adapter) { adapter.Remove(key); });
}

void PersistencyService::RemoveAll(const std::set<std::string, std::less<>>& keys) {
  for (Bucket& bucket : cache_)
    bucket.RemoveIf([&](const auto& entry) { return keys.contains(entry.first); });
  ForEachAdapterGuarded([&](IDataStoreAdapter& adapter) { adapter.RemoveAll(keys); });
}

void PersistencyService::DeleteAll() {
  cache_ = {};
  ForEachAdapterGuarded(&IDataStoreAdapter::DeleteAll);
}

std::vector<std::string> PersistencyService::GetKeys() {
  std::vector<std::string> keys;
  for (const Bucket& bucket : cache_) {
    for (const auto& [key, value] : bucket) keys.push_back(key);
  }
  return keys;
}

void PersistencyService::PersistData() { ForEachAdapterGuarded(&IDataStoreAdapter::PersistData); }

void PersistencyService::AddDatabase(Adapter adapter) {
  if (std::ranges::count(adapters_, adapter) > 0) return;
  adapters_.push_back(std::move(adapter));
  SyncDatabases();
}

void PersistencyService::RemoveDatabase(const Adapter& adapter) {
  if (std::erase(adapters_, Adapter(adapter)) > 0) SyncDatabases();
}

void PersistencyService::SyncDatabases() {
  logger_.Info("Syncing databases!");
  const Adapters adapters = adapters_;  // Listeners run meanwhile, and may change the list.
  for (const Adapter& adapter : adapters) WriteCacheTo(*adapter);
  for (const Adapter& adapter : adapters) {
    if (!std::dynamic_pointer_cast<FutureAdapter>(adapter)) LoadCacheFrom(*adapter);
  }
}

StoredValue PersistencyService::Read(std::string_view key, const StoredValue& def) {
  StoredValue result = def;
  if (const StoredValue* cached = Find(key)) {
    if (TypeOf(*cached) != TypeOf(def)) {
      logger_.Warn("Key Type verification failed for {0}. Actual Type: {1} Wanted Type: {2}", key,
                   TypeName(TypeOf(*cached)), TypeName(TypeOf(def)));
      return def;
    }
    if (auto converted = ThroughText(*cached)) {
      result = std::move(*converted);
    } else {
      logger_.Fatal("Data casting failed.", framework::FormatException(support::ToText(*cached)));
    }
  }
  CheckFutureAdapters(key, def, result);
  return result;
}

void PersistencyService::Write(std::string_view key, const StoredValue& value, bool flush) {
  cache_[value.index()].Set(std::string(key), value);
  ForEachAdapterGuarded(
      [&](IDataStoreAdapter& adapter) { WriteTyped(adapter, key, value, flush); });
  Notify(key, value);
}

const StoredValue* PersistencyService::Find(std::string_view key) const {
  for (const Bucket& bucket : cache_) {
    if (const StoredValue* value = bucket.Find(key)) return value;
  }
  return nullptr;
}

void PersistencyService::Notify(std::string_view key, const StoredValue& value) const {
  if (const auto chain = listeners_.find(key); chain != listeners_.end())
    chain->second(chain->first, value);
}

void PersistencyService::ForEachAdapterGuarded(
    const std::function<void(IDataStoreAdapter&)>& command) {
  for (const Adapter& adapter : adapters_) {
    try {
      command(*adapter);
    } catch (const std::exception& error) {
      logger_.Warn(
          "Future adapter got exception while writing: '{0}' when execution a command. "
          "Adapter: {1} Trace: {2}",
          error.what(), adapter->ClassName(), ExceptionInfo::Of(error));
    }
  }
}

void PersistencyService::WriteCacheTo(IDataStoreAdapter& adapter) {
  for (const std::string& key : GetKeys()) {
    // A key in two buckets comes twice, and gives the earlier bucket's value both times.
    if (const StoredValue* cached = Find(key)) {
      WriteTyped(adapter, key, Read(key, ZeroOf(TypeOf(*cached))), false);
    }
  }
  adapter.PersistData();
}

void PersistencyService::LoadCacheFrom(IDataStoreAdapter& adapter) {
  for (const std::string& key : adapter.GetKeys()) {
    const auto value = adapter.Get(key);
    logger_.Debug("[MultiBackendDatabase] Reading in key from foreign DB: {0}, with value: {1}",
                  key, value);
    // The back end holds the value already: only the others are given it.
    if (value && *value != StoredValue(NullableString())) SetExcept(key, *value, &adapter);
  }
}

void PersistencyService::CheckFutureAdapters(std::string_view key, const StoredValue& def,
                                             const StoredValue& result) {
  for (const auto& adapter : future_adapters_) {
    try {
      if (!Agree(result, ReadTyped(*adapter, key, def))) Report(key, result, *adapter);
    } catch (const std::exception& error) {
      logger_.Warn(
          "Future adapter got exception while reading: '{0}' when execution a command. "
          "Adapter: {1} Trace: {2}",
          error.what(), adapter->ClassName(), ExceptionInfo::Of(error));
    }
  }
}

void PersistencyService::Report(std::string_view key, const StoredValue& result,
                                FutureAdapter& adapter) {
  if (!reported_keys_.emplace(key).second) return;
  const bool is_null = result == StoredValue(NullableString());
  contracts::AdapterFailedEventArgs args{{
      {"adapter", adapter.Name()},
      {"storage_key", std::string(key)},
      {"actual_data", is_null ? "NULL" : support::ToText(result)},
      {"actual_data_type", std::string(TypeName(TypeOf(result)))},
  }};
  adapter.FillPayloadForKey(key, args.payload);
  on_adapter_failed_.emit(args);
}

}  // namespace duovex::persistence
