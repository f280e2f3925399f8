/*
 * Gives typed access to the settings that the app declares before the advertising service wakes.
 * The app fills the context through Builder, whose setters chain and end in Put for single values
 * or in Append for slots. AdvertisingService then reads the pick behaviour and the slots through
 * Fetcher when it wakes. The two share no state but the context itself, so a value must be written
 * with the same type that its getter reads. Both hold the context by reference and must not
 * outlive it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/service/ads_consts.h"
#include "ads/service/slots/ad_slot_definition.h"
#include "framework/context/context.h"

namespace duovex::ads::service {

namespace ads_keys = ads_consts::context;

// The advertising service's start-up settings, which live in the context "AdsContext".
struct AdsContext {
  using BannerPosition = contracts::BannerPosition;

  // One element of the stored list. The type travels with the definition because the list mixes
  // slots of different types.
  struct AdSlotStore {
    AdSlotDefinition ad_slot_definition;
    AdType ad_type;
  };
  using AdSlotList = std::vector<AdSlotStore>;

  // The first value of a key stays, and so does the first slot of a name, whatever its type.
  class Builder {
   public:
    explicit Builder(framework::Context& context) : context_(context) {}
    static Builder Create(framework::Context& context) { return Builder(context); }

    // Put takes an AnyValue, so the value goes in as a std::string, the type that GetOmbrixAppId
    // asks for. The other setters pair with their getters in the same way.
    Builder& SetOmbrixAppId(const std::string& value) {
      return Put(ads_keys::kKeyOmbrixAppId, value);
    }
    Builder& SetAdmob(const std::string& value) {
      return Put(ads_keys::kKeyAdmobAppIdentifier, value);
    }
    Builder& SetAppLovin(const std::string& value) {
      return Put(ads_keys::kKeyApplovinSdkKey, value);
    }
    Builder& SetVungle(const std::string& value) { return Put(ads_keys::kKeyVungleAppId, value); }
    Builder& SetMoPubDefaultAdUnitId(const std::string& value) {
      return Put(ads_keys::kKeyMoPubDefaultAdUnitId, value);
    }
    // Stored as the enum itself, not as its number or name; the getter reads that same enum type.
    Builder& SetAdSlotPickBehavior(AdSlotPickBehavior value) {
      return Put(ads_keys::kKeyAdSlotPickBehavior, value);
    }
    Builder& SetConfigDefaultBannerPosition(BannerPosition value) {
      return Put(ads_keys::kKeyConfigDefaultBannerPosition, value);
    }
    Builder& SetConfigDefaultMediator(ads_consts::Mediator value) {
      return Put(ads_keys::kKeyConfigDefaultMediator, value);
    }
    Builder& SetConfigAdaptiveBannerRotate(bool value) {
      return Put(ads_keys::kKeyConfigAdapterBannerRotate, value);
    }
    Builder& SetConfigBannerHiddenLoad(bool value) {
      return Put(ads_keys::kKeyConfigBannerHiddenLoad, value);
    }
    Builder& SetConfigContinueLoadingInterstitial(bool value) {
      return Put(ads_keys::kKeyConfigContinueLoadingInterstitial, value);
    }
    Builder& SetConfigAutomatedInAppPurchaseTrackingEnabled(bool value) {
      return Put(ads_keys::kKeyConfigAutomatedInAppPurchaseTrackingEnabled, value);
    }

    // Wraps the slot in a map with one type and one definition, so that single slots and whole
    // maps share the duplicate check in Append.
    Builder& AppendAdSlot(const AdSlotDefinition& slot, AdType type) {
      return Append(ads_keys::kKeyAdSlots, {{type, {slot}}});
    }
    Builder& AppendAdSlot(const AdSlotMap& slots) { return Append(ads_keys::kKeyAdSlots, slots); }
    // Test slots have their own key. Names are compared within one key, so a test slot may carry
    // the name of an ordinary one.
    Builder& AppendTestAdSlot(const AdSlotDefinition& slot, AdType type) {
      return Append(ads_keys::kKeyTestAdSlots, {{type, {slot}}});
    }
    Builder& AppendTestAdSlot(const AdSlotMap& slots) {
      return Append(ads_keys::kKeyTestAdSlots, slots);
    }

   private:
    // Stores a single value under a key that has none yet.
    Builder& Put(std::string_view key, framework::AnyValue value);
    // Adds slots to the list under the key, skipping names that it already holds.
    Builder& Append(std::string_view key, const AdSlotMap& slots);

    framework::Context& context_;
  };

  // Each getter throws for a value of another type.
  class Fetcher {
   public:
    explicit Fetcher(const framework::Context& context) : context_(context) {}
    static Fetcher Create(const framework::Context& context) { return Fetcher(context); }

    Text GetOmbrixAppId() const { return Read<std::string>(ads_keys::kKeyOmbrixAppId); }
    Text GetAdmobAppIdentifier() const {
      return Read<std::string>(ads_keys::kKeyAdmobAppIdentifier);
    }
    Text GetAppLovinSdkKey() const { return Read<std::string>(ads_keys::kKeyApplovinSdkKey); }
    Text GetVungleAppId() const { return Read<std::string>(ads_keys::kKeyVungleAppId); }
    Text GetMoPubDefaultAdUnitId() const {
      return Read<std::string>(ads_keys::kKeyMoPubDefaultAdUnitId);
    }
    // Empty when the app made no choice; AdvertisingService::Awake then falls back to Ordered.
    std::optional<AdSlotPickBehavior> GetAdSlotPickBehavior() const {
      return Read<AdSlotPickBehavior>(ads_keys::kKeyAdSlotPickBehavior);
    }
    // The default stands in for a missing value only. A value of the wrong type still throws
    // inside Read, before value_or is reached.
    BannerPosition GetConfigDefaultBannerPosition() const {
      return Read<BannerPosition>(ads_keys::kKeyConfigDefaultBannerPosition)
          .value_or(BannerPosition::TopCenter);
    }
    // Has no default, so the caller has to handle an undeclared mediator.
    std::optional<ads_consts::Mediator> GetConfigDefaultMediator() const {
      return Read<ads_consts::Mediator>(ads_keys::kKeyConfigDefaultMediator);
    }
    bool GetConfigAdaptiveBannerRotate() const {
      return Read<bool>(ads_keys::kKeyConfigAdapterBannerRotate).value_or(false);
    }
    // Defaults to true, unlike the other switches here, so hidden loading has to be turned off
    // explicitly.
    bool GetConfigBannerHiddenLoad() const {
      return Read<bool>(ads_keys::kKeyConfigBannerHiddenLoad).value_or(true);
    }
    bool GetConfigContinueLoadingInterstitial() const {
      return Read<bool>(ads_keys::kKeyConfigContinueLoadingInterstitial).value_or(false);
    }
    bool GetConfigAutomatedInAppPurchaseTrackingEnabled() const {
      return Read<bool>(ads_keys::kKeyConfigAutomatedInAppPurchaseTrackingEnabled).value_or(false);
    }

    // Throws when no slot is declared.
    AdSlotMap GetAdSlots() const;
    // Test slots are optional: a missing key gives an empty optional here, where GetAdSlots
    // throws.
    std::optional<AdSlotMap> GetTestAdSlots() const { return ReadSlots(ads_keys::kKeyTestAdSlots); }

   private:
    // The one place where single values and slot lists leave the context. Null means that the key
    // has no value and becomes nullopt, which keeps "not set" apart from a stored false or an
    // empty string.
    template <class T>
    std::optional<T> Read(std::string_view key) const {
      const framework::AnyValue value = context_.GetData(ads_keys::kName, key);
      // As<T> must run only for a value that is there, so the null test comes first.
      return value.IsNull() ? std::nullopt : std::optional(value.As<T>());
    }
    // Rebuilds the map by type from the list under the key; empty when the key has no value.
    std::optional<AdSlotMap> ReadSlots(std::string_view key) const;

    const framework::Context& context_;
  };
};

}  // namespace duovex::ads::service
