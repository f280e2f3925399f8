/*
 * Turns the debug actions into a list of named callbacks for a panel to show. The callbacks fetch
 * their service or the current board when they run, not when the list is built, so a list made
 * early still acts on the game as it is at that moment. The score action goes through the board's
 * message bus; the others call a service directly.
 */
#include "screens/debug/debug_options.h"

#include <utility>

#include "contracts/ads/iad_manager.h"
#include "contracts/services/game_services.h"
#include "contracts/services/istar.h"
#include "contracts/services/itheme_service.h"
#include "game/board/board.h"
#include "game/bus/message_bus.h"
#include "game/lifecycle/game.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using contracts::Theme;
using enum Theme;

// The labels are written out by hand and not derived from the enumerators, so spellings may
// differ, as with SetGarageTheme and GARRAGE. A theme without a row here gets no action in the
// list.
constexpr std::pair<const char*, Theme> kThemeSetters[] = {
    {"SetAutumnTheme", AUTUMN},
    {"SetBlackTheme", BLACK},
    {"SetDayTheme", DAY},
    {"SetGarageTheme", GARRAGE},
    {"SetIceTheme", ICE},
    {"SetKitchenTheme", KITCHEN},
    {"SetNightTheme", NIGHT},
    {"SetPurpleTheme", PURPLE},
    {"SetSoftTheme", SOFT},
    {"SetSummerTheme", SUMMER},
    {"SetWinterTheme", WINTER},
    {"SetBabyTheme", BABY},
    {"SetBeesHoneyTheme", BEESHONEY},
    {"SetCandyTheme", CANDY},
    {"SetChristmasTheme", CHRISTMAS},
    {"SetCoffeeTheme", COFFEE},
    {"SetDesertTheme", DESERT},
    {"SetDragonsTheme", DRAGONS},
    {"SetFirePlaceTheme", FIREPLACE},
    {"SetFlowerGardensTheme", FLOWERGARDENS},
    {"SetFottballTheme", FOOTBALL},
    {"SetForestTheme", FOREST},
    {"SetHalloweenTheme", HALLOWEEN},
    {"SetIceCreamTheme", ICECREAM},
    {"SetKidsTheme", KIDS},
    {"SetLoveTheme", LOVE},
    {"SetMoviesTheme", MOVIES},
    {"SetMusicNotesTheme", MUSICNOTES},
    {"SetNeonTheme", NEON},
    {"SetOfficeTheme", OFFICE},
    {"SetPinkTheme", PINK},
    {"SetRacingTheme", RACING},
    {"SetRetroTheme", RETRO},
    {"SetSchoolBoardTheme", SCHOOLBOARD},
    {"SetSpaceTheme", SPACE},
    {"SetTimeClockTheme", TIMECLOCK},
    {"SetUnderWaterTheme", UNDERWATER},
    {"SetWesternTheme", WESTERN},
    {"SetWoodTheme", WOOD},
};

}  // namespace

// Gives 43 actions: the four named here, then one for each of the 39 rows of the table.
// Add950Score is the one that captures this, so the object has to outlive the list.
std::vector<DebugOptions::Action> DebugOptions::Actions() {
  std::vector<Action> actions = {
      {"Add1000Star", Add1000Star},
      {"ShowInterstitialsAndPrecache", ShowInterstitialsAndPrecache},
      {"Add950Score", [this] { Add950Score(); }},
      {"UpdateTheme", UpdateTheme},
  };
  for (const auto& setter : kThemeSetters) {
    // The theme is copied into the callback, which then depends on neither the loop nor this
    // object. The refresh comes after the switch, so that it works with the new theme.
    actions.push_back({setter.first, [theme = setter.second] {
                         SwitchTheme(theme);
                         UpdateTheme();
                       }});
  }
  return actions;
}

void DebugOptions::Add1000Star() { GameServices::GetStarService().AddStar(1000); }

void DebugOptions::ShowInterstitialsAndPrecache() {
  GameServices::GetAdManager().ShowInterstitial();
}

void DebugOptions::Add950Score() {
  game::Board* board = game::Game::CurrentBoard();
  // The message carries this, which is why the method is not static like the others. Without a
  // board there is no bus to publish on, so nothing is sent.
  if (board) board->GetMessageBus().Publish({game::Topic::AddScore, this, game::ScoreData{950}});
}

void DebugOptions::UpdateTheme() { GameServices::GetThemeService().RefreshTheme(); }

void DebugOptions::SwitchTheme(Theme target_theme) {
  GameServices::GetThemeService().SwitchTheme(target_theme);
}

}  // namespace duovex::screens
