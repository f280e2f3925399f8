/*
 * Puts the icon's sprite on its object and colours it for the current theme, on waking and again
 * when the theme service reports a change. The colour is white, one of two entries of the theme's
 * dictionary, or grey.
 */
#include "game/pieces/piece_rotate_icon_renderer.h"

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "contracts/themes/theme_dictionary.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/object.h"
#include "game/grid/metrics.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using contracts::ThemeColor;

constexpr engine::Color kGrey = engine::Color::Rgb(0x404145);
// In blocks: small enough to leave every shape readable.
constexpr float kIconSize = 0.9f;

engine::Color IconColor(contracts::Theme theme, const contracts::ThemeDictionary& dictionary) {
  using enum contracts::Theme;
  // clang-format off
  switch (theme) {
    case BLACK: case GARRAGE: case ICE: case CHRISTMAS: case WINTER: case DRAGONS: case FIREPLACE:
    case FLOWERGARDENS: case FOREST: case HALLOWEEN: case OFFICE: case SCHOOLBOARD:
      return engine::kWhite;
    case NIGHT: case PURPLE: case LOVE: case MOVIES: case NEON: case SPACE: case TIMECLOCK:
    case WOOD:
      return dictionary.Color(ThemeColor::pauseButtonIconColor);
    case MUSICNOTES:
      return dictionary.Color(ThemeColor::InGameTopScoreTextColor);
    // A theme without a case above gets grey with no warning, so one on which grey does not show
    // needs a case of its own.
    default:
      return kGrey;
  }
  // clang-format on
}

}  // namespace

void PieceRotateIconRenderer::Awake() {
  auto& icon = Owner().Add<engine::SpriteRenderer>(engine::Sprite::Load("icons/rotate.svg"));
  icon.size = {kIconSize, kIconSize};
  icon.sorting_layer = SortingLayer::kGameEffect;
  // The connection is a member, so listening ends with the component.
  theme_listener_ =
      GameServices::GetThemeService().AddListener(Guard([this] { SetPowerUpsThemeColors(); }));
  // Colours the icon now, without waiting for a theme change.
  SetPowerUpsThemeColors();
}

void PieceRotateIconRenderer::SetPowerUpsThemeColors() {
  const contracts::IThemeService& themes = GameServices::GetThemeService();
  // The renderer is looked up on the owner, so Awake() has to add it before the first call.
  Owner().Get<engine::SpriteRenderer>()->color =
      IconColor(themes.GetCurrentTheme(), themes.GetCurrentDictionary());
}

}  // namespace duovex::game
