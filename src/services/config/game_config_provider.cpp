/*
 * Answers configuration lookups from the overrides first and from a built-in table of defaults
 * second. Start() loads the overrides that an earlier run kept, then asks the A/B service for a
 * registered test. A variant with data replaces the overrides and is kept for the next run;
 * without a test the defaults are kept instead. Each pass ends by marking the provider ready and
 * notifying the listeners, so they can be called more than once in a run.
 */
#include "services/config/game_config_provider.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "contracts/online/iab_test_service.h"
#include "engine/core/console.h"
#include "engine/io/preferences.h"
#include "framework/services/service_locator.h"
#include "support/format.h"

namespace duovex::services {
namespace {

using engine::Console;
using support::JsonValue;

struct Default {
  const char* key;
  const char* value;
  bool is_integer = true;
};

constexpr Default kDefaults[] = {
    {"TrashCan", "0"},
    {"StarSystemEnabled", "1"},
    {"RotatePieceEnabled", "1"},
    {"UndoPowerUpEnabled", "1"},
    {"Social", "0"},
    {"VideoCPM", "15"},
    {"IntersCPM", "3"},
    {"ThemePriceVariant", "1"},
    {"Themes", "1"},
    {"StarRewardPerAdVideo", "15"},
    {"IngameScorePerStar", "100"},
    {"StarTier1Cost", "250"},
    {"StarTier2Cost", "500"},
    {"StarTier3Cost", "1000"},
    {"StarTier4Cost", "2000"},
    {"StarTier5Cost", "3000"},
    {"Inter_key", "", false},
    {"RewardedContinue_key", "", false},
};

// The key is compared as a string_view, so by its characters and not by the table's pointers. Null
// means that the key has no default.
const Default* FindDefault(std::string_view key) {
  const Default* found = std::ranges::find(kDefaults, key, &Default::key);
  return found == std::end(kDefaults) ? nullptr : found;
}

std::string TextOf(const JsonValue& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return support::ToText(value.get<bool>());
  if (value.is_number_float()) return support::ToText(value.get<double>());
  // Integers, arrays and objects are what remains, and they are given as their JSON text.
  return support::DumpJson(value);
}

// The text as the key holds it; nothing, after a warning, when the key cannot take it.
std::optional<std::string> Usable(const std::string& key, const JsonValue& value) {
  const std::string text = TextOf(value);
  const Default* entry = FindDefault(key);
  if (entry && entry->is_integer) {
    // The number is printed afresh so that equal numbers have equal text, which
    // GetPersistedABTestValues() relies on when it compares with the default.
    if (const auto number = support::ParseInt(text)) return std::to_string(*number);
  } else if (!value.is_null()) {
    // Text keys and keys outside the table take anything but null.
    return text;
  }
  Console::LogWarning("[GameConfigProvider] Ignoring the unusable value of [" + key + "] : '" +
                      text + "'");
  return std::nullopt;
}

}  // namespace

GameConfigProvider::GameConfigProvider()
    : AbstractService("KelvraGames.Framework.Services.GameConfig.GameConfigProvider"),
      persist_("gameConfig", "", "") {}

void GameConfigProvider::Start() {
  // This has to come first, as ProcessABTest() may write the defaults over the kept values before
  // they have been read.
  GetPersistedABTestValues();
  ProcessABTest();
}

int GameConfigProvider::GetInt(const std::string& key) const {
  if (const auto number = support::ParseInt(GetString(key))) return *number;
  throw framework::FormatException("Config Key " + key + " is not an integer");
}

std::string GameConfigProvider::GetString(const std::string& key) const {
  // Keys that only a variant brings are found here alone, as the table does not know them.
  if (const std::string* value = overrides_.Find(key)) return *value;
  if (const Default* entry = FindDefault(key)) return entry->value;
  throw framework::Exception("Config Key " + key + " not set");
}

support::ScopedConnection GameConfigProvider::AddReadyListener(std::function<void()> listener,
                                                               contracts::ListenerKey key) {
  return ready_listeners_.Add(std::move(listener), key);
}

void GameConfigProvider::GetPersistedABTestValues() {
  Values changed;
  for (const Default& entry : kDefaults) {
    const auto stored = Usable(entry.key, persist_.GetString(entry.key, entry.value));
    // Only real differences become overrides: for VideoCPM a stored "20" is taken, while "15"
    // equals the default and is left out.
    if (stored && *stored != entry.value) changed.Set(entry.key, *stored);
  }
  // When nothing differs, the overrides already in force are left alone.
  if (!changed.empty()) overrides_ = std::move(changed);
}

bool GameConfigProvider::IsFirstLaunch() {
  return !engine::Preferences::HasKey("GameConfigProvider_isFirstLaunch?");
}

void GameConfigProvider::ProcessABTest() {
  // The game must open even when the A/B service could not boot.
  const auto* ab_test =
      framework::ServiceLocator::Instance().FindService<contracts::IABTestService>();
  if (const auto test = ab_test ? ab_test->GetRegisteredTest() : std::nullopt) {
    const auto variant = test->VariantDataAsDict();
    // A test without data changes neither the overrides nor the file.
    if (variant && !variant->empty()) ProcessJsonData(*variant);
  } else {
    // The overrides already in force stay so for the rest of this run.
    StoreDefaults();
    Console::Log("[GameConfig] No active AB test found, proceeding regardless...");
  }
  // Set before the notification, so that a listener that asks IsReady() gets true.
  is_ready_ = true;
  ready_listeners_.Notify();
}

void GameConfigProvider::ProcessJsonData(const JsonValue::object_t& variant) {
  // A variant replaces the earlier overrides as a whole, so a table key that it lacks gives its
  // default again.
  overrides_.clear();
  for (const auto& [key, value] : variant) {
    Console::Log("[GameConfigProvider] New config: [" + key + "] : '" + TextOf(value) + "'");
    if (const auto text = Usable(key, value)) {
      overrides_.Set(key, *text);
      // Every usable value holds for this run, but one that is neither a JSON string nor an
      // integer is not kept: 2.5 for a key outside the table is such a case.
      if (value.is_string() || support::ParseInt(*text))
        persist_.SetString(key, *text, /*flush=*/false);
    } else if (const Default* entry = FindDefault(key)) {
      // The default goes over whatever the file held for this key, so that an older value does not
      // return at the next start.
      persist_.SetString(key, entry->value, /*flush=*/false);
    }
  }
  WriteKeptValues();
}

void GameConfigProvider::StoreDefaults() {
  for (const Default& entry : kDefaults)
    persist_.SetString(entry.key, entry.value, /*flush=*/false);
  WriteKeptValues();
}

// A reply's values are written without the frame waiting for the disk.
void GameConfigProvider::WriteKeptValues() {
  // Once OnPlayerDataDeleted() has cleared the flag, no further write is started from here.
  if (keeps_values_) persist_.WriteSoon();
}

}  // namespace duovex::services
