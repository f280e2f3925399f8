#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/inet_config.h"
#include "engine/io/http.h"
#include "framework/services/abstract_service.h"
#include "services/config/net_config_cache.h"
#include "support/lifetime.h"

namespace duovex::services {

// The remote configuration. Values are only ever added or replaced, and reach the cache at quit.
// The cache is read when a value or a fetched reply first needs it, not at the start.
class NetConfigProvider : public framework::AbstractService, public contracts::INetConfig {
 public:
  // An empty address stands for the setting "netConfig.defaultUrl".
  NetConfigProvider(bool connect_on_start, std::string upstream_url);

  void Awake() override;
  void Start() override;
  void Destroy() override;

  void RefreshDatabase(const std::string& url = "") override;
  std::optional<support::DateTime> LastSync() const override { return last_sync_; }
  contracts::EventBroadcaster<contracts::NetConfigEvent>& Broadcaster() override {
    return broadcaster_;
  }

  // Throws: the values are all texts, so the caller has to name a type.
  std::optional<contracts::StoredValue> Get(
      std::string_view key, const std::optional<contracts::StoredValue>& def = {}) override;

  // A value that does not parse gives `def`, with a warning.
  float GetFloat(std::string_view key, float def = 0) override;
  std::int64_t GetLong(std::string_view key, std::int64_t def = 0) override;
  int GetInt(std::string_view key, int def = 0) override;
  bool GetBool(std::string_view key, bool def = false) override;
  contracts::NullableString GetNullableString(std::string_view key,
                                              contracts::NullableString def = {}) override;

  bool HasKey(std::string_view key) override { return Data().Contains(key); }
  std::vector<std::string> GetKeys() { return Data().Keys(); }

 private:
  // Fires the outcome once the reply has been parsed, or at once when it is refused.
  void Read(engine::HttpResponse reply);

  template <class T>
  T Parsed(std::string_view key, T def, std::optional<T> (*parse)(std::string_view));
  // The values, with the cache read in under them first.
  NetConfigValues& Data();

  bool connect_on_start_;
  std::string upstream_url_;
  NetConfigValues data_;
  bool cache_read_ = false;
  framework::ServiceDependency<contracts::IPersistencyService> database_{this};
  std::optional<support::DateTime> last_sync_;
  contracts::EventBroadcaster<contracts::NetConfigEvent> broadcaster_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::services
