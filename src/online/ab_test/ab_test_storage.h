#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/online/ab_test_instance_data.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/logging/logger.h"

namespace duovex::online {

// A test that the player has left.
struct ABTestInstanceHistoryData {
  using Text = std::optional<std::string>;

  void Describe(framework::JsonFields& fields);

  Text test_key;
  Text variant_key;
  Text register_timestamp;
  Text register_app_version;
  Text register_build_number;
  Text leave_timestamp;
  Text leave_app_version;
  Text leave_build_number;
  Text test_slug;
};

struct ABTestConfigData {
  static constexpr std::int64_t kNever = -1;

  void Describe(framework::JsonFields& fields);

  std::int64_t last_register_called_timestamp = 0;
  // Tests that the client left on its own, until the server has heard of it.
  std::optional<std::vector<std::string>> forced_exit_but_not_notified_test_key_list;
};

// What the A/B service remembers between runs. Each change is flushed to the store at once, and a
// stored text that cannot be read counts as absent.
class ABTestStorage {
 public:
  ABTestStorage(contracts::IPersistencyService& store, const framework::Logger& logger);

  const std::optional<contracts::ABTestInstanceData>& Current() const { return current_; }
  void SetCurrent(std::optional<contracts::ABTestInstanceData> instance);
  void MoveCurrentTestToHistory();

  // Nothing when there has been no register call.
  std::optional<std::int64_t> LastRegisterCall() const;
  void SetLastRegisterCall(std::int64_t timestamp);

  // The key's place in the list of forced exits.
  std::optional<std::size_t> FindForcedExit(const std::string& test_key) const;
  void AddForcedExit(const std::string& test_key);
  void RemoveForcedExit(const std::string& test_key);

 private:
  template <class T>
  std::optional<T> Read(const char* key, const char* description) const;
  template <class T>
  void Write(const char* key, const T& value);

  contracts::IPersistencyService& store_;
  const framework::Logger& logger_;
  ABTestConfigData config_{.last_register_called_timestamp = ABTestConfigData::kNever};
  std::optional<contracts::ABTestInstanceData> current_;
};

}  // namespace duovex::online
