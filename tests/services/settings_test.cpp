/*
 * Checks the stored settings and the theme, localization and audio services that take their theme,
 * language and sound switch from them. The settings provider is booted before the service that
 * follows it. A test changes a setting through the provider, or writes its key to the store before
 * booting, and then looks at what the service shows, plays, logs or stores. The text table parser
 * is tested without the fixture.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/services/iaudio.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "services/audio/audio_provider.h"
#include "services/localization/localization_provider.h"
#include "services/not_implemented_exception.h"
#include "services/settings/settings_provider.h"
#include "services/theme/theme_service_provider.h"
#include "tests/support/service_fixture.h"

namespace duovex::services {
namespace {

using namespace contracts;
using framework::Language;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// The settings, and the three services that follow them.
class SettingsTest : public test::ServiceFixture {
 protected:
  ISettings& BootSettings() { return Boot<ISettings, SettingsProvider>(); }

  // Only DAY and NIGHT have a template.
  IThemeService& BootThemes() {
    BootSettings();
    for (const auto& [name, color] :
         {std::pair("Day", engine::kWhite), {"Night", engine::kBlack}}) {
      // Each template puts a ThemeDictionary with its own background colour on the object made
      // from it, so a test can tell Day (white) from Night (black). The colour is captured by
      // value because the callback outlives this loop.
      engine::Templates::Register(
          std::string("Themes/Theme_") + name, [color](engine::Object& root) {
            root.Add<ThemeDictionary>().colors[ThemeColor::mainBgColor] = color;
          });
    }
    return Boot<IThemeService, ThemeServiceProvider>();
  }
};

TEST_F(SettingsTest, StartsWithDefaultsAndWritesNothing) {
  const auto& settings = BootSettings();
  EXPECT_TRUE(settings.GetSettingBool(SettingsType::SFX));
  EXPECT_TRUE(settings.GetSettingBool(SettingsType::ADS_ENABLED));
  EXPECT_EQ(settings.GetSettingEnum<Theme>(SettingsType::THEME), Theme::DAY);
  EXPECT_EQ(settings.GetSettingEnum<Language>(SettingsType::LANGUAGE), Language::EN);
  EXPECT_TRUE(store.values.empty());
}

TEST_F(SettingsTest, EveryChangedSettingOutlivesAKill) {
  auto& settings = BootSettings();
  settings.SetSetting(SettingsType::THEME, Theme::NIGHT);
  for (const SettingsType type :
       {SettingsType::SFX, SettingsType::NOTIFICATION, SettingsType::ADS_ENABLED}) {
    // Sound and ads are on by default, so reading false after the restart proves that the value
    // was stored.
    settings.SetSetting(type, false);
  }

  KillAndRestart();
  const auto& reloaded = BootSettings();
  EXPECT_EQ(reloaded.GetSettingEnum<Theme>(SettingsType::THEME), Theme::NIGHT);
  EXPECT_FALSE(reloaded.GetSettingBool(SettingsType::SFX));
  EXPECT_FALSE(reloaded.GetSettingBool(SettingsType::NOTIFICATION));
  EXPECT_FALSE(reloaded.GetSettingBool(SettingsType::ADS_ENABLED));
}

TEST_F(SettingsTest, TellsTheListenersOfThatSettingEvenWhenNothingChanged) {
  auto& settings = BootSettings();
  int calls = 0;
  const auto listener = settings.AddSettingsListener(SettingsType::SFX, [&] { ++calls; });
  // SFX is already on, so this changes nothing and is still announced. The ADS_ENABLED change
  // below does not reach an SFX listener.
  settings.SetSetting(SettingsType::SFX, true);
  settings.SetSetting(SettingsType::ADS_ENABLED, false);
  EXPECT_EQ(calls, 1);
}

TEST_F(SettingsTest, AGetterThrowsForAnotherKindAndAfterTheEnd) {
  const auto& settings = BootSettings();
  EXPECT_THAT(
      [&] { settings.GetSettingInt(SettingsType::SFX); },
      ThrowsMessage<std::exception>(StrEq("No Settings of type : SFXdoes not hold INT value")));
  // After Quit the provider still takes the call but no longer finds the setting, so even the
  // right getter throws, with the shorter message.
  Quit();
  EXPECT_THAT([&] { settings.GetSettingBool(SettingsType::SFX); },
              ThrowsMessage<std::exception>(StrEq("No Settings of type : SFX")));
}

TEST_F(SettingsTest, EachThemeSwitchReplacesTheTemplateBeforeTheListenersRun) {
  auto& themes = BootThemes();
  std::vector<engine::Color> seen;
  // The listener reads the colour during the switch itself, so black shows that the new template
  // was in place before the call. Switching to the theme already in use calls it again.
  const auto listener = themes.AddListener([&] { seen.push_back(themes.GetBackgroundColor()); });
  themes.SwitchTheme(Theme::NIGHT);
  themes.SwitchTheme(Theme::NIGHT);
  EXPECT_THAT(seen, ElementsAre(engine::kBlack, engine::kBlack));
  EXPECT_EQ(engine::Scene::Root().GetAllInChildren<ThemeDictionary>().size(), 1u);
  EXPECT_TRUE(harness.Find("Theme_Night"));
}

TEST_F(SettingsTest, AThemeWithoutATemplateFallsBackToDay) {
  // NEON is a named theme that has no template here. The fallback is also written back to the
  // store: key_theme becomes 2, the number of DAY.
  for (const int stored : {39, 45, -1, static_cast<int>(Theme::NEON)}) {
    Restart();
    store.SetInt("key_theme", stored);
    EXPECT_EQ(BootThemes().GetCurrentTheme(), Theme::DAY) << stored;
    EXPECT_EQ(store.GetInt("key_theme"), 2);
    EXPECT_TRUE(harness.Find("Theme_Day"));
  }
}

TEST_F(SettingsTest, ThemeDatesAreStoredAndADamagedOneCountsAsNone) {
  auto& themes = BootThemes();
  themes.SetThemeAvailable(Theme::EMPTY, true);
  EXPECT_TRUE(harness.Log().Contains("Theme EMPTY can not be found!"));
  EXPECT_EQ(themes.GetPurchaseDate(Theme::NEON).Year(), 1);

  // A date is stored even though the flag is false. NEON's key is the only one flushed, so the
  // refused EMPTY left nothing behind.
  themes.SetThemeAvailable(Theme::NEON, false);
  EXPECT_EQ(themes.GetPurchaseDate(Theme::NEON), engine::Time::LocalNow());
  EXPECT_THAT(store.flushed.Keys(), ElementsAre("_theme_pDate_NEON"));

  store.SetString("_theme_pDate_NEON", "yesterday");
  EXPECT_EQ(themes.GetPurchaseDate(Theme::NEON).Year(), 1);
  EXPECT_TRUE(harness.Log().Contains("yesterday"));
}

TEST_F(SettingsTest, ALanguageWithoutTextsGetsEnglishAndIsCorrectedOnlyAtStart) {
  store.SetInt("key_language", static_cast<int>(Language::TR));
  auto& settings = BootSettings();
  const auto& texts = Boot<ILocalization, LocalizationProvider>();
  EXPECT_TRUE(harness.Log().Contains("Language: TR cannot found. Falling back to English."));
  EXPECT_EQ(store.GetInt("key_language"), 2);

  // The boot rewrote the stored TR to 2, which is English. A later change to DE stays stored as 1,
  // while the lookups still find a text for each key.
  settings.SetSetting(SettingsType::LANGUAGE, Language::DE);
  EXPECT_EQ(store.GetInt("key_language"), 1);
  for (const Dict key : support::EnumValues<Dict>()) EXPECT_NE(texts.GetString(key), "PLACEHOLDER");
  EXPECT_EQ(texts.GetString(static_cast<Dict>(3)), "PLACEHOLDER");
  // Without arguments the slot for the version shows as [], and surplus arguments are dropped.
  EXPECT_EQ(texts.GetString(Dict::VERSION), "Version []");
  EXPECT_EQ(texts.GetString(Dict::VERSION, {"1.2", "extra"}), "Version 1.2");
}

TEST(TextTable, ReadsLinesAndStopsAtAMalformedOne) {
  // Holds a comment, a blank line and one entry. The key is matched regardless of case, a
  // backslash followed by n becomes a line break, and what follows a second ## is dropped.
  const std::string good = "# note\n \r\ncredits_text ## A\\nB ## ignored\r\n";
  for (const char* bad : {" # not a comment", "VERSION", "NOPE ## x", "CREDITS_TEXT ## again"}) {
    TextTable table;
    // Each bad line follows the good text, and the entry read before it must stay in the table.
    // The last one repeats the key in capitals and counts as a duplicate.
    EXPECT_THROW(ReadTexts(good + bad, table), framework::Exception) << bad;
    EXPECT_EQ(table, (TextTable{{Dict::CREDITS_TEXT, "A\nB"}}));
  }
}

TEST_F(SettingsTest, EveryEffectHasAClipOfItsOwn) {
  BootSettings();
  auto& audio = Boot<IAudio, AudioProvider>();
  for (const auto effect :
       {Effect::kClick, Effect::kMoveFail, Effect::kMoveSuccess, Effect::kNewBatch,
        Effect::kBrickExplode1, Effect::kBrickExplode23, Effect::kBrickExplode4,
        Effect::kBrickExplode5, Effect::kGameOver, Effect::kGameOverHiScore, Effect::kNewRecord,
        Effect::kPlayBtn, Effect::kRotatePiece, Effect::kUndoPowerUp}) {
    for (int i = 0; i < 20; ++i) audio.PlayEffect(effect);
  }
  std::set<std::string> played(harness.PlayedSounds().begin(), harness.PlayedSounds().end());
  // The folder also holds this file, which is no sound. With it added the sets must match exactly,
  // so a clip that is missing fails the test, and so does one that no effect plays.
  played.insert("Services/Audio/AudioDict.json");
  EXPECT_THAT(played,
              testing::UnorderedElementsAreArray(engine::Resources::List("Services/Audio")));
  EXPECT_THAT(harness.Log().Problems(), testing::IsEmpty());
}

TEST_F(SettingsTest, EffectsFollowTheSfxSetting) {
  store.SetBool("key_sndEnabled", false);
  auto& settings = BootSettings();
  auto& audio = Boot<IAudio, AudioProvider>();
  audio.PlayEffect("click");
  // A number is accepted for a yes or no setting, and 1 turns the sound on.
  settings.SetSetting(SettingsType::SFX, 1);
  audio.PlayEffect("play_btn", 0, 2, true);
  audio.PlayEffect("brick_explode_23");
  EXPECT_THAT(harness.PlayedSounds(), ElementsAre("Services/Audio/play_btn.wav"));
  EXPECT_EQ(harness.Log().Count("Effect not matched with a clip."), 1);
  EXPECT_THROW(audio.ToggleAudio(), NotImplementedException);
}

}  // namespace
}  // namespace duovex::services
