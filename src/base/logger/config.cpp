/*
 * Keeps the process's logging state and works out which appenders a logger's messages reach.
 * GetAppenders folds the rules, in order, into a bit mask, and GetAppender turns a bit back into
 * its appender. An edited rule list, a new current config or player id, and a newly registered key
 * notify the listeners, which is how loggers learn that the masks they hold are out of date.
 * Loading only builds a config; SetCurrent puts it to use.
 */
#include "base/logger/config.h"

#include <algorithm>
#include <mutex>

#include "base/logger/implementations.h"
#include "support/files.h"
#include "support/ordered_map.h"
#include "support/text.h"

namespace duovex::base::logger {
namespace {

struct Shared {
  // Must be re-entrant: Current and SetCurrent hold it while they register the default appender,
  // which takes it again.
  std::recursive_mutex mutex;
  // An appender's place is its bit.
  support::OrderedMap<std::string, std::shared_ptr<IAppender>> appenders;
  std::shared_ptr<Config> current;
  std::optional<std::string> player_id;
  std::vector<std::weak_ptr<const Config::Listener>> listeners;
};

Shared& Process() {
  static Shared shared;
  return shared;
}

std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(Process().mutex); }

// Works on a copy of the list, so a listener may subscribe others during the round. Locking an
// entry keeps its listener alive for the call; one whose subscription is gone is skipped.
void RaiseConfigChanged() {
  auto lock = Lock();
  const auto listeners = Process().listeners;
  lock.unlock();
  try {
    for (const auto& entry : listeners) {
      if (const auto listener = entry.lock()) (*listener)();
    }
  } catch (...) {
    // Logging must not fail for a listener's sake.
  }
}

// Makes a change under the lock and, if it says it changed something, notifies outside it.
bool Change(const std::function<bool()>& change) {
  auto lock = Lock();
  const bool changed = change();
  lock.unlock();
  if (changed) RaiseConfigChanged();
  return changed;
}

void RegisterDefaultAppender() {
  const auto engine = Implementations<IAppender>::TryResolve(kEngineConsoleAppender);
  Config::RegisterAppender("console", engine ? engine : std::make_shared<ConsoleAppender>());
}

// Inside an engine with a console of its own, that takes the standard output's place.
std::shared_ptr<IAppender> PreferEngineConsole(std::shared_ptr<IAppender> appender) {
  if (!dynamic_cast<ConsoleAppender*>(appender.get())) return appender;
  const auto engine = Implementations<IAppender>::TryResolve(kEngineConsoleAppender);
  if (!engine) return appender;
  // Goes straight to the engine's appender, not through a logger, so no rule can filter it.
  engine->WriteMessage({.level = LogLevel::Warn,
                        .name = "Varnox.Core.NoxLogger.Config",
                        .message =
                            "Registering ConsoleAppender inside the engine is no longer supported. "
                            "EngineConsoleAppender has been put in its place."});
  return engine;
}

}  // namespace

std::vector<Config::Rule> Config::LogConfigs() const {
  const auto lock = Lock();
  return rules_;
}

bool Config::AddLogConfig(const Rule& rule) {
  return Change([&] {
    // Rules are compared by pointer: the same object is refused a second time, but two objects
    // with equal contents both go in.
    if (!rule || std::ranges::count(rules_, rule) > 0) return false;
    rules_.push_back(rule);
    return true;
  });
}

bool Config::RemoveLogConfig(const Rule& rule) {
  return Change([&] {
    const auto place = std::ranges::find(rules_, rule);
    if (!rule || place == rules_.end()) return false;
    rules_.erase(place);
    return true;
  });
}

// Later rules overwrite the bits of earlier ones. With "console" as bit 1 and "file" as bit 2, a
// rule enabling both gives 3, and a later one disabling "file" gives 3 & ~2 = 1. A rule's keys
// that are not registered have no effect.
std::uint32_t Config::GetAppenders(std::string_view name, LogLevel level) const {
  if (name.empty()) return 0;
  const auto lock = Lock();
  std::uint32_t mask = 0;
  for (const Rule& rule : rules_) {
    if (!rule || !rule->Applies(name, level, Process().player_id)) continue;
    std::uint32_t bit = 1;
    for (const auto& [key, appender] : Process().appenders) {
      if (rule->Appenders().contains(key)) mask = rule->enable ? mask | bit : mask & ~bit;
      bit <<= 1;
    }
  }
  return mask;
}

