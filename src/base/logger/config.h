#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/logger/appender.h"
#include "base/logger/log_config.h"

namespace duovex::base::logger {

class Config;

enum class NoxLoggerLoadError { None = 1, Unknown = -1, NotFound = -2, InvalidFormat = -3 };

struct LoadConfigResult {
  bool IsSuccessful() const { return error == NoxLoggerLoadError::None; }

  NoxLoggerLoadError error;
  std::shared_ptr<Config> config;
};

// An ordered list of rules and, in its static half, the process's appenders, current rules and
// player id. One re-entrant lock guards it all.
class Config {
 public:
  using Rule = std::shared_ptr<LogConfig>;
  using Listener = std::function<void()>;
  // The listener is called for as long as this is held.
  using Subscription = std::shared_ptr<const Listener>;

  // Each appender owns one bit of a routing mask.
  static constexpr int kMaxAppenders = 31;

  explicit Config(std::vector<Rule> rules) : rules_(std::move(rules)) {}

  std::vector<Rule> LogConfigs() const;
  // Each says whether the list changed.
  bool AddLogConfig(const Rule& rule);
  bool RemoveLogConfig(const Rule& rule);

  // The mask for a logger and level. For each appender the last rule that applies wins.
  std::uint32_t GetAppenders(std::string_view name, LogLevel level) const;

  // While none is set, a default that sends Info and above to "console".
  static std::shared_ptr<Config> Current();
  static void SetCurrent(std::shared_ptr<Config> config);

  // One rule for each line. Neither makes the result current.
  static LoadConfigResult Load(const std::vector<std::string>& lines);
  static LoadConfigResult LoadFromFile(const std::filesystem::path& file);

  static std::optional<std::string> PlayerId();
  static void SetPlayerId(std::optional<std::string> id);

  // Replacing keeps the key's bit. A full registry refuses even that.
  static bool RegisterAppender(std::string_view key, std::shared_ptr<IAppender> appender);
  // Loggers keep their masks until the next change notification.
  static void ClearAppenders();
  static std::shared_ptr<IAppender> GetAppender(int index);

  // Listeners run in order, on the thread that made the change; one that throws ends the round.
  [[nodiscard]] static Subscription OnConfigChanged(Listener listener);

 private:
  std::vector<Rule> rules_;
};

}  // namespace duovex::base::logger
