/*
 * Plays whole starts of the consent service against a fake server and checks which dialog is up,
 * which events fired, and what was sent to the server and to analytics. Launch begins a new run on
 * the store left by the previous one, so several launches in a test are the successive starts of
 * one player. Requests and events are cleared with a new run, and expectations therefore cover the
 * latest run. The player's country and locale are set separately, because the age gate follows the
 * first and the consent question the second.
 */
#include "consent/eea.h"
#include "framework/infra/application_info.h"
#include "tests/consent/consent_fixture.h"

namespace duovex::consent {
namespace {

using contracts::ConsentStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum DialogType;

class ConsentBoot : public ConsentFixture {
 protected:
  // Stops at the hard age gate: the British address brings up the age question, and the first age
  // button stands for 13-17. The boot stays unfinished, so events is still empty afterwards.
  void LaunchBlocked() {
    place.country = "GB";
    Launch("en_GB");
    Tap("AcceptButton");
    Tap("AgeButton-0");
    Tap("ContinueButton");
    ASSERT_EQ(Shown(), AgeGateHardAge);
  }
};

TEST_F(ConsentBoot, AsksAnAmericanForTheTermsOnce) {
  Launch();
  ASSERT_EQ(Shown(), Notice);
  // The back key must not close the notice; the links followed next are on it.
  harness.PressBack();
  Follow("tosLink");
  Follow("privacyPolicyLink");
  EXPECT_THAT(harness.OpenedUrls(), ElementsAre("https://x.test/terms", "https://x.test/privacy"));
  // An American meets no age gate, so "age" fires while the notice is still open. The boot waits
  // for the answer, and nothing is sent before it.
  EXPECT_THAT(events, ElementsAre("age"));
  EXPECT_THAT(server.Paths(), IsEmpty());

  Tap("AcceptButton");
  EXPECT_THAT(events, ElementsAre("age", "boot NoResponse"));
  // The button and the end of the boot both ask for the terms report, and share one request.
  EXPECT_THAT(server.Paths(), ElementsAre("/accept", "/legal/amended"));
  EXPECT_THAT(TakeFunnel(), ElementsAre("tos_notice visible", "tos_notice terms_of_services",
                                        "tos_notice accept"));

  // The acceptance is stored and was reported, so the second start shows no dialog and just looks
  // for amended terms.
  Launch();
  EXPECT_THAT(events, ElementsAre("age", "boot NoResponse"));
  EXPECT_THAT(server.Paths(), ElementsAre("/legal/amended"));
  EXPECT_FALSE(harness.Find("Overlay"));
}

TEST_F(ConsentBoot, AsksAGermanForConsentInGerman) {
  // The place is still in the US, so it is the locale alone that brings up the consent dialog and
  // picks its language.
  Launch("de_DE");
  EXPECT_EQ(TextOf(harness, "AcceptButton"), "AKZEPTIEREN");
  Tap("AcceptButton");
  ASSERT_EQ(Shown(), GDPRConsent);
  Follow("legalAds");
  EXPECT_THAT(harness.OpenedUrls(), ElementsAre("https://x.test/ads"));
  Tap("DenyButton");

  EXPECT_THAT(events, ElementsAre("age", "gdpr Deny", "boot Deny"));
  EXPECT_EQ(server.Last("/consent/deny")["locale"], "de_DE");
  EXPECT_EQ(server.Last("/consent/deny")["language"], "German");
  EXPECT_TRUE(service->IsAnyComplianceApplies());
  EXPECT_EQ(service->GetCurrentComplianceConsentStatus(), ConsentStatus::Deny);

  // Kills the app first, so the answer has to be on the device already. The next start repeats it
  // in the boot event without asking or reporting again.
  KillAndRestart();
  Launch("de_DE");
  EXPECT_THAT(events, ElementsAre("age", "boot Deny"));
  EXPECT_EQ(server.Count("/consent"), 0);
}

TEST_F(ConsentBoot, ReportsAnOfflineStartsAnswersAtTheNextOne) {
  SetOnline(false);
  place.country = "GB";
  Launch("fr_FR");
  // The two taps answer the notice and the consent dialog. Despite the British address no age gate
  // appears in this offline start.
  Tap("AcceptButton");
  Tap("AcceptButton");
  EXPECT_THAT(events, ElementsAre("age", "gdpr Accept", "boot Accept"));
  EXPECT_THAT(server.Paths(), IsEmpty());

  SetOnline(true);
  // Moves the player out of Britain, since an online start there would stop at the age gate.
  place.country = "FR";
  server.Fail("/accept");
  Launch("fr_FR");
  // The consent report waits for the terms report: while /accept fails, nothing else is sent.
  EXPECT_THAT(server.Paths(), ElementsAre("/accept"));

  server.Serve("/accept");
  Launch("fr_FR");
  EXPECT_THAT(server.Paths(), UnorderedElementsAre("/accept", "/consent/accept", "/legal/amended"));
}

TEST_F(ConsentBoot, ShowsTheNoticeAgainUntilAmendedTermsAreAccepted) {
  LaunchAnswered();
  server.SetLegalVersion("1800000000");
  // An unreadable list counts as no accepted version. Accepting replaces it with a valid one.
  store.SetString("accepted_legal_versions", "[broken");
  // Seeing the notice without accepting it settles nothing, so the second run shows it again.
  for (int run = 0; run < 2; ++run) {
    Launch();
    ASSERT_EQ(Shown(), Notice);
    EXPECT_THAT(TextOf(harness, "Body"), HasSubstr("updated our Terms"));
  }
  Tap("AcceptButton");
  EXPECT_THAT(TakeFunnel(), Contains("tos_notice accept 1800000000"));
  EXPECT_EQ(store.GetString("accepted_legal_versions"), R"(["1800000000"])");
  EXPECT_EQ(server.Count("/accept"), 0);
  Launch();
  EXPECT_EQ(Shown(), None);

  // A failed look for amended terms does not keep the boot from completing.
  server.Fail("/legal/amended");
  Launch();
  EXPECT_THAT(events, Contains("boot NoResponse"));
}

TEST_F(ConsentBoot, ASilentServerHoldsTheStartUpForThreeSecondsOnly) {
  LaunchAnswered();
  server.Hang("/legal/amended");
  // Begin instead of Launch, so that frames and time pass only as counted here. After about 2.5
  // seconds the boot still waits, and another second takes it past the limit of three.
  Begin("en_US");
  harness.Step(2);
  harness.Clock().Advance(2.5);
  harness.Step(3);
  EXPECT_THAT(events, IsEmpty());
  harness.Wait(1);
  EXPECT_THAT(events, ElementsAre("age", "boot NoResponse"));
}

TEST_F(ConsentBoot, CountsAVersionOlderThanTheAcceptanceAsAccepted) {
  // The version is 2021-04-01 08:30:00 UTC.
  const std::pair<const char*, bool> cases[] = {
      {"2021-04-01T08:30:01", true},         {"2021-04-01 08:30:00", false},
      {"2021-04-01T08:30:01.250Z", true},    {"2021-04-01T09:29:00+01:00", false},
      {"2021-04-01T07:31:00.5-01:00", true}, {"soon", false}};
  // An acceptance counts when it is strictly later than 08:30:00 UTC, so the equal time fails.
  // Offsets are applied: 09:29:00+01:00 is 08:29:00 and too early, 07:31:00.5-01:00 is 08:31:00.5
  // and late enough. A time without a zone is read as UTC, and unreadable text does not count.
  server.SetLegalVersion("1617265800");
  for (const auto& [accepted_at, counts] : cases) {
    // Without this, a version stored by an earlier case would satisfy the check of a later one.
    store.DeleteAll();
    server.Serve("/get-user-data", {{"policyAcceptedTime", accepted_at}});
    LaunchAnswered();
    EXPECT_EQ(store.HasKey("accepted_legal_versions"), counts) << accepted_at;
  }
}

TEST_F(ConsentBoot, GreetsAPlayerFromBeforeTheTakeoverAndReportsAgain) {
  // Both the acceptance and its report are on record, yet the player is asked and the acceptance
  // is sent once more.
  store.SetBool("data_policy_terms_of_services_status", true);
  store.SetBool("terms_of_services_status_synced", true);
  Launch();
  EXPECT_THAT(TextOf(harness, "Body"), HasSubstr("Duovex is now part of the Varnox family"));
  Tap("AcceptButton");
  EXPECT_EQ(server.Count("/accept"), 1);
}

TEST_F(ConsentBoot, AsksAgainOnlyWhenTheAdNetworksDiffer) {
  LaunchAnswered("it_IT");
  const std::string shipped = store.GetString("consent_last_read_ad_network_list");
  const std::string version = framework::ApplicationInfo::Version();
  // The question returns when the app version and the network list both differ from the stored
  // ones. With the same version a different list goes unnoticed. A list that is broken or holds
  // something other than strings counts as different.
  const std::tuple<std::string, std::string, DialogType> cases[] = {
      {"0.1", shipped, None},
      {version, R"({"localNetworkList":["other"]})", None},
      {"0.1", R"({"localNetworkList":["other"]})", GDPRConsent},
      {"0.1", R"({"localNetworkList":[1]})", GDPRConsent},
      {"0.1", "{broken", GDPRConsent}};
  for (const auto& [checked_version, list, expected] : cases) {
    store.SetString("consent_last_controlled_app_version_network_list", checked_version);
    store.SetString("consent_last_read_ad_network_list", list);
    Launch("it_IT");
    EXPECT_EQ(Shown(), expected) << checked_version << list;
  }
  // The last case left its dialog unanswered; the flag keeps it from coming back.
  context_flags = {contracts::ComplianceContext::kGdprSkipConsentApproval};
  Launch("it_IT");
  EXPECT_EQ(Shown(), None);
}

TEST_F(ConsentBoot, WithoutACanvasCompletesAndReportsNoAcceptance) {
  // Without the dialog templates no question can be put. The boot has to finish all the same, and
  // must not pass off the unasked terms as accepted.
  has_canvas = false;
  Launch("de_DE");
  OpenSettings();
  EXPECT_THAT(events, ElementsAre("boot NoResponse"));
  EXPECT_THAT(server.Paths(), IsEmpty());
  EXPECT_FALSE(store.GetBool("terms_of_services_status_synced"));
}

TEST_F(ConsentBoot, AsksForConsentOnReturningWithAEuropeanLocale) {
  struct French : framework::DefaultApplicationInfo {
    std::string CurrentLocale() const override { return "fr_FR"; }
  };
  LaunchAnswered();
  harness.Minimize();
  // Changes the locale while the app is in the background. The service notices on the return, asks
  // for consent, and does not fire the boot event again.
  framework::ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<French>());
  harness.Restore();
  harness.Step();
  ASSERT_EQ(Shown(), GDPRConsent);
  Tap("AcceptButton");
  EXPECT_THAT(events, ElementsAre("age", "boot NoResponse", "gdpr Accept"));
  EXPECT_EQ(store.GetString("data_policy_original_locale"), "en_US");
  EXPECT_EQ(store.GetString("data_policy_last_locale"), "fr_FR");
}

TEST_F(ConsentBoot, TheAgeGateGoesByAddressAndRemembersItsLastAnswer) {
  LaunchAnswered();
  // The order matters, because a failed lookup (nullopt) repeats the previous outcome: the gate
  // after " GB ", none after "IE". An empty country is an answer in its own right and lifts the
  // gate set by "Uk". Blanks and case are ignored.
  const std::pair<std::optional<std::string>, DialogType> runs[] = {
      {" GB ", AgeGateAgeCollection}, {std::nullopt, AgeGateAgeCollection}, {"IE", None},
      {std::nullopt, None},           {"Uk", AgeGateAgeCollection},         {"", None}};
  for (const auto& [country, expected] : runs) {
    place.country = country;
    Launch();
    EXPECT_EQ(Shown(), expected) << country.value_or("no answer");
    EXPECT_EQ(service->IsAgeGateApplies(), expected != None);
  }
}

TEST_F(ConsentBoot, BlocksATeenagerForADayAndThenAsksAgain) {
  LaunchBlocked();
  EXPECT_EQ(TextOf(harness, "Counter"), "24h 00m 00s");
  EXPECT_TRUE(service->IsSubjectToHardAgeGate());
  EXPECT_EQ(server.Last("/age-gate-data")["ageInput"], "13-17");
  EXPECT_EQ(server.Last("/age-gate-data")["countryCode"], "gb");
  EXPECT_THAT(
      TakeFunnel(),
      ElementsAre("tos_notice visible", "tos_notice accept", "age_verification_required visible",
                  "age_verification_required enter_age 13-17",
                  "age_verification_required continue 13-17", "hard_age_gate visible 13-17"));

  const std::int64_t entered = store.GetLong("ukaadc_age_entry_date");
  // The entry date is in seconds and the clock takes milliseconds. With 3725 seconds of the day
  // left, the counter shows 1 h, 2 min and 5 s.
  harness.Clock().SetUnixMilliseconds((entered + 86400 - 3725) * 1000);
  Launch("en_GB");
  EXPECT_EQ(TextOf(harness, "Counter"), "01h 02m 05s");
  EXPECT_FALSE(harness.Find("UpdateAgeButton"));

  // 90000 seconds is an hour past the 86400 of the block, so the button to enter the age again is
  // there.
  harness.Clock().SetUnixMilliseconds((entered + 90000) * 1000);
  Launch("en_GB");
  Follow("varnoxCustomerSupport");
  Tap("UpdateAgeButton");
  EXPECT_THAT(
      TakeFunnel(),
      ElementsAre("hard_age_gate visible 13-17", "age_gate_expired visible 13-17",
                  "age_gate_expired click_contact_varnox_cs 13-17",
                  "hard_age_gate update_age 13-17", "age_verification_required visible 13-17"));
  // The end of the block alone releases nothing; the boot goes on after a new, sufficient age.
  EXPECT_THAT(events, IsEmpty());
  Tap("AgeButton-1");
  Tap("ContinueButton");
  Tap("AcceptButton");
  EXPECT_THAT(events, ElementsAre("age", "gdpr Accept", "boot Accept"));
  EXPECT_EQ(server.Last("/age-gate-data")["ageInput"], "18-34");
}

TEST_F(ConsentBoot, NoButtonLeadsPastTheHardAgeGate) {
  LaunchBlocked();
  server.Fail("/personal-data/delete");
  server.Fail("/accept");
  // Opens the account deletion from the gate, leaves it in the given way and presses back once
  // more. The gate must still be up and no event may have fired.
  const auto back_out = [&](const char* how, const std::function<void()>& steps) {
    Follow("ageGateDeleteAccountLink");
    steps();
    harness.PressBack();
    Settle();
    ASSERT_EQ(Shown(), AgeGateHardAge) << how;
    ASSERT_THAT(events, IsEmpty()) << how;
  };
  const auto fail = [&] {
    Tap("YesButton");
    EXPECT_EQ(Shown(), Error);
    Tap("OkButton");
  };
  back_out("cancel", [&] { Tap("CancelButton"); });
  back_out("close", [&] { Tap("CloseButton"); });
  back_out("back key", [] {});
  back_out("the deletion fails", fail);
  // With the acceptance marked as unreported, the terms report has to go out before the deletion.
  // It fails, so no second deletion request follows, which the count of 1 below relies on.
  store.SetBool("terms_of_services_status_synced", false);
  back_out("the terms report fails", fail);
  // The network drops while the question is open. It stays down for the next round, where the link
  // leads straight to a message with an OK button.
  back_out("the network goes", [&] {
    SetOnline(false);
    fail();
  });
  back_out("offline", [&] { Tap("OkButton"); });
  EXPECT_EQ(server.Count("/personal-data/delete"), 1);

  Launch("en_GB");
  EXPECT_EQ(Shown(), AgeGateHardAge);
}

TEST(EEARule, GoesByTheSecondPartOfTheLocale) {
  // The part between the first and second underscore decides, in either case: ca_ES_VALENCIA
  // counts as ES.
  for (const char* locale : {"de_DE", "en_GB", "fr_CH", "nb_NO", "en_gb", "ca_ES_VALENCIA"}) {
    EXPECT_TRUE(IsEEAUser(locale)) << locale;
  }
  // No underscore, nothing after it, or a script in second place, as Hant in zh_Hant_TW, gives no
  // match.
  for (const char* locale : {"en_US", "de", "de_", "en-GB", "zh_Hant_TW"}) {
    EXPECT_FALSE(IsEEAUser(locale)) << locale;
  }
  EXPECT_THROW(IsEEAUser(""), framework::ArgumentException);
}

}  // namespace
}  // namespace duovex::consent
