#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/consent/consent_status.h"

namespace duovex::consent {

// Error: how far a deletion got when it did not go through: the device could not take its note, the
// server turned it down, the server did not answer, or the device could not be cleared after it.
enum class WipeError { None, NothingDeleted, Refused, Unanswered, DeletedOnServer };

// What a dialog is shown with. Each dialog reads only its own fields.
struct DialogOptions {
  // GDPR consent: the first-time Agree and Decline buttons in place of the switch.
  bool show_with_allow_deny = false;
  // Notice: a player who accepted the terms before the parent company took over.
  bool existing_player_first_time_after_varnox = false;
  bool skip_ccpa_consent = false;
  bool skip_gdpr_consent = false;
  // Confirmation: where the code went. Without it the dialog refuses to show.
  std::string confirmation_email{};
  // Confirmation: the server turned the last code down.
  bool show_wrong_code_error = false;
  bool show_enter_email_error = false;
  contracts::ConsentStatus gdpr_consent_status = contracts::ConsentStatus::NoResponse;
  contracts::ConsentStatus ccpa_consent_status = contracts::ConsentStatus::NoResponse;
  bool connection_error = false;
  WipeError wipe_error = WipeError::None;
  bool is_legal_amended_since_client_accepts = false;
  // Age collection: required the first time; afterwards the earlier options are kept.
  std::optional<std::vector<std::string>> age_gate_age_collection_options{};
  std::optional<std::string> age_gate_age_collection_option_selected{};
  std::optional<std::string> age_gate_age_user{};
  // Hard age, in seconds. Zero means no count-down; a negative one ends on the first frame.
  std::int64_t age_gate_age_cooldown_period_time_left = 0;
};

}  // namespace duovex::consent
