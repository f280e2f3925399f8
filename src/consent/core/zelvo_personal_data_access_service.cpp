/*
 * Keeps providers by key and fetches personal data through them. Start registers the built-in
 * ones, queues the keys of those that need initialising and sets them going; an answer takes its
 * key off the queue, and the one that empties it raises the ready signal. With nothing queued the
 * signal is raised within Start, so listeners have to be connected before that.
 */
#include "consent/core/zelvo_personal_data_access_service.h"

#include <functional>
#include <utility>

#include "consent/core/core_context.h"
#include "consent/core/personal_data_providers.h"

namespace duovex::consent {

ZelvoPersonalDataAccessService::ZelvoPersonalDataAccessService(
    std::shared_ptr<platform::IDeviceIds> ids, std::shared_ptr<platform::IAppSetIdPlugin> app_set)
    : AbstractService(
          "KelvraGames.Framework.Core.Compliance.Services.PersonalDataAccess."
          "ZelvoPersonalDataAccessService"),
      ids_(std::move(ids)),
      app_set_(std::move(app_set)) {}

void ZelvoPersonalDataAccessService::Start() {
  // The app-set id is used unless a context is there and turns it off. Without a context the left
  // side is already true and the flag is not read.
  const bool use_app_set_id =
      !CheckCoreContext(logger_) ||
      CoreContextFlag(contracts::CoreComplianceContext::kUseAppSetIdForVendorId, true);
  AddDataAccessProvider(std::make_shared<DeviceIdAccessProvider>(ids_));
  AddDataAccessProvider(std::make_shared<PlatformAdvertisingIdAccessProvider>(ids_));
  // The provider is not given the flag itself: when it is off, a null plug-in is passed instead.
  AddDataAccessProvider(
      std::make_shared<PlatformVendorIdAccessProvider>(ids_, use_app_set_id ? app_set_ : nullptr));
  InitializeProviders();
}

void ZelvoPersonalDataAccessService::InitializeProviders() {
  // Keys whose provider was removed after being queued go first, because the loop below
  // dereferences the lookup without a check.
  std::erase_if(initializing_,
                [this](const std::string& key) { return !HasDataAccessProvider(key); });
  if (initializing_.empty()) {
    logger_.Debug("No DataAccessProvider needed to initialize. Service is ready.");
    return on_initialized_.emit();
  }
  logger_.Debug("Initializing DataAccessProviders.");
  // A provider that is ready at once leaves the list within the loop.
  for (const std::string& key : std::vector(initializing_)) {
    logger_.Debug("Initializing DataAccessProvider: {0}", key);
    // bind_front copies the key, which a late answer needs, as the vector that the loop runs over
    // is gone by then.
    GetDataAccessProvider(key)->Initialize(lifetime_.Guard(
        std::bind_front(&ZelvoPersonalDataAccessService::OnProviderInitialized, this, key)));
  }
}

// A failure counts like a success: the outcome is only logged. With two keys waiting, the first
// answer leaves one and returns; the second empties the list and raises the signal.
void ZelvoPersonalDataAccessService::OnProviderInitialized(
    const std::string& key, bool success, const std::optional<std::string>& error) {
  logger_.Debug("Initialization of DataAccessProvider completed {0}, with status: {1} {2}", key,
                success ? "Success" : "Failure", error);
  std::erase(initializing_, key);
  if (!initializing_.empty()) return;
  logger_.Debug("All DataAccessProvider has been initialized. Service is ready.");
  on_initialized_.emit();
}

std::optional<std::string> ZelvoPersonalDataAccessService::GetData(std::string_view key) {
  Provider* provider = GetDataAccessProvider(key);
  return provider ? provider->Data() : std::nullopt;
}

auto ZelvoPersonalDataAccessService::GetDataAccessProvider(std::string_view key) -> Provider* {
  const auto found = providers_.find(key);
  return found == providers_.end() ? nullptr : found->second.get();
}

void ZelvoPersonalDataAccessService::AddDataAccessProvider(std::shared_ptr<Provider> provider) {
  const std::string key = provider ? provider->Key() : "";
  // The first provider of a key wins: emplace leaves an existing entry alone, and the newcomer is
  // dropped before it can be queued. A null provider was given the empty key above and is turned
  // away here too.
  if (key.empty() || !providers_.emplace(key, provider).second) return;
  if (provider->HasInitializer()) {
    logger_.Debug("Adding DataAccessProvider to queue to initialize it: {0}", key);
    initializing_.push_back(key);
  }
}

}  // namespace duovex::consent
