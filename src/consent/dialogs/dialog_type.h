/*
 * Names the dialogs by which requests and the controller's map find them, with None for no dialog.
 */
#pragma once

#include "support/enum_names.h"

namespace duovex::consent {

DUOVEX_ENUM(DialogType, None = 0, Notice, CCPAConsent, CCPAConsentConfirmation, GDPRConsent,
            PrivacySettings, ShowMyData, Confirmation, Success, DeleteMyData,
            DeleteMyDataConfirmation, DeletedData, Error, AgeGateAgeCollection, AgeGateHardAge);

}  // namespace duovex::consent
