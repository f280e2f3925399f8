/*
 * Drives a dialog controller, instantiated from the compliance canvas template, in an engine
 * harness and checks both what is on screen and which signals are raised. The fixture turns each
 * recorded signal into one line of text in a shared log, so that a single comparison covers names,
 * arguments and order. Tests show dialogs directly or through the controller's queue, tap objects
 * by name, and step or wait so that the engine can react. The last test lays out every dialog type
 * in every language and checks sizes, texts and colors.
 */
#include <gmock/gmock.h>

#include "consent/dialogs/canvas_aware_component.h"
#include "consent/dialogs/show_my_data_dialogs.h"
#include "consent/texts/translator.h"
#include "consent/ui/compliance_canvas.h"
#include "engine/core/device.h"
#include "engine/ui/button.h"
#include "support/text.h"
#include "tests/consent/dialog_helpers.h"
#include "tests/support/line_breaks.h"

namespace duovex::consent {
namespace {

using contracts::ConsentStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using enum DialogType;

// The tests name the buttons by index into this list, from zero: "AgeButton-2" is "35-49".
const std::vector<std::string> kAges = {"13-17", "18-34", "35-49", "50+"};

// The harness is a member, so it is up before the constructor body runs. The templates have to be
// registered before the canvas can be instantiated from its path. `dialogs` points into that
// canvas and is not owned here.
class ConsentDialogs : public testing::Test {
 protected:
  ConsentDialogs() {
    RegisterComplianceTemplates();
    dialogs =
        engine::Templates::Instantiate(kComplianceCanvasPath)->Get<ComplianceDialogController>();
  }

  // Adds the event to `log` each time it is raised, with its arguments.
  template <class... Args>
  void Record(const std::string& name, support::Signal<Args...>& event) {
    // The fold appends a space and the text of each argument to the name: "ok" with true and
    // Accept gives "ok True Accept", and a signal without arguments gives the bare name. `name` is
    // captured by copy, as the connection outlives this call.
    event.connect(
        [=, this](Args... args) { log.push_back((name + ... + (" " + support::ToText(args)))); });
  }
  // Hides what an earlier call left up before it shows the next dialog, so tests can call it in a
  // loop, and steps a frame so that the new dialog is in place for taps and measurements.
  void Show(DialogType type, const DialogOptions& options = {}) {
    dialogs->HideDialog(false, true);
    dialogs->ShowDialog({type, options});
    harness.Step();
  }
  bool CanContinue() { return harness.Get("ContinueButton").Get<engine::Button>()->interactable; }

