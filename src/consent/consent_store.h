/*
 * Gives the consent code typed access to the key-value store. Each key constant carries its value
 * type, so the compiler picks the matching Get or Set overload, and its flush setting goes along
 * with each write. Answers and their synced flags are separate keys: writing an answer does not
 * clear its flag, so the code that changes one has to see to the other.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/consent/consent_status.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::consent {

// A key of the key-value store, with its type and whether a write goes to the disk at once.
template <class T>
struct StoredKey {
  std::string_view name;
  bool flush = true;
};

// Everything the consent service keeps. Players' devices hold these names, so they stay as spelled.
namespace key {

using Flag = StoredKey<bool>;
using Status = StoredKey<contracts::ConsentStatus>;
using Text = StoredKey<std::optional<std::string>>;

// While a synced flag is true, the matching sync returns without sending. Such a flag has to be
// false for a changed answer to go out.
inline constexpr Flag kTermsStatus{"data_policy_terms_of_services_status"};
inline constexpr Flag kTermsSynced{"terms_of_services_status_synced"};
// A JSON array of versions, each a count of Unix seconds.
inline constexpr Text kAcceptedLegalVersions{"accepted_legal_versions"};
inline constexpr Flag kLegalVersionSyncedOnce{"legal_version_synced_with_server_once"};

inline constexpr Status kGdprStatus{"data_policy_consent_status"};
inline constexpr Flag kGdprSynced{"consent_status_synced"};
// The keys marked false are written without an immediate flush.
inline constexpr Flag kGdprShowedOnce{"data_policy_consent_showed_once", false};
inline constexpr Text kLastReadAdNetworkList{"consent_last_read_ad_network_list", false};
inline constexpr Text kNetworkListAppVersion{"consent_last_controlled_app_version_network_list",
                                             false};
inline constexpr Text kOriginalLocale{"data_policy_original_locale", false};
inline constexpr Text kLastLocale{"data_policy_last_locale", false};

inline constexpr Status kCcpaStatus{"ccpa_status"};
inline constexpr Flag kCcpaSynced{"ccpa_status_synced"};
inline constexpr Flag kCcpaAdjustSynced{"ccpa_status_adjust_synced"};
inline constexpr Text kNxid{"compliance_nxid_value"};

inline constexpr Text kAge{"ukaadc_age"};
// In Unix seconds, since the cool-down is worked out by comparing it with the current time. Zero
// when no age was entered.
inline constexpr StoredKey<std::int64_t> kAgeEntryDate{"ukaadc_age_entry_date"};
inline constexpr Text kAgeCountry{"ukaadc_age_country"};
inline constexpr Flag kAgeSynced{"ukaadc_age_synced"};
inline constexpr Flag kAgeIsSubject{"ukaadc_age_is_subject"};

}  // namespace key

// Typed access to those keys. A missing one reads as false, zero, NoResponse or null.
class ConsentStore {
 public:
  explicit ConsentStore(framework::AbstractService* owner) : store_(owner) {}

  // The accessors below use the store without this test, so callers make it first where the
  // service may be absent.
  bool IsAvailable() const { return static_cast<bool>(store_); }
  // Tells a stored false from a missing key, which Get reports alike.
  bool Has(const key::Flag& key) const { return store_->HasKey(key.name); }
  void Persist() { store_->PersistData(); }

  bool Get(const key::Flag& key) const { return store_->GetBool(key.name); }
  std::int64_t Get(const StoredKey<std::int64_t>& key) const { return store_->GetLong(key.name); }
  std::optional<std::string> Get(const key::Text& key) const {
    return store_->GetNullableString(key.name);
  }
  contracts::ConsentStatus Get(const key::Status& key) const {
    // A number that matches no ConsentStatus also becomes NoResponse, so callers see only known
    // values.
    return support::EnumFromNumber<contracts::ConsentStatus>(store_->GetInt(key.name))
        .value_or(contracts::ConsentStatus::NoResponse);
  }

  void Set(const key::Flag& key, bool value) { store_->SetBool(key.name, value, key.flush); }
  void Set(const StoredKey<std::int64_t>& key, std::int64_t value) {
    store_->SetLong(key.name, value, key.flush);
  }
  void Set(const key::Text& key, std::string_view value) {
    store_->SetString(key.name, value, key.flush);
  }
  void Set(const key::Status& key, contracts::ConsentStatus value) {
    // The enumerator's number is what is kept, so renumbering ConsentStatus would change the
    // meaning of answers already on devices.
    store_->SetInt(key.name, static_cast<int>(value), key.flush);
  }

 private:
  framework::ServiceDependency<contracts::IPersistencyService> store_;
};

}  // namespace duovex::consent
