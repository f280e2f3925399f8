/*
 * Takes the player's privacy choices from the settings dialog to the server and back: GDPR
 * consent, the CCPA opt-out, showing and deleting personal data, and reporting consent under an
 * nxid. A test sets up the location, the store and the server's replies, launches, taps through
 * the dialogs and lets the requests settle. It then compares the requests received, the stored
 * values, the `events` list and the funnel. Reading the funnel also empties it, so a second read
 * holds only what came since.
 */
#include "tests/consent/consent_fixture.h"

namespace duovex::consent {
namespace {

using contracts::ConsentStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;
using enum DialogType;

class Privacy : public ConsentFixture {
 protected:
  void Enter(const std::string& text) {
    harness.Tap("Field");
    harness.Type(text);
  }
  // Leaves the report in flight.
  void FlipConsent() {
    OpenSettings();
    for (const char* button : {"GDPRButton", "Switch", "OkButton"}) harness.Tap(button);
  }
  // YesButton is there twice because the deletion has to be confirmed twice.
  void ConfirmDeletion() {
    OpenSettings();
    for (const char* button : {"DeleteMyDataButton", "YesButton", "YesButton"}) Tap(button);
  }
  // Returns every result and not just the last, so that a callback that runs twice, or not at all,
  // fails the comparison. Settle has to come before the return, as the callback writes to the
  // local `results`.
  std::vector<bool> SetNxid(const std::string& nxid) {
    std::vector<bool> results;
    service->SetNxidAndSyncConsentIfNecessary(nxid, [&](bool ok) { results.push_back(ok); });
    Settle();
    return results;
  }
};

// The locale decides on the GDPR row. The CCPA row comes from the region "CA", matched with its
// case, or from a stored status of 2. The skip flags take away the GDPR row and the row owed to
// the stored status, but not the one owed to California. Each row adds 100 to a height of 560, so
// es_ES in CA with both gives 760.
TEST_F(Privacy, OffersOnlyTheChoicesThatApply) {
  const struct {
    const char* locale;
    const char* region;
    int ccpa_status;
    bool skip_flags;
    bool ccpa_row;
    bool gdpr_row;
    float height;
  } cases[] = {
      {"en_US", "TX", 0, false, false, false, 560}, {"en_US", "ca", 0, false, false, false, 560},
      {"en_US", "CA", 0, true, true, false, 660},   {"en_US", "TX", 2, false, true, false, 660},
      {"en_US", "TX", 2, true, false, false, 560},  {"es_ES", "CA", 0, false, true, true, 760},
      {"es_ES", "TX", 0, false, false, true, 660},  {"es_ES", "TX", 0, true, false, false, 560}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // All of this is set again in each round, and before the launch, as the store and the flags
    // outlast the round before.
    place.region = c.region;
    store.SetInt("ccpa_status", c.ccpa_status);
    context_flags.clear();
    if (c.skip_flags) context_flags = {"GDPRSkipConsentApproval", "CCPASkipConsentApproval"};
    LaunchAnswered(c.locale);
    OpenSettings();
    EXPECT_EQ(harness.Find("CCPAButton") != nullptr, c.ccpa_row);
    EXPECT_EQ(harness.Find("GDPRButton") != nullptr, c.gdpr_row);
    EXPECT_EQ(harness.Get("PrivacySettingsDialog").Size().y, c.height);
    if (c.ccpa_row) {
      EXPECT_EQ(harness.Get("CCPAButton").AnchoredPosition().y, c.gdpr_row ? 328 : 220);
    }
  }
}

TEST_F(Privacy, ShowsAnErrorWithoutTheNetworkOrALocation) {
  LaunchAnswered();
  place.country.reset();
  OpenSettings();
  EXPECT_EQ(TextOf(harness, "ErrorDialog/Title"), "Something went wrong");
  Tap("OkButton");
  // The location is still unknown here, so the other title also shows that being offline is
  // reported first.
  SetOnline(false);
  OpenSettings();
  EXPECT_EQ(TextOf(harness, "ErrorDialog/Title"), "Connection Error");
  Tap("OkButton");
  EXPECT_FALSE(harness.Find("Overlay"));
  // Neither attempt counts as a visit to the settings: the funnel is empty, and the events are
  // only those of the launch.
  EXPECT_THAT(TakeFunnel(), IsEmpty());
  EXPECT_THAT(events, ElementsAre("age", "boot NoResponse"));
}

TEST_F(Privacy, WithdrawsGdprConsent) {
  LaunchAnswered("en_IE");
  FlipConsent();
  Settle();
  EXPECT_EQ(events.back(), "gdpr Deny");
  EXPECT_THAT(server.Paths(), ElementsAre("/consent/deny"));
  EXPECT_TRUE(store.GetBool("consent_status_synced"));
  EXPECT_THAT(TakeFunnel(),
              ElementsAre("privacy_settings visible", "consent_notice visible",
                          "change_consent_status consent_off", "change_consent_status ok"));
  OpenSettings();
  // Leaving with the back button is counted as a close and sends no change of consent.
  harness.PressBack();
  EXPECT_THAT(TakeFunnel(), ElementsAre("privacy_settings visible", "privacy_settings close"));
}

TEST_F(Privacy, ALateSuccessDoesNotCoverUpANewerAnswer) {
  LaunchAnswered("en_IE");
  // From a stored Deny, the first flip answers Accept, whose request hangs, and the second answers
  // Deny, whose request fails.
  store.SetInt("data_policy_consent_status", static_cast<int>(ConsentStatus::Deny));
  server.Hang("/consent/accept");
  server.Fail("/consent/deny");
  FlipConsent();
  FlipConsent();
  // Both requests have to be out before the hanging one is released. Otherwise the accept could
  // succeed before there is a newer answer for it to cover up.
  harness.StepUntil([&] { return server.Count("/consent") == 2; });
  server.http.ReleaseHanging();
  Settle();
  EXPECT_FALSE(store.GetBool("consent_status_synced"));

  Launch("en_IE");
  EXPECT_EQ(server.Count("/consent/deny"), 1);
}

TEST_F(Privacy, OptsOutOfCcpaSharingAndBackIn) {
  place.region = "CA";
  LaunchAnswered();
  core->personal_data.refused = contracts::DataAccessLinks::kPlatformAdvertisingIdKey;
  OpenSettings();
  // Cancel leads back from the confirmation to the notice, so OkButton is needed a second time.
  for (const char* button :
       {"CCPAButton", "OkButton", "CancelButton", "OkButton", "ConfirmButton"}) {
    Tap(button);
  }
  EXPECT_EQ(events.back(), "ccpa Deny");
  EXPECT_EQ(service->GetCurrentComplianceConsentStatus(), ConsentStatus::Deny);
  // The opt-out sends two requests, and no order between them is asked for.
  EXPECT_THAT(server.Paths(), UnorderedElementsAre("/ccpa/deny", "/ccpa/adjust/delete"));
  // `at` throws if the key is absent, so this proves that the refused id is sent as null and not
  // left out.
  EXPECT_EQ(server.Last("/ccpa/adjust").at("idfa"), nullptr);
  EXPECT_EQ(server.Last("/ccpa/adjust")["idfv"], "idfv-1");
  EXPECT_THAT(TakeFunnel(), IsSupersetOf({"change_ccpa_consent_status consent_off",
                                          "ccpa_consent_notice close"}));

  server.http.ClearRequests();
  OpenSettings();
  EXPECT_EQ(TextOf(harness, "CCPAButton"), "ENABLE LIMITED DATA SHARING");
  // Closing the notice without an answer must leave the refusal in force.
  for (const char* button : {"CCPAButton", "CloseButton"}) Tap(button);
  EXPECT_TRUE(service->IsCCPADenied());
  OpenSettings();
  for (const char* button : {"CCPAButton", "OkButton", "ConfirmButton"}) Tap(button);
  EXPECT_EQ(events.back(), "ccpa Accept");
  // Opting back in is a single request; there is no counterpart to the adjust deletion.
  EXPECT_THAT(server.Paths(), ElementsAre("/ccpa/accept"));
}

TEST_F(Privacy, ShowsMyDataAfterTheCodeIsConfirmed) {
  LaunchAnswered();
  OpenSettings();
  Tap("ShowMyDataButton");
  Enter("ann@example.com");
  Tap("SubmitButton");
  EXPECT_EQ(server.Last("/personal-data/show")["email"], "ann@example.com");
  ASSERT_EQ(Shown(), Confirmation);
  Tap("RequestNewCodeButton");
  // The address entered last is the one that the code is checked against: ann's was submitted
  // first, but the verification has to carry bob's.
  Enter("bob@example.com");
  Tap("EnterCodeButton");
  // Submitting without a code keeps the dialog up with an error line, and the code can still be
  // typed after it.
  Tap("SubmitButton");
  EXPECT_TRUE(harness.Find("ConfirmationDialog/ErrorMessage"));
  Enter("4711");
  Tap("SubmitButton");

  EXPECT_EQ(Shown(), Success);
  EXPECT_FALSE(harness.Find("LoadingIndicator"));
  EXPECT_EQ(server.Last("/personal-data/verify-email")["email"], "bob@example.com");
  EXPECT_EQ(server.Last("/personal-data/verify-email")["emailVerificationCode"], "4711");
  EXPECT_THAT(TakeFunnel(),
              IsSupersetOf({"show_my_data submit_email", "show_my_data request_new_code",
                            "show_my_data enter_code", "show_my_data submit_code"}));
}

// A 400 means a wrong code, with or without an error body, and leaves the player at the code
// entry. Other failures, here 403 and 500, end in the error dialog.
TEST_F(Privacy, AWrongCodeIsAskedForAgainAndOtherFailuresAreErrors) {
  LaunchAnswered();
  const struct {
    test::Reply reply;
    DialogType shown;
  } cases[] = {{{400, R"({"errorCode":400,"errorMessage":"Wrong code"})"}, Confirmation},
               {{400}, Confirmation},
               {{403}, Error},
               {{500}, Error}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply.status);
    server.http.On("/v2/personal-data/verify-email", c.reply);
    OpenSettings();
    Tap("ShowMyDataButton");
    Enter("ann@example.com");
    Tap("SubmitButton");
    Enter("1234");
    Tap("SubmitButton");
    ASSERT_EQ(Shown(), c.shown);
    EXPECT_FALSE(harness.Find("LoadingIndicator"));
    if (c.shown == Error) {
      EXPECT_EQ(TextOf(harness, "ErrorDialog/Title"), "Something went wrong");
      Tap("OkButton");
      continue;
    }
    EXPECT_EQ(TextOf(harness, "ConfirmationDialog/ErrorMessage"), "Please enter a valid code");
    // The retry needs a server that accepts. The address must have survived the wrong code, as it
    // is not typed again.
    server.Serve("/personal-data/verify-email");
    Enter("4711");
    EXPECT_FALSE(harness.Find("ConfirmationDialog/ErrorMessage"));
    Tap("SubmitButton");
    EXPECT_EQ(Shown(), Success);
    EXPECT_EQ(server.Last("/personal-data/verify-email")["email"], "ann@example.com");
    Tap("OkButton");
  }
}

// The half-typed address is not usable, so the server's record decides. Only the JSON value true
// counts as verified: the string "true" still leads to Confirmation. Without an address on record
// the player is sent back to the field with an error, and a failed look-up gives the error dialog.
TEST_F(Privacy, LooksTheAddressUpForAPlayerWhoHasACode) {
  LaunchAnswered();
  const std::pair<support::JsonValue, DialogType> cases[] = {
      {{{"email", "a@b.cd"}, {"emailIsVerified", true}}, Success},
      {{{"email", "a@b.cd"}, {"emailIsVerified", "true"}}, Confirmation},
      {{{"email", nullptr}}, ShowMyData},
      {nullptr, Error}};
  for (const auto& [record, expected] : cases) {
    // A null record in the table stands for a look-up that fails.
    record.is_null() ? server.Fail("/get-user-data") : server.Serve("/get-user-data", record);
    OpenSettings();
    Tap("ShowMyDataButton");
    Enter("half an addr");
    Tap("EnterCodeButton");
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(harness.Find("ErrorMessage") != nullptr, expected == ShowMyData);
    // The dialogs end in different buttons, and each round has to close its own before the
    // settings are opened again.
    Tap(harness.Find("OkButton") ? "OkButton" : "CloseButton");
  }
}

TEST_F(Privacy, DeletesMyDataAndQuitsByItself) {
  LaunchAnswered();
  server.Fail("/personal-data/delete", 403);
  ConfirmDeletion();
  ASSERT_EQ(Shown(), Error);
  Tap("OkButton");
  // A refused deletion leaves the device as it was: no wipe, no deletion still owed, and the terms
  // still accepted.
  EXPECT_EQ(Shown(), None);
  EXPECT_EQ(wipes, 0);
  EXPECT_FALSE(Owed());
  EXPECT_TRUE(store.GetBool("data_policy_terms_of_services_status"));

  // The second try is signed anew.
  harness.Wait(2);
  server.Serve("/personal-data/delete");
  ConfirmDeletion();
  EXPECT_EQ(Shown(), DeletedData);
  EXPECT_EQ(wipes, 1);
  const auto attempts = server.http.Requests("/v2/personal-data/delete");
  ASSERT_EQ(attempts.size(), 2u);
  const auto first = test::ConsentServer::Json::parse(attempts[0].body);
  const auto second = test::ConsentServer::Json::parse(attempts[1].body);
  EXPECT_GT(second["requestTimestamp"], first["requestTimestamp"]);
  EXPECT_NE(second["header"], first["header"]);
  EXPECT_EQ(second["tosStatus"], true);
  EXPECT_EQ(second.at("gdprStatus"), nullptr);
  EXPECT_FALSE(store.GetBool("data_policy_terms_of_services_status"));
  // The quit has to come between 9.5 and 10.5 seconds after the dialog, without a tap.
  harness.Wait(9.5);
  EXPECT_FALSE(harness.Engine().HasQuit());
  EXPECT_TRUE(harness.StepUntil([&] { return harness.Engine().HasQuit(); }, 1));
}

TEST_F(Privacy, ADeviceThatCannotBeClearedIsSaidSo) {
  LaunchAnswered();
  // The note has to be written before the server is asked. When it cannot be, no request goes out,
  // nothing is wiped and the game goes on.
  BlockTheNote(true);
  ConfirmDeletion();
  ASSERT_EQ(Shown(), Error);
  EXPECT_THAT(TextOf(harness, "Body"), testing::HasSubstr("nothing was deleted"));
  EXPECT_EQ(server.Count("/personal-data/delete"), 0u);
  EXPECT_EQ(wipes, 0);
  Tap("OkButton");
  EXPECT_EQ(Shown(), None);
  EXPECT_FALSE(harness.Engine().HasQuit());

  // Once the server has deleted, the session ends whichever way the player leaves the message.
  BlockTheNote(false);
  // Now the server deletes but the wipe on the device fails, so the deletion stays owed for later.
  wipe_holds = false;
  for (const bool tap : {true, false}) {
    SCOPED_TRACE(tap);
    // The first round ended with the game quitting, so the second needs a new launch.
    if (!tap) LaunchAnswered();
    ConfirmDeletion();
    ASSERT_EQ(Shown(), Error);
    EXPECT_THAT(TextOf(harness, "Body"), testing::HasSubstr("could not be cleared"));
    EXPECT_THAT(TextOf(harness, "Body"), testing::Not(testing::HasSubstr("connection")));
    EXPECT_TRUE(Owed());
    if (tap) {
      Tap("OkButton");
      EXPECT_TRUE(harness.Engine().HasQuit());
    } else {
      EXPECT_TRUE(harness.StepUntil([&] { return harness.Engine().HasQuit(); }, 11));
    }
  }
}

// An empty nxid is refused. A second one is answered with true, but it sends no request and does
// not replace the first in the store.
TEST_F(Privacy, ReportsConsentUnderTheFirstNxidOnly) {
  LaunchAnswered("de_AT");
  EXPECT_THAT(SetNxid(""), ElementsAre(false));
  EXPECT_THAT(SetNxid("nx-1"), ElementsAre(true));
  EXPECT_THAT(SetNxid("nx-2"), ElementsAre(true));
  EXPECT_THAT(server.Paths(), ElementsAre("/consent/accept"));
  EXPECT_EQ(server.Last("/consent/accept")["nxid"], "nx-1");
  EXPECT_EQ(store.GetString("compliance_nxid_value"), "nx-1");
}

// California in the US is the only place that gets Accept, and both codes are matched with their
// case, so "us" gets nothing. An unknown country gives false, as the question could not be
// settled. The case that stores a status comes last, since the status would carry over into the
// others.
TEST_F(Privacy, OnlyCaliforniaGetsACcpaDefaultWithTheNxid) {
  const std::tuple<Whereabouts, bool, ConsentStatus> cases[] = {
      {{"US", "TX"}, true, ConsentStatus::NoResponse},
      {{"us", "CA"}, true, ConsentStatus::NoResponse},
      {{std::nullopt}, false, ConsentStatus::NoResponse},
      {{"US", "CA"}, true, ConsentStatus::Accept}};
  LaunchAnswered();
  for (const auto& [where, result, status] : cases) {
    // Without this the nxid of the round before would count as the first, and the new one would be
    // ignored.
    store.Remove("compliance_nxid_value");
    place = where;
    EXPECT_THAT(SetNxid("nx"), ElementsAre(result));
    EXPECT_EQ(service->GetCCPAConsentStatus(), status);
  }
  EXPECT_THAT(server.Paths(), ElementsAre("/ccpa/accept"));
  // The default is set quietly: no ccpa event is raised, unlike for an answer from the player.
  EXPECT_THAT(events, ElementsAre("age", "boot NoResponse"));
}

TEST_F(Privacy, ARefusalGivenDuringTheCaliforniaLookUpStands) {
  place.region = "CA";
  LaunchAnswered();
  service->SetNxidAndSyncConsentIfNecessary("nx", {});
  // This lands between the call and the result of the look-up. The status has to be read again
  // once the region is known, or the default Accept would overwrite the refusal.
  store.SetInt("ccpa_status", static_cast<int>(ConsentStatus::Deny));
  Settle();
  EXPECT_TRUE(service->IsCCPADenied());
  EXPECT_EQ(server.Last("/ccpa/deny")["nxid"], "nx");
}

// Several requests are under way when the service goes: the consent report, the settings and the
// nxid. None of their replies may write to the store or run the callback, which fails the test if
// it is called.
TEST_F(Privacy, RepliesAfterTheServiceIsDestroyedAreIgnored) {
  LaunchAnswered("en_IE");
  FlipConsent();
  OpenSettings();
  // Clearing both values makes the nxid call start work of its own, and any late write of the flag
  // can be seen.
  store.SetBool("consent_status_synced", false);
  store.Remove("compliance_nxid_value");
  service->SetNxidAndSyncConsentIfNecessary("nx", [](bool) { ADD_FAILURE(); });
  Quit();
  Settle();
  EXPECT_FALSE(store.GetBool("consent_status_synced"));
}

}  // namespace
}  // namespace duovex::consent