std::shared_ptr<Config> Config::Current() {
  const auto lock = Lock();
  if (!Process().current) {
    const auto rule =
        std::make_shared<LogConfig>(LogConfig(true, LogLevel::Info, ".*", {"console"}, {}, true));
    // Set before the appender is registered, because that may notify loggers, which call Current
    // again on this thread. They must find this config and not build a second default.
    Process().current = std::make_shared<Config>(std::vector{rule});
    RegisterDefaultAppender();
  }
  return Process().current;
}

void Config::SetCurrent(std::shared_ptr<Config> config) {
  Change([&] {
    // A null config is allowed: the next call to Current then builds the default.
    Process().current = std::move(config);
    if (Process().appenders.empty()) RegisterDefaultAppender();
    return true;
  });
}

LoadConfigResult Config::Load(const std::vector<std::string>& lines) {
  std::vector<Rule> rules;
  try {
    for (const std::string& line : lines) {
      // Lines that Parse finds too short are skipped, but one bad level or pattern rejects the
      // whole list. No lines at all still succeed, with a config that enables nothing.
      if (auto rule = LogConfig::Parse(line))
        rules.push_back(std::make_shared<LogConfig>(std::move(*rule)));
    }
  } catch (const std::invalid_argument&) {
    return {NoxLoggerLoadError::InvalidFormat};
  }
  return {NoxLoggerLoadError::None, std::make_shared<Config>(std::move(rules))};
}

LoadConfigResult Config::LoadFromFile(const std::filesystem::path& file) {
  std::error_code ignored;
  // A path that cannot be examined also counts as not found, since the error code keeps this from
  // throwing.
  if (!std::filesystem::is_regular_file(file, ignored)) return {NoxLoggerLoadError::NotFound};
  const auto text =
      support::ReadFile(file, support::kLargestReadFile, nullptr, support::Links::Followed);
  if (!text) return {NoxLoggerLoadError::Unknown};
  // "\r\n" becomes two line ends; the empty line between them is one that Parse skips.
  return Load(support::Split(support::ReplaceAll(*text, "\r", "\n"), "\n"));
}

std::optional<std::string> Config::PlayerId() {
  const auto lock = Lock();
  return Process().player_id;
}

void Config::SetPlayerId(std::optional<std::string> id) {
  // Notifies even if the id is the same. Loggers need it because player rules are weighed when a
  // mask is built, not for each message.
  Change([&] {
    Process().player_id = std::move(id);
    return true;
  });
}

bool Config::RegisterAppender(std::string_view key, std::shared_ptr<IAppender> appender) {
  if (!appender) return false;
  appender = PreferEngineConsole(std::move(appender));

  const auto lock = Lock();
  auto& appenders = Process().appenders;
  const std::size_t before = appenders.size();
  if (before >= kMaxAppenders) return false;
  appenders.Set(SanitizeKey(key), std::move(appender));
  // Only a new key notifies. A replacement sits at the same bit, and loggers look appenders up by
  // bit for each message, so their masks still hold.
  if (appenders.size() > before) RaiseConfigChanged();
  return true;
}

void Config::ClearAppenders() {
  const auto lock = Lock();
  // Bits in old masks now find nothing: GetAppender gives null for them, and the loggers pass over
  // it.
  Process().appenders.clear();
}

std::shared_ptr<IAppender> Config::GetAppender(int index) {
  const auto lock = Lock();
  const auto& appenders = Process().appenders;
  return index >= 0 && index < std::ssize(appenders) ? appenders.begin()[index].second : nullptr;
}

Config::Subscription Config::OnConfigChanged(Listener listener) {
  auto subscription = std::make_shared<const Listener>(std::move(listener));
  const auto lock = Lock();
  // The list holds weak references only, so dropping a subscription is enough to end it; the dead
  // entries are swept out here.
  std::erase_if(Process().listeners, [](const auto& entry) { return entry.expired(); });
  Process().listeners.push_back(subscription);
  return subscription;
}

}  // namespace duovex::base::logger
