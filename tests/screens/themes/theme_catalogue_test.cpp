/*
 * Measures the look of the whole catalogue instead of comparing it with stored pictures. A fixture
 * registers the themes and hands each one's dictionary to a check, which tests contrast between
 * paired color slots, the color distance of blocks from empty cells, or uniqueness across themes.
 * Contrast ratios serve for texts and icons, while plain color distance serves where hue counts.
 * The last two tests need no registered theme and pin down the fallback colors and the choice of
 * the power-up icon's color.
 */
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "contracts/themes/theme_dictionary.h"
#include "screens/themes/art/theme_art.h"
#include "screens/themes/contrast.h"
#include "screens/themes/panel_colors.h"
#include "screens/themes/theme_templates.h"
#include "tests/support/engine_harness.h"

namespace duovex::screens {
namespace {

using contracts::Theme;
using contracts::ThemeColor;
using contracts::ThemeDictionary;
using contracts::Type;
using engine::Color;
using enum ThemeColor;

// Up to 1.73. Unlike the contrast ratio it sees hue, which is how pastel blocks stand out.
float Distance(Color a, Color b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// The picture's mean colour, as drawn over `ground`.
Color MeanColor(const engine::Sprite& sprite, Color ground) {
  constexpr int kSide = 24;
  const engine::Bitmap bitmap = sprite.GetPicture()->Rasterize(kSide, kSide);
  Color sum = engine::kTransparent;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Color pixel = bitmap.At(i % kSide, i / kSide);
    // Each pixel is laid over the ground by its alpha, so transparent parts count as ground: at
    // alpha 0.5 a pixel adds the color halfway between the two.
    sum = sum + Mix(ground, pixel, pixel.a);
  }
  return sum * (1.f / (kSide * kSide));
}

class ThemeCatalogueTest : public testing::Test {
 protected:
  // Registration has to come before the first template is instantiated. The engine harness is a
  // member, so it already exists when this runs.
  ThemeCatalogueTest() { RegisterThemes(); }

  template <class Check>
  void ForEachTheme(Check check) {
    for (int number = 0; number < contracts::kThemeCount; ++number) {
      // A number without a template path makes value() throw, which fails the test instead of
      // skipping the theme. The trace then names the theme in each failure.
      const std::string name = contracts::TemplatePathOf(Theme{number}).value();
      SCOPED_TRACE(name);
      check(Theme{number},
            *engine::Templates::Instantiate("Themes/" + name)->Get<ThemeDictionary>());
    }
  }

