#include "online/ab_test/ab_test_storage.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "framework/infra/application_info.h"
#include "framework/json/json.h"

namespace duovex::online {
namespace {

using contracts::ABTestInstanceData;
using framework::ApplicationInfo;

constexpr char kConfigKey[] = "sttg/abservice/config";
constexpr char kInstanceKey[] = "sttg/abservice/abconfig";
constexpr char kHistoryKey[] = "sttg/abservice/abtest_history";

}  // namespace

void ABTestInstanceHistoryData::Describe(framework::JsonFields& fields) {
  fields("testKey", test_key)("variantKey", variant_key);
  fields("registerTimestamp", register_timestamp)("registerAppVersion", register_app_version);
  fields("registerBuildNumber", register_build_number);
  fields("leaveTimestamp", leave_timestamp)("leaveAppVersion", leave_app_version);
  fields("leaveBuildNumber", leave_build_number)("testSlug", test_slug);
}

void ABTestConfigData::Describe(framework::JsonFields& fields) {
  fields("lastRegisterCalledTimestamp", last_register_called_timestamp);
  fields("forcedExitButNotNotifiedTestKeyList", forced_exit_but_not_notified_test_key_list);
}

template <class T>
std::optional<T> ABTestStorage::Read(const char* key, const char* description) const {
  const std::string text = store_.GetString(key);
  if (text.empty()) return std::nullopt;
  logger_.Info("Local persisted {0} data read [{1}]", description, text);
  return framework::JsonExtensions::Deserialize<T>(text);
}

template <class T>
void ABTestStorage::Write(const char* key, const T& value) {
  store_.SetString(key, framework::Json::Serialize(value), /*flush=*/true);
}

ABTestStorage::ABTestStorage(contracts::IPersistencyService& store, const framework::Logger& logger)
    : store_(store), logger_(logger) {
  config_ = Read<ABTestConfigData>(kConfigKey, "ab test service configuration").value_or(config_);
  current_ = Read<ABTestInstanceData>(kInstanceKey, "test instance");
}

void ABTestStorage::SetCurrent(std::optional<ABTestInstanceData> instance) {
  current_ = std::move(instance);
  Write(kInstanceKey, current_);
}

void ABTestStorage::MoveCurrentTestToHistory() {
  if (!current_) return;
  using History = std::vector<ABTestInstanceHistoryData>;
  History history = Read<History>(kHistoryKey, "test instance history").value_or(History());
  history.push_back({.test_key = current_->test_key,
                     .variant_key = current_->variant_key,
                     .register_timestamp = current_->register_timestamp,
                     .register_app_version = current_->register_app_version,
                     .register_build_number = current_->register_build_number,
                     .leave_timestamp = std::to_string(engine::Time::UnixSeconds()),
                     .leave_app_version = ApplicationInfo::Version(),
                     .leave_build_number = std::to_string(ApplicationInfo::BuildNumber()),
                     .test_slug = current_->test_slug});
  SetCurrent(std::nullopt);
  Write(kHistoryKey, history);
}

std::optional<std::int64_t> ABTestStorage::LastRegisterCall() const {
  if (config_.last_register_called_timestamp == ABTestConfigData::kNever) return std::nullopt;
  return config_.last_register_called_timestamp;
}

void ABTestStorage::SetLastRegisterCall(std::int64_t timestamp) {
  config_.last_register_called_timestamp = timestamp;
  Write(kConfigKey, config_);
}

std::optional<std::size_t> ABTestStorage::FindForcedExit(const std::string& test_key) const {
  const auto& keys = config_.forced_exit_but_not_notified_test_key_list;
  if (!keys) return std::nullopt;
  const auto found = std::ranges::find(*keys, test_key);
  if (found == keys->end()) return std::nullopt;
  return found - keys->begin();
}

void ABTestStorage::AddForcedExit(const std::string& test_key) {
  auto& keys = config_.forced_exit_but_not_notified_test_key_list;
  if (!keys) keys.emplace();
  keys->push_back(test_key);
  Write(kConfigKey, config_);
}

void ABTestStorage::RemoveForcedExit(const std::string& test_key) {
  if (auto& keys = config_.forced_exit_but_not_notified_test_key_list) std::erase(*keys, test_key);
  Write(kConfigKey, config_);
}

}  // namespace duovex::online
