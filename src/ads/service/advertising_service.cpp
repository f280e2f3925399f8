/*
 * Ties the ad adapter, the slots and the public APIs to the life of the service. Construction
 * creates the adapter, Awake reads the context and builds the slot manager and the APIs, Start
 * initializes the adapter and subscribes its parts, and Destroy undoes that. Start and Destroy do
 * nothing when the adapter finds the context invalid. The API getters return null until Awake has
 * finished, so callers have to check them.
 */
#include "ads/service/advertising_service.h"

#include <array>
#include <utility>

#include "ads/service/adapter/internal_factory.h"
#include "ads/service/ads_context.h"
#include "ads/service/api/ad_type_apis.h"
#include "ads/service/guards/guard_initialization.h"
#include "ads/service/slots/ad_slot_manager.h"
#include "ads/service/slots/ad_test_context_initializer.h"
#include "framework/errors/exceptions.h"

namespace duovex::ads::service {
namespace {

// The five parts that handle one ad type each, gathered so that Start and Destroy cover the same
// set. The pointers are not owned and are valid as long as the adapter.
std::array<IAdvertisingInternalBase*, 5> PartsOf(IAdvertisingInternal& adapter) {
  return {&adapter.BannerAd(), &adapter.PrestitialAd(), &adapter.InterstitialAd(),
          &adapter.RewardedAd(), &adapter.CustomContent()};
}

}  // namespace

// The adapter receives this service while slot_manager_ and apis_ are not yet constructed, so
// creating it must not touch them.
AdvertisingService::AdvertisingService(std::shared_ptr<platform::INativeAdSdk> sdk,
                                       AdvertisingOptions options)
    : AbstractService(LogCategory("AdvertisingService")),
      options_(options),
      adapter_(InternalFactory::Create(*this, std::move(sdk), options.screen)) {}

// Defined here because the unique_ptr members need complete types to delete. They go in reverse
// order of declaration: the APIs first, then the slot manager and the adapter that they refer to.
AdvertisingService::~AdvertisingService() = default;

void AdvertisingService::Awake() {
  framework::Context& context = framework::Context::GetInstance();
  // Has to come before the context is checked and read: the slots are copied out once below, and
  // later additions would not be seen.
  if (IsAdhoc()) AdTestContextInitializer::Initialize(context);
  if (!context.HasContext(ads_keys::kName)) {
    throw framework::Exception(
        "AdsContext context has not been declared before the initialization of this Service. "
        "Please fix this first.");
  }
  const AdsContext::Fetcher fetcher(context);
  // Used when a caller of NextAdSlot names no behaviour, and by the APIs to find a slot when none
  // is current.
  pick_behavior_ = fetcher.GetAdSlotPickBehavior().value_or(AdSlotPickBehavior::Ordered);
  slot_manager_ = std::make_unique<AdSlotManager>(fetcher.GetAdSlots(),
                                                  fetcher.GetTestAdSlots().value_or(AdSlotMap()));
  ReportSlotCounts(slot_manager_->Repository(), false);
  if (IsAdhoc()) ReportSlotCounts(slot_manager_->TestRepository(), true);
  // Comes last because the getters take a non-null apis_ as the sign that waking succeeded. If a
  // step above throws, they go on returning null.
  apis_ = std::make_unique<AdTypeApis>(*this, *adapter_, *slot_manager_);
}

// Only reports. A type without slots gets a warning here, and its API refuses calls later, when it
// finds no slot to work on.
void AdvertisingService::ReportSlotCounts(const AdSlotRepository& slots, bool test_mode) const {
  for (const AdType type : support::EnumValues<AdType>()) {
    if (slots.ContainsAny(type)) {
      logger_.Debug("'{0}' context has {1} AdSlot declared for AdType '{2}'. (TestMode={3})",
                    ads_keys::kName, slots.GetCount(type), type, test_mode);
    } else {
      logger_.Warn("'{0}' context has no AdSlots for AdType '{1}'. (TestMode={2})", ads_keys::kName,
                   type, test_mode);
    }
  }
}

void AdvertisingService::Start() {
  // Comes before the dependency check, so with an invalid context the app goes on without ads and
  // gets no exception, even if a service is missing.
  if (!IsInternalAdapterValidated()) return;
  if (!nxid_service_ || !compliance_service_) {
    throw framework::InvalidOperationException(
        "NXIDService is not loaded before the AdvertisingService. Cannot continue.");
  }
  adapter_->Initialize(*nxid_service_, *compliance_service_);
  for (IAdvertisingInternalBase* part : PartsOf(*adapter_)) part->SubscribeEvents();
}

void AdvertisingService::Destroy() {
  if (!IsInternalAdapterValidated()) return;
  // Unsubscribes before Dispose, the reverse of the order in Start.
  for (IAdvertisingInternalBase* part : PartsOf(*adapter_)) part->UnsubscribeEvents();
  adapter_->Dispose();
  // From here on the four getters guarded by HasAdApis return null, while CustomContent and
  // Targeting still return their objects.
  destroyed_ = true;
}

// The optional has three states: not checked, valid and invalid. A failed check is kept as well,
// so a context completed after the first call does not change the answer.
bool AdvertisingService::IsInternalAdapterValidated() {
  if (!validated_) validated_ = adapter_->Validate();
  return *validated_;
}

// The signals belong to the adapter, which exists from construction on, so listeners can connect
// before Awake.
AdSignal<contracts::SdkInitializedEventArgs>& AdvertisingService::OnSdkInitialized() {
  return adapter_->OnSdkInitialized();
}

AdSignal<contracts::TrackImpressionEventArgs>& AdvertisingService::OnTrackImpression() {
  return adapter_->OnTrackImpression();
}

AdSignal<contracts::TrackCallEventArgs>& AdvertisingService::OnTrackCall() {
  return adapter_->OnTrackCall();
}

contracts::IAdTypeApiBannerAd* AdvertisingService::BannerAd() {
  return HasAdApis() ? &apis_->banner : nullptr;
}

contracts::IAdTypeApiInterstitialAd* AdvertisingService::InterstitialAd() {
  return HasAdApis() ? &apis_->interstitial : nullptr;
}

contracts::IAdTypeApiPrestitialAd* AdvertisingService::PrestitialAd() {
  return HasAdApis() ? &apis_->prestitial : nullptr;
}

contracts::IAdTypeApiRewardedAd* AdvertisingService::RewardedAd() {
  return HasAdApis() ? &apis_->rewarded : nullptr;
}

contracts::ICustomContentApi* AdvertisingService::CustomContent() {
  return apis_ ? &apis_->custom_content : nullptr;
}

// The object comes from the adapter, but it is held back until Awake has built the APIs.
contracts::ITargetingApi* AdvertisingService::Targeting() {
  return apis_ ? &adapter_->Targeting() : nullptr;
}

bool AdvertisingService::IsInitialized() const { return adapter_->IsInitialized(); }
bool AdvertisingService::IsDisabled() const { return adapter_->IsDisabled(); }
void AdvertisingService::Disable() { adapter_->Disable(); }
void AdvertisingService::Enable() { adapter_->Enable(); }

std::shared_ptr<contracts::IGuardInitialization> AdvertisingService::CreateGuardInitializationZone(
    std::function<void(bool)> on_continue) {
  return GuardInitialization::Create(*this, std::move(on_continue));
}

}  // namespace duovex::ads::service