  test::EngineHarness harness;
  ComplianceDialogController* dialogs;
  std::vector<std::string> log;
};

// Each promotion goes to the very front, so the queue starts as Error, Success, Notice. Dismissing
// Error promotes DeleteMyData ahead of Success, which gives the order in the log. The first
// Dequeue meets an empty queue and must not log "done".
TEST_F(ConsentDialogs, TheQueueWaitsForTheSpinnerAndPutsPromotedDialogsFirst) {
  Record("show", dialogs->on_show);
  Record("done", dialogs->on_queue_completed);
  dialogs->Dequeue();
  dialogs->BuildQueue().Add({Notice}).Promote({Success}).Promote(
      {.type = Error,
       .on_load = [&] { log.push_back("load"); },
       .on_dismiss = [&] { dialogs->BuildQueue().Promote({DeleteMyData}); }});
  dialogs->ShowLoading();
  harness.SaveScreenshot("consent-spinner");
  EXPECT_EQ(dialogs->Dequeue(), None);
  EXPECT_THAT(log, IsEmpty());

  // Nothing calls Dequeue from here on: lifting the spinner and hiding dialogs have to move the
  // queue along by themselves. "done" may come only once, after the last dialog.
  dialogs->HideLoading();
  for (int i = 0; i < 5; ++i) dialogs->HideDialog();
  EXPECT_THAT(log, ElementsAre("load", "show Error", "show DeleteMyData", "show Success",
                               "show Notice", "done"));
  EXPECT_FALSE(harness.Find("Overlay"));
}

TEST_F(ConsentDialogs, AReplacedDialogIsNotReportedAsHidden) {
  Record("show", dialogs->on_show);
  Record("hide", dialogs->on_hide);
  dialogs->ShowDialog({Error});
  dialogs->ShowDialog({Error, {.connection_error = true}});
  // A request for the type already on screen changes nothing: the title stays, and the log gets no
  // second "show Error".
  EXPECT_EQ(TextOf(harness, "Title"), "Something went wrong");
  // Without an address this one refuses, and shows another in its place.
  dialogs->ShowDialog({Confirmation});
  EXPECT_FALSE(harness.Find("ErrorDialog"));
  EXPECT_TRUE(harness.Find("ShowMyDataDialog/ErrorMessage"));
  // The argument is passed on to the signal as "True". Error has no "hide" line, as it was
  // replaced and not hidden.
  dialogs->HideDialog(true);
  EXPECT_THAT(log, ElementsAre("show Error", "show ShowMyData", "hide ShowMyData True"));
}

// With its object destroyed, Notice is passed over and the same Dequeue goes on to Success.
// Showing Notice directly must not block the queue either: the next hide still brings up Error.
TEST_F(ConsentDialogs, AMissingDialogDoesNotStallTheQueue) {
  dialogs->GetDialog(Notice)->Owner().Destroy();
  dialogs->BuildQueue().Add({Notice}).Add({Success}).Add({Error});
  dialogs->Dequeue();
  EXPECT_EQ(Shown(), Success);
  dialogs->ShowDialog({Notice});
  dialogs->HideDialog();
  EXPECT_EQ(Shown(), Error);
}

// The dialog is not shown again after the switch, so the text that is already up has to change.
TEST_F(ConsentDialogs, AShownDialogFollowsTheLanguage) {
  Show(Notice);
  Translator::SwitchTranslation(SupportedLanguage::ES);
  EXPECT_EQ(TextOf(harness, "Title"), "Aviso");
}

// The first argument in the log tells whether the final answer differs from the stored one, not
// whether the switch was touched: Deny with one tap gives "True Accept", while Accept with two
// taps gives "False Accept". An untouched NoResponse looks like OFF but is reported as NoResponse,
// not as Deny.
TEST_F(ConsentDialogs, TheSwitchStartsFromTheStoredStatusEveryTime) {
  Record("ok", dialogs->on_consent_result_with_immediate_sync);
  const std::tuple<ConsentStatus, int, const char*> visits[] = {
      {ConsentStatus::Accept, 0, "ON"},
      {ConsentStatus::Deny, 0, "OFF"},
      {ConsentStatus::Deny, 1, "ON"},
      {ConsentStatus::NoResponse, 0, "OFF"},
      {ConsentStatus::Accept, 2, "ON"}};
  for (const auto& [status, taps, label] : visits) {
    Show(GDPRConsent, {.gdpr_consent_status = status});
    for (int i = 0; i < taps; ++i) harness.Tap("Switch");
    EXPECT_EQ(TextOf(harness, "Status"), label);
    // Wrapping "ON" in a std::string compares the characters; two plain pointers would compare
    // addresses.
    EXPECT_EQ(harness.Get("Handle").AnchoredPosition().x, label == std::string("ON") ? 46 : -2);
    harness.Tap("OkButton");
  }
  EXPECT_THAT(log, ElementsAre("ok False Accept", "ok False Deny", "ok True Accept",
                               "ok False NoResponse", "ok False Accept"));
}

// The empty field brings up the message, and a single letter takes it away, although "a" is no
// valid address yet. The check is made again on submit, not while typing.
TEST_F(ConsentDialogs, AnEditClearsTheAddressError) {
  Show(ShowMyData);
  harness.Tap("SubmitButton");
  harness.Step();
  EXPECT_TRUE(harness.Find("ErrorMessage"));
  harness.Tap("Field");
  harness.Type("a");
  harness.Step();
  EXPECT_FALSE(harness.Find("ErrorMessage"));
}

// The lists pin the edges of the rule. The last label passes with two letters (cd) and four (info)
// but not with one (c) or five (email). Letters outside ASCII pass, a plus sign does not, and the
// whole text has to match, so a space in front or a line break at the end is refused.
TEST(EmailRule, IsTheServers) {
  for (const char* valid : {"a@b.cd", "a.b-c_d@e.f-g.info", "jörg@münchen.de"}) {
    EXPECT_TRUE(IsValidEmail(valid)) << valid;
  }
  for (const char* invalid : {"", "a@b", "a@b.c", "a@b.email", "a+b@c.de", " a@b.cd", "a@b.cd\n"}) {
    EXPECT_FALSE(IsValidEmail(invalid)) << invalid;
  }
}

TEST_F(ConsentDialogs, TheAgeChoiceSurvivesALongPressButNotATapBeside) {
  Record("age", dialogs->on_age_collection_result);
  Show(AgeGateAgeCollection, {.age_gate_age_collection_options = kAges});
  EXPECT_FALSE(CanContinue());
  harness.Tap("AgeButton-1");
  // A tap beside the buttons drops the choice, so after the wait there is nothing to continue
  // with.
  harness.Tap({10, 10});
  harness.Wait(0.3);
  EXPECT_FALSE(CanContinue());

  harness.Tap("AgeButton-1");
  harness.Tap("AgeButton-2");
  harness.Tap({10, 10});
  // Choosing again straight after a tap beside has to hold: once the wait is over, the choice must
  // still be there.
  harness.Tap("AgeButton-2");
  harness.Wait(0.3);
  // The press is held for a second and released on the same spot. The choice has to last until the
  // release, which is what reports it.
  const engine::Vec2 button = harness.Get("ContinueButton").WorldRect().Center();
  harness.Press(button);
  harness.Wait(1);
  harness.Release(button);
  EXPECT_THAT(log, ElementsAre("age 35-49"));
}

// The order matters: once a list has been given it is kept, so the two refusals, for no list and
// for an empty one, come first. The last Show passes no list and still has its buttons, but the
// earlier selection "50+" is not kept.
TEST_F(ConsentDialogs, TheAgeOptionsAreRequiredOnceAndThenKept) {
  EXPECT_ANY_THROW(Show(AgeGateAgeCollection));
  EXPECT_ANY_THROW(
      Show(AgeGateAgeCollection, {.age_gate_age_collection_options = std::vector<std::string>()}));
  Show(AgeGateAgeCollection, {.age_gate_age_collection_options = kAges,
                              .age_gate_age_collection_option_selected = "50+"});
  EXPECT_TRUE(CanContinue());
  Show(AgeGateAgeCollection);
  EXPECT_FALSE(CanContinue());
  harness.Tap("AgeButton-3");
  EXPECT_TRUE(CanContinue());
}

// Without a time left the player may update the age at once, and nothing has expired. With 2
// seconds, the counter still reads 01s after 1.5 and not zero. After 3.5 the signal has been
// raised exactly once, although time ran on past the end.
TEST_F(ConsentDialogs, TheCoolDownExpiresOnceAndOnlyIfThereWasOne) {
  Record("expired", dialogs->on_hard_age_expired);
  Show(AgeGateHardAge);
  EXPECT_THAT(TextOf(harness, "DeleteAccount"), testing::HasSubstr("N/A"));
  EXPECT_TRUE(harness.Find("UpdateAgeButton"));

  Show(AgeGateHardAge, {.age_gate_age_cooldown_period_time_left = 2});
  harness.Wait(1.5);
  EXPECT_EQ(TextOf(harness, "Counter"), "00h 00m 01s");
  EXPECT_THAT(log, IsEmpty());
  harness.Wait(2);
  EXPECT_THAT(log, ElementsAre("expired"));
  EXPECT_TRUE(harness.Find("UpdateAgeButton"));
}

TEST_F(ConsentDialogs, LinksCanBeTappedInEveryLanguage) {
  // Each signal is recorded under the id of the link that should raise it, so a link wired to
  // another signal shows up under the wrong name. Tapping tosLink in Notice has to log "tosLink
  // Notice".
  Record("tosLink", dialogs->on_terms_of_service_open_request);
  Record("privacyPolicyLink", dialogs->on_privacy_policy_open_request);
  Record("kelvraPrivacyPolicyLink", dialogs->on_kelvra_privacy_policy_open_request);
  Record("legalAds", dialogs->on_legal_ads_open_request);
  Record("varnoxCustomerSupport", dialogs->on_customer_support_open_request);
  Record("ageGateDeleteAccountLink", dialogs->on_delete_data_request_with_dialog_type);
  const std::pair<DialogRequest, std::vector<std::string>> forms[] = {
      {{Notice}, {"tosLink", "privacyPolicyLink"}},
      {{Notice, {.existing_player_first_time_after_varnox = true}},
       {"tosLink", "privacyPolicyLink"}},
      {{GDPRConsent}, {"legalAds"}},
      {{CCPAConsent}, {"kelvraPrivacyPolicyLink"}},
      {{CCPAConsent, {.ccpa_consent_status = ConsentStatus::Deny}}, {"kelvraPrivacyPolicyLink"}},
      {{AgeGateAgeCollection, {.age_gate_age_collection_options = kAges}}, {"privacyPolicyLink"}},
      {{AgeGateHardAge},
       {"tosLink", "privacyPolicyLink", "varnoxCustomerSupport", "ageGateDeleteAccountLink"}}};

  for (const auto language : support::EnumValues<SupportedLanguage>()) {
    Translator::SwitchTranslation(language);
    for (const auto& [form, links] : forms) {
      Show(form.type, form.options);
      for (const std::string& link : links) {
        TapLink(harness, link);
        // The exchange empties the log as it reads it, so each link is judged alone.
        EXPECT_THAT(std::exchange(log, {}),
                    ElementsAre(support::Format("{0} {1}", link, form.type)))
            << support::EnumName(language);
      }
    }
  }
}

// Every dialog in its tallest forms, Korean broken at spaces only. DUOVEX_SCREENSHOTS keeps a
// picture of each.
TEST_F(ConsentDialogs, FitTheScreenInEveryLanguage) {
  // One set of options goes to all types, and each dialog takes what it uses. The address and the
  // age list are needed for Confirmation and AgeGateAgeCollection to show at all. 86399 seconds is
  // 23h 59m 59s, the most the counter shows below a full day.
  const DialogOptions first{.show_with_allow_deny = true,
                            .confirmation_email = "a@b.cd",
                            .show_enter_email_error = true,
                            .is_legal_amended_since_client_accepts = true,
                            .age_gate_age_collection_options = kAges,
                            .age_gate_age_collection_option_selected = "18-34",
                            .age_gate_age_user = std::string(32, 'b'),
                            .age_gate_age_cooldown_period_time_left = 86399};
  const DialogOptions second{.existing_player_first_time_after_varnox = true,
                             .skip_gdpr_consent = true,
                             .gdpr_consent_status = ConsentStatus::Accept,
                             .ccpa_consent_status = ConsentStatus::Deny,
                             .connection_error = true};
  std::vector<DialogRequest> forms;
  for (const auto type : support::EnumValues<DialogType>()) {
    if (type != None) forms.push_back({type, first});
  }
  for (const auto type :
       {Notice, CCPAConsent, GDPRConsent, PrivacySettings, Error, AgeGateHardAge}) {
    forms.push_back({type, second});
  }
  for (const auto error : {WipeError::NothingDeleted, WipeError::Refused, WipeError::Unanswered,
                           WipeError::DeletedOnServer}) {
    forms.push_back({Error, {.wipe_error = error}});
  }

  for (const auto language : support::EnumValues<SupportedLanguage>()) {
    Translator::SwitchTranslation(language);
    for (const DialogRequest& form : forms) {
      // The difference of the pointers is the form's index in `forms`, so the loop has to run by
      // reference. Index 3 gives a name ending in "-03".
      const std::string name =
          support::Format("consent-{0}-{1:D2}", language, &form - forms.data());
      Show(form.type, form.options);
      // Its error line shows only after a submit without a code.
      if (form.type == Confirmation) harness.Tap("ConfirmationDialog/SubmitButton");
      harness.SaveScreenshot(name);
      const engine::Object& card = dialogs->CurrentDialog()->Owner();
      EXPECT_LT(card.WorldRect().height, engine::Screen::kHeight - 80) << name;
      for (auto* label : card.GetAllInChildren<engine::Text>()) {
        EXPECT_FALSE(label->IsLive() && label->Overflows()) << name << ": " << label->text;
        // A brace left in the text means that a placeholder was not filled in. Labels that are not
        // live are checked for this too.
        EXPECT_EQ(label->text.find('{'), std::string::npos) << name << ": " << label->text;
        if (language == SupportedLanguage::KR && label->IsLive()) {
          const std::string breaks = test::BreaksInsideWords(label->Lines());
          EXPECT_TRUE(breaks.empty()) << name << ":\n" << breaks;
        }
        // The colors stand in the markup inside the text, and the upper case makes the search find
        // them however the hex digits are written.
        for (const char* too_pale : {"#91959D", "#1078FC"}) {
          EXPECT_FALSE(support::Contains(support::ToUpper(label->text), too_pale)) << name;
        }
      }
    }
  }
  EXPECT_THAT(harness.Log().Problems(), IsEmpty());
}

}  // namespace
}  // namespace duovex::consent
