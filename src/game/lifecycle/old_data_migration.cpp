/*
 * Moves the old preferences into the present services, once for each install. CheckMigration tests
 * a stored flag, then carries over score and settings, the saved game and the promotion state, and
 * sets the flag last. Most keys are deleted as they are read, so a run that was cut short finds
 * only what is left. The saved game goes before the promotion state because that step builds the
 * UI, which the screens need before any other call.
 */
#include "game/lifecycle/old_data_migration.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/isettings.h"
#include "contracts/services/theme.h"
#include "engine/core/console.h"
#include "engine/io/preferences.h"
#include "game/lifecycle/game.h"
#include "game/lifecycle/old_saved_game.h"
#include "support/format.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using contracts::SettingsType;
using engine::Console;
using engine::Preferences;

constexpr std::string_view kIsOldDataMigrated = "is_old_data_migrated";

// Deletes the key, and returns the value read from it if it was there.
template <class T>
std::optional<T> Take(std::string_view key, T value) {
  // The caller has read the value before this runs, so deleting the key loses nothing. The test
  // tells a missing key from one that holds the default.
  if (!Preferences::HasKey(key)) return std::nullopt;
  Preferences::DeleteKey(key);
  return value;
}

std::optional<int> TakeInt(std::string_view key) { return Take(key, Preferences::GetInt(key)); }

std::optional<std::string> TakeString(std::string_view key) {
  return Take(key, Preferences::GetString(key));
}

void MigrateScoreAndSettings() {
  if (const auto best = TakeInt("bestScore")) GameServices::GetHighScore().NewScore(*best);
  contracts::ISettings& settings = GameServices::GetSettings();
  // An absent key gives an empty optional, which never equals 1, so the theme stays as it is.
  if (TakeInt("selectedTheme") == 1) {
    settings.SetSetting(SettingsType::THEME, contracts::Theme::NIGHT);
  }
  // Read without being deleted. A missing key counts as 1, which leaves the sound setting alone.
  if (Preferences::GetInt("sndEnabled", 1) == 0) settings.SetSetting(SettingsType::SFX, false);
}

void MigrateSavedGame(Game& game) {
  // The text leaves the preferences before it is parsed, so a record that can't be read is not
  // tried again.
  const std::optional<std::string> text = TakeString("saved.game");
  std::optional<GameData> data = text ? ParseOldSavedGame(*text) : std::nullopt;
  if (!data) {
    // There is a game of the present form only if the migration's own flag has been lost.
    game.LoadSavedOrShowMenu();
    Console::Log(text ? "^^^^^ check migration loadedSuccessfully false  "
                      : "^^^^^ check migration saved game false  ");
    return;
  }
  contracts::IGameSetting& saves = GameServices::GetGameSettings();
  // The parser does not fill this field, so it comes from the default game.
  data->pieces = saves.GetDefaultGameData().pieces;
  saves.ClearSave();
  game.InitUi(/*has_save=*/true);
  Console::Log("^^^^^ check migration InitUi  ");
  game.StartGame(*data, /*new_game=*/false);
}

OldPromoState TakePromoState() {
  return {.version = TakeInt("promoVersion"),
          .current_version = TakeInt("promoCurrentVersion"),
          .current_decoration = TakeInt("currentDecoration"),
          .last_welcome_message = TakeString("lastWelcome"),
          .ios_url = TakeString("promoIOSURL"),
          .android_url = TakeString("promoAndroidURL"),
          .icon_url = TakeString("promoIconURL"),
          .picture_url = TakeString("promoPictureURL")};
}

}  // namespace

bool OldDataMigration::CheckMigration(Game& game) {
  const bool migrated = GameServices::GetDB().GetBool(kIsOldDataMigrated);
  Console::Log("^^^^^ check migration " + support::ToText(migrated));
  if (migrated) return false;

  MigrateScoreAndSettings();
  MigrateSavedGame(game);
  game.Screens().ImportPromoState(TakePromoState());
  Console::Log("^^^^^ check migration set true ");
  // Set after all the steps and flushed, so an interrupted migration runs again at the next start.
  GameServices::GetDB().SetBool(kIsOldDataMigrated, true, /*flush=*/true);
  return true;
}

}  // namespace duovex::game
