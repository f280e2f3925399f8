/*
 * Checks the consent texts from the JSON tables up: their shape, the translator that looks phrases
 * up in them, and the conversion of Markdown to rich text. The tables are compared with English as
 * the model, so wording is free while keys, placeholders and links are not. The translator's
 * static functions change what its shared instance says, so the order of steps within a test
 * matters.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <re2/re2.h>

#include "consent/texts/phrase.h"
#include "consent/texts/rich_text_formatter.h"
#include "consent/texts/translator.h"
#include "engine/io/resources.h"
#include "support/json.h"
#include "support/text.h"
#include "tests/support/engine_harness.h"

namespace duovex::consent {
namespace {

// For each key: its placeholders and link ids, and whether it is empty.
std::map<std::string, std::set<std::string>> ShapeOf(SupportedLanguage language) {
  const auto table = support::ParseJson(
      engine::Resources::Read("consent/texts/" + support::EnumName(language) + ".json").value());
  // The outer brackets are the capture that FindAndConsume copies into the token. A placeholder
  // has a single digit: {0} is found, {10} would not be.
  const RE2 pattern(R"((\{\d\}|<link="\w+">))");
  std::map<std::string, std::set<std::string>> shape;
  for (const auto& entry : table.value().items()) {
    const std::string text = entry.value();
    // The marker sets an empty text apart from one without placeholders. As a set, the shape
    // ignores order and repeats: "{0}h {1}m {2}s" gives text, {0}, {1} and {2}.
    shape[entry.key()] = {text.empty() ? "empty" : "text"};
    re2::StringPiece rest = text;
    for (std::string token; RE2::FindAndConsume(&rest, pattern, &token);)
      shape[entry.key()].insert(token);
  }
  return shape;
}

class ConsentTexts : public testing::Test {
  test::EngineHarness harness_;
};

TEST_F(ConsentTexts, EveryLanguageHasTheKeysPlaceholdersAndLinksOfEnglish) {
  const auto english = ShapeOf(SupportedLanguage::EN);
  // A key lost from all tables at once would pass the comparison below; the fixed count catches
  // it, and has to change whenever a key is added or removed.
  EXPECT_EQ(english.size(), 88);
  for (const auto language : support::EnumValues<SupportedLanguage>()) {
    SCOPED_TRACE(support::EnumName(language));
    EXPECT_THAT(ShapeOf(language), testing::ContainerEq(english));
    Translator translator(language);
    EXPECT_EQ(translator.GetCustomFontAsset().has_value(), translator.NeedsCustomFont());
  }
}

TEST_F(ConsentTexts, FollowTheSystemLanguage) {
  using enum SupportedLanguage;
  int changes = 0;
  Translator::OnLanguageChanged().connect([&] { ++changes; });
  // The last number is the total of signals so far. Repeating German, even in lower case, adds
  // none; Portuguese falls back to English and counts as a change; Unknown after Chinese stays at
  // 4, since both end in English.
  const std::tuple<const char*, SupportedLanguage, int> steps[] = {{"German", DE, 1},
                                                                   {"German", DE, 1},
                                                                   {"german", DE, 1},
                                                                   {"Portuguese", EN, 2},
                                                                   {"ChineseTraditional", CH_TW, 3},
                                                                   {"Chinese", EN, 4},
                                                                   {"Unknown", EN, 4}};
  for (const auto& [name, language, changes_so_far] : steps) {
    Translator::SwitchTranslationViaSystemLanguage(name);
    EXPECT_EQ(Translator::Instance().Language(), language) << name;
    EXPECT_EQ(changes, changes_so_far) << name;
  }
}

TEST_F(ConsentTexts, FillInValuesAndShowAMissingKey) {
  const Translator& texts = Translator::Instance();
  // Values go in as they are: the second looks like a placeholder but is not filled in turn, which
  // would give "3h 3m 9s".
  EXPECT_EQ(texts.GetPhrase(phrase::AgeGate_HardAge_UpdateCounter, 3, "{0}", 9), "3h {0}m 9s");
  EXPECT_EQ(texts.GetPhrase(phrase::AgeGate_HardAge_UpdateCounter), "{0}h {1}m {2}s");
  EXPECT_EQ(texts.GetPhrase("Foo"), "{Foo}");
  EXPECT_EQ(texts.GetPhrase("Foo", 1, 2), "{Foo with ARGS: [ 1, 2 ]}");
}

TEST_F(ConsentTexts, FromTheServerGoIntoTheLanguageTheyAreIn) {
  Translator::Instance();
  Translator::SetTranslationsFromJson(
      R"({"languageText":{"language":"French","Notice_Title":"Coucou","Foo":"x"}})");
  EXPECT_EQ(Translator::Instance().GetPhrase(phrase::Notice_Title), "Coucou");
  // The message has no text for this key, so the one from the French table still stands.
  EXPECT_EQ(Translator::Instance().GetPhrase(phrase::Notice_Accept), "ACCEPTER");
  // Foo was in the message, yet it is still missing: a key that the table lacks is not added.
  EXPECT_EQ(Translator::Instance().GetPhrase("Foo"), "{Foo}");
  for (const char* bad : {"[", "[]", "{}", R"({"languageText":{}})"}) {
    EXPECT_ANY_THROW(Translator::SetTranslationsFromJson(bad)) << bad;
  }
}

// The texts tell the player which button to tap, so the button must use their verb.
TEST_F(ConsentTexts, TheLimitedSharingButtonSaysWhatItsTextsSay) {
  using enum SupportedLanguage;
  const std::pair<SupportedLanguage, std::vector<std::string>> verbs[] = {{KR, {"켜"}},
                                                                          {RU, {"ВКЛЮЧ", "Включ"}}};
  for (const auto& [language, forms] : verbs) {
    const Translator texts(language);
    for (const char* key : {phrase::PrivacySettings_EnableLimitedDataSharing,
                            phrase::CCPA_EnableLimitedDataSharing_Body,
                            phrase::CCPA_EnableLimitedDataSharingConfirmation_Body}) {
      const std::string text = texts.GetPhrase(key);
      EXPECT_TRUE(std::ranges::any_of(
          forms, [&](const auto& verb) { return support::Contains(text, verb); }))
          << support::EnumName(language) << " " << key;
    }
  }
}

TEST(RichText, IsWrittenFromMarkdown) {
  // The two lists differ by a blank line between the items. It makes the second a loose list,
  // whose items are paragraphs, and their line breaks end up inside the indent.
  const std::pair<const char*, const char*> cases[] = {
      {"a **b** *c*\nd", "a <b>b</b> c\nd"},
      {"[x](http://y)", "<color=#1078FC><b><link=\"http://y\">x</link></b></color>"},
      {"## T\nbody", "<size=+2>T</size>\n\nbody"},
      {"- a\n- b", "<indent=15%>a</indent>\n<indent=15%>b</indent>"},
      {"- a\n\n- b", "<indent=15%>\na\n</indent>\n<indent=15%>\nb\n</indent>"},
      {"`c`", "<margin=5em><mark=#cecece><color=#000000>c</color></mark></margin>"},
      {"> q", "<margin=5em><mark=#cecece><color=#000000>\nq\n</color></mark></margin>"},
      {"    code", "<margin=5em><mark=#cecece><color=#000000></color></mark></margin>"},
      {"<div>raw</div>", "<div>raw</div>"},
      {"", ""}};
  for (const auto& [markdown, expected] : cases) EXPECT_EQ(MarkDownToRichText(markdown), expected);
}

}  // namespace
}  // namespace duovex::consent
