/*
 * Gives compile-time names to the keys by which Translator looks up its phrases, so that a
 * misspelt name fails to compile instead of showing up on screen as a key in braces. Each value
 * repeats its identifier letter for letter, and it is the value that must match the language
 * tables. A new key therefore needs an entry in the table of each language. Texts in a server
 * reply replace only those whose key the table already holds.
 */
#pragma once

// The keys of the consent texts, spelled as in the tables. Every language holds exactly these.
namespace duovex::consent::phrase {

// One title and one accept text go with three alternative bodies.
inline constexpr char Notice_Title[] = "Notice_Title";
inline constexpr char Notice_BodyForLegalUpdate[] = "Notice_BodyForLegalUpdate";
inline constexpr char Notice_BodyForNewPlayers[] = "Notice_BodyForNewPlayers";
inline constexpr char Notice_BodyForExistingPlayers[] = "Notice_BodyForExistingPlayers";
inline constexpr char Notice_Accept[] = "Notice_Accept";

inline constexpr char Consent_Title[] = "Consent_Title";
inline constexpr char Consent_Body[] = "Consent_Body";
inline constexpr char Consent_Accept[] = "Consent_Accept";
inline constexpr char Consent_Deny[] = "Consent_Deny";
// Consent, DeletedData, Success, Error and Connection_Error each have an Ok key of their own, so a
// new wording for one leaves the others as they are.
inline constexpr char Consent_Ok[] = "Consent_Ok";
inline constexpr char Consent_On[] = "Consent_On";
inline constexpr char Consent_Off[] = "Consent_Off";

// This pair and the Confirmation pair below it differ by a single word in the middle. Lookup
// compares the whole string, so a mix-up still finds a text, only the other one.
inline constexpr char CCPA_DontSellMyPersonalInformation_Title[] =
    "CCPA_DontSellMyPersonalInformation_Title";
inline constexpr char CCPA_DontSellMyPersonalInformation_Body[] =
    "CCPA_DontSellMyPersonalInformation_Body";
inline constexpr char CCPA_DontSellMyPersonalInformationConfirmation_Title[] =
    "CCPA_DontSellMyPersonalInformationConfirmation_Title";
inline constexpr char CCPA_DontSellMyPersonalInformationConfirmation_Body[] =
    "CCPA_DontSellMyPersonalInformationConfirmation_Body";
// The same four-key pattern as for DontSellMyPersonalInformation: title and body, then title and
// body of the confirmation.
inline constexpr char CCPA_EnableLimitedDataSharing_Title[] = "CCPA_EnableLimitedDataSharing_Title";
inline constexpr char CCPA_EnableLimitedDataSharing_Body[] = "CCPA_EnableLimitedDataSharing_Body";
inline constexpr char CCPA_EnableLimitedDataSharingConfirmation_Title[] =
    "CCPA_EnableLimitedDataSharingConfirmation_Title";
inline constexpr char CCPA_EnableLimitedDataSharingConfirmation_Body[] =
    "CCPA_EnableLimitedDataSharingConfirmation_Body";
// These carry only the CCPA_ prefix and neither of the two longer ones above, so they are tied to
// neither choice by name.
inline constexpr char CCPA_Back[] = "CCPA_Back";
inline constexpr char CCPA_Confirm[] = "CCPA_Confirm";
inline constexpr char CCPA_TurnOffRelevantAds[] = "CCPA_TurnOffRelevantAds";
inline constexpr char CCPA_TurnOnRelevantAds[] = "CCPA_TurnOnRelevantAds";

// EmailTitle and EmailMessage are separate entries; neither stands in for the other when one is
// missing from a table.
inline constexpr char ShowMyData_Title[] = "ShowMyData_Title";
inline constexpr char ShowMyData_Body[] = "ShowMyData_Body";
inline constexpr char ShowMyData_EmailTitle[] = "ShowMyData_EmailTitle";
inline constexpr char ShowMyData_EnterCode[] = "ShowMyData_EnterCode";
inline constexpr char ShowMyData_Submit[] = "ShowMyData_Submit";
inline constexpr char ShowMyData_EmailMessage[] = "ShowMyData_EmailMessage";

inline constexpr char PrivacySettings_TermsOfService[] = "PrivacySettings_TermsOfService";
// The first half is the group and the second the entry, so the doubled word is intended to be
// there and both halves are needed for the lookup.
inline constexpr char PrivacySettings_PrivacySettings[] = "PrivacySettings_PrivacySettings";
inline constexpr char PrivacySettings_DeleteMyData[] = "PrivacySettings_DeleteMyData";
inline constexpr char PrivacySettings_ShowMyData[] = "PrivacySettings_ShowMyData";
inline constexpr char PrivacySettings_ChangeConsentStatus[] = "PrivacySettings_ChangeConsentStatus";
// A key apart from CCPA_DontSellMyPersonalInformation_Title. A change to one text does not reach
// the other, and the same holds for the limited data sharing key below.
inline constexpr char PrivacySettings_DontSellMyPersonalInformation[] =
    "PrivacySettings_DontSellMyPersonalInformation";
inline constexpr char PrivacySettings_EnableLimitedDataSharing[] =
    "PrivacySettings_EnableLimitedDataSharing";

inline constexpr char DeleteMyData_Title[] = "DeleteMyData_Title";
inline constexpr char DeleteMyData_Body[] = "DeleteMyData_Body";
// Easily confused with DeleteMyDataConfirmation_Body: here the group is DeleteMyData and the entry
// is ConfirmationBody.
inline constexpr char DeleteMyData_ConfirmationBody[] = "DeleteMyData_ConfirmationBody";
inline constexpr char DeleteMyData_Yes[] = "DeleteMyData_Yes";
inline constexpr char DeleteMyData_Cancel[] = "DeleteMyData_Cancel";

// A full group of its own with the same five entries as DeleteMyData, so each text of the second
// group can differ from the first.
inline constexpr char DeleteMyDataConfirmation_Title[] = "DeleteMyDataConfirmation_Title";
inline constexpr char DeleteMyDataConfirmation_Body[] = "DeleteMyDataConfirmation_Body";
inline constexpr char DeleteMyDataConfirmation_ConfirmationBody[] =
    "DeleteMyDataConfirmation_ConfirmationBody";
inline constexpr char DeleteMyDataConfirmation_Yes[] = "DeleteMyDataConfirmation_Yes";
inline constexpr char DeleteMyDataConfirmation_Cancel[] = "DeleteMyDataConfirmation_Cancel";

// DeletedData, not DeleteMyData: the two prefixes differ in the middle and belong to separate
// groups.
inline constexpr char DeletedData_Title[] = "DeletedData_Title";
inline constexpr char DeletedData_Body[] = "DeletedData_Body";
inline constexpr char DeletedData_Ok[] = "DeletedData_Ok";

inline constexpr char Success_Title[] = "Success_Title";
inline constexpr char Success_Body[] = "Success_Body";
inline constexpr char Success_Ok[] = "Success_Ok";

// Has nothing in common with the two groups whose names end in Confirmation; its entries deal with
// a code.
inline constexpr char Confirmation_Title[] = "Confirmation_Title";
inline constexpr char Confirmation_Body[] = "Confirmation_Body";
inline constexpr char Confirmation_Code[] = "Confirmation_Code";
inline constexpr char Confirmation_RequestNewCode[] = "Confirmation_RequestNewCode";
inline constexpr char Confirmation_Submit[] = "Confirmation_Submit";
inline constexpr char Confirmation_CodeMessage[] = "Confirmation_CodeMessage";

inline constexpr char Error_Title[] = "Error_Title";
inline constexpr char Error_Body[] = "Error_Body";
inline constexpr char Error_Ok[] = "Error_Ok";

// The prefix itself holds an underscore. Cutting at the first one would give "Connection" and
// "Error_Title", so a key cannot be split into group and entry that way.
inline constexpr char Connection_Error_Title[] = "Connection_Error_Title";
inline constexpr char Connection_Error_Body[] = "Connection_Error_Body";
inline constexpr char Connection_Error_Ok[] = "Connection_Error_Ok";

// One title goes with two bodies, which tell apart whether the server's data is already gone.
// Choosing the wrong one would misinform the player.
inline constexpr char WipeError_Title[] = "WipeError_Title";
inline constexpr char WipeError_BodyNothingDeleted[] = "WipeError_BodyNothingDeleted";
inline constexpr char WipeError_BodyDeletedOnServer[] = "WipeError_BodyDeletedOnServer";
// Refused and Unanswered are kept apart, each with its own title and body.
inline constexpr char DeletionRefused_Title[] = "DeletionRefused_Title";
inline constexpr char DeletionRefused_Body[] = "DeletionRefused_Body";
inline constexpr char DeletionUnanswered_Title[] = "DeletionUnanswered_Title";
inline constexpr char DeletionUnanswered_Body[] = "DeletionUnanswered_Body";
// The only entry of its group; it has neither title nor body.
inline constexpr char DeletionAsking_Splash[] = "DeletionAsking_Splash";

// These keys have two levels of prefix: AgeGate, then AgeCollection or HardAge.
inline constexpr char AgeGate_AgeCollection_Title[] = "AgeGate_AgeCollection_Title";
inline constexpr char AgeGate_AgeCollection_Body[] = "AgeGate_AgeCollection_Body";
inline constexpr char AgeGate_AgeCollection_Informal[] = "AgeGate_AgeCollection_Informal";
inline constexpr char AgeGate_AgeCollection_Continue[] = "AgeGate_AgeCollection_Continue";
inline constexpr char AgeGate_AgeCollection_PrivacyPolicy[] = "AgeGate_AgeCollection_PrivacyPolicy";
inline constexpr char AgeGate_HardAge_Title[] = "AgeGate_HardAge_Title";
inline constexpr char AgeGate_HardAge_Body[] = "AgeGate_HardAge_Body";
// Keys with Informal in their name are entries in their own right beside the plain ones, not
// variants that the lookup falls back on.
inline constexpr char AgeGate_HardAge_UpdateAgeInformal[] = "AgeGate_HardAge_UpdateAgeInformal";
inline constexpr char AgeGate_HardAge_UpdateAge[] = "AgeGate_HardAge_UpdateAge";
inline constexpr char AgeGate_HardAge_UpdateCounterInformal[] =
    "AgeGate_HardAge_UpdateCounterInformal";
inline constexpr char AgeGate_HardAge_UpdateCounter[] = "AgeGate_HardAge_UpdateCounter";
inline constexpr char AgeGate_HardAge_DeleteAccountAndInformal[] =
    "AgeGate_HardAge_DeleteAccountAndInformal";
inline constexpr char AgeGate_HardAge_CustomerSupportAndInformal[] =
    "AgeGate_HardAge_CustomerSupportAndInformal";
inline constexpr char AgeGate_HardAge_PrivacyPolicy[] = "AgeGate_HardAge_PrivacyPolicy";
// Term is singular here, while PrivacySettings_TermsOfService has the plural. The tables are
// searched for this exact spelling.
inline constexpr char AgeGate_HardAge_TermOfService[] = "AgeGate_HardAge_TermOfService";

}  // namespace duovex::consent::phrase