  test::EngineHarness engine_;
};

TEST_F(ThemeCatalogueTest, TextsAndIconsAreLegible) {
  const struct {
    ThemeColor ink, ground;
    // Pairs that give no ratio of their own are held to the icon contrast; the popup text at the
    // end of the list asks for the text contrast.
    float ratio = kIconContrast;
  } kPairs[] = {
      {MainMenuScoreTextColor, mainBgColor},
      {MainMenuScoreCupIcon, mainBgColor},
      {InGameCurrentScoreTextColor, mainBgColor},
      {InGameTopScoreTextColor, mainBgColor},
      {StarColor, mainBgColor},
      {PauseMenuScoreBackground, popupPanelBgColor},
      {PauseMenuShareIconColor, PauseMenuScoreBackground},
      {MainMenuPlayIconColor, MainMenuPlayButtonUp},
      {MainMenuPlayIconColor, MainMenuPlayButtonDown},
      {MainMenuPlayIconColor, MainMenuRateButtonUp},
      {MainMenuPlayIconColor, MainMenuThemeButtonUp},
      {MainMenuSettingsIcon, MainMenuSettingsButtonUp},
      {pauseButtonIconColor, pauseButtonUpColor},
      {SettingsMenuIcon, SettingsMenuButtonUp},
      {SettingsMenuButtonUp, SettingsMenuBackground},
      {PauseMenuHomeButtonIconColor, PauseMenuHomeButtonUp},
      {PauseMenuRestartButtonIconColor, PauseMenuRestartButtonUp},
      {PauseMenuSFXButtonIconColor, PauseMenuSFXButtonUp},
      {PauseMenuShareIconColor, PauseMenuSharePictureButtonBgUpColor},
      {RewardedVideoButtonTextColor, RewardedVideoButtonUpColor},
      {ShareGIFPercentageTextColor, ShareGIFContainerBackgroundColor},
      {TrashButtonTrashIconColor, TrashButtonBGColor},
      {TrashButtonOverTrashIconColor, TrashButtonOverBGColor},
      {GenericPopupTextColor, GenericPopupTextBackgroundColor, kTextContrast},
  };
  ForEachTheme([&](Theme, const ThemeDictionary& theme) {
    for (const auto& [ink, ground, ratio] : kPairs) {
      EXPECT_GE(ContrastRatio(theme.Color(ink), theme.Color(ground)), ratio)
          << "slot " << static_cast<int>(ink) << " on slot " << static_cast<int>(ground);
    }
    // This icon's color is computed from the theme rather than stored in a slot, so it cannot be
    // listed among the pairs above.
    EXPECT_GE(ContrastRatio(PowerUpIconColor(theme.colors), theme.Color(MainMenuScoreCupIcon)),
              kIconContrast);
    // These faces only have to differ from the background, not to be read on it. Distance lets a
    // button of similar lightness pass by its hue.
    for (const ThemeColor button : {MainMenuPlayButtonUp, MainMenuThemeButtonUp,
                                    MainMenuRateButtonUp, PauseMenuRestartButtonUp}) {
      EXPECT_GT(Distance(theme.Color(button), theme.Color(mainBgColor)), 0.2f)
          << "slot " << static_cast<int>(button);
    }
  });
}

TEST_F(ThemeCatalogueTest, DrawnBlocksStandOutFromEmptyCells) {
  ForEachTheme([](Theme, const ThemeDictionary& theme) {
    const Color ground = theme.Color(mainBgColor);
    const Color cell = MeanColor(theme.GetBaseSprite(), ground);
    // An empty cell may be faint, but it has to be visible. Blocks are then measured against the
    // cell, not the background, with a much larger minimum, since the two are seen side by side on
    // the board.
    EXPECT_GT(Distance(cell, ground), 0.06f);
    for (int number = 1; number <= 9; ++number) {
      EXPECT_GT(Distance(MeanColor(theme.GetSprite(Type{number}), ground), cell), 0.28f)
          << "type " << number;
    }
  });
}

TEST_F(ThemeCatalogueTest, EachThemeHasALookOfItsOwn) {
  std::set<std::string> titles, backgrounds, scenes;
  ForEachTheme([&](Theme theme, const ThemeDictionary& dictionary) {
    const ThemeDesign design = ThemeDesign::Load(theme);
    // The second part of insert's result is false for a value already in the set, so a clash is
    // reported at the later of the two themes.
    EXPECT_TRUE(titles.insert(design.title).second);
    EXPECT_TRUE(backgrounds.insert(design.palette.background.ToHex()).second);
    // Leaves the check for this theme only. Designs without a scene would otherwise clash with
    // each other on the empty name.
    if (design.scene.empty()) return;
    EXPECT_TRUE(scenes.insert(design.scene).second);
    // A scene must leave something on the picture: the comparison is with a bitmap of the same
    // size on which nothing was drawn.
    EXPECT_NE(dictionary.background_image_sprite.GetPicture()->Rasterize(27, 48),
              engine::Bitmap(27, 48));
  });
}

TEST(ThemeDictionaryTest, UnsetSlotsFallBackAndOnlyBlocksHaveSprites) {
  // No color is set, so each lookup below has to fall back: the first two slots have defaults of
  // their own, the stroke gives white.
  const ThemeDictionary theme;
  EXPECT_EQ(theme.Color(MainMenuPlayButtonUp), Color::Rgb(0x98DC55));
  EXPECT_EQ(theme.Color(popupPanelBgColor), Color::Rgb(0xFFFFFF, 125 / 255.f));
  EXPECT_EQ(theme.Color(StrokeColor), engine::kWhite);
  EXPECT_THROW(theme.GetSprite(Type::Empty), std::out_of_range);
  EXPECT_THROW(theme.GetSprite(Type{10}), std::out_of_range);
}

TEST(PowerUpIconColorTest, IsDarkOnALightOrEqualFace) {
  const Color dark = Color::Rgb(0x404145);
  const Color home = Color::Rgb(0x112233);
  // The dark icon needs both red and green above 200: 0xC9 is 201 and passes even with no blue,
  // while 0xC8 is 200 and fails in either channel. The last face equals the home icon's color,
  // which would vanish on it, so dark is chosen there too.
  const std::pair<Color, Color> kCases[] = {{Color::Rgb(0xC9C900), dark},
                                            {Color::Rgb(0xC8FFFF), home},
                                            {Color::Rgb(0xFFC8FF), home},
                                            {home, dark}};
  for (const auto& [face, icon] : kCases) {
    contracts::ThemeColors colors;
    colors[MainMenuScoreCupIcon] = face;
    colors[PauseMenuHomeButtonIconColor] = home;
    EXPECT_EQ(PowerUpIconColor(colors), icon) << face.ToHex();
  }
}

}  // namespace
}  // namespace duovex::screens
