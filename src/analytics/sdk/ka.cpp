/*
 * Gives static access to the one KAnalytics object, kept in a singleton. Init checks the
 * configuration and builds the object; the other calls fetch it through Core and pass their work
 * on. Until then tracking calls only log a message, queries answer false or null, and listeners
 * are not connected.
 */
#include "analytics/sdk/ka.h"

#include <atomic>
#include <utility>

#include "analytics/sdk/kanalytics.h"
#include "analytics/sdk/providers.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "support/text.h"

namespace duovex::analytics {
namespace {

// owner keeps the object alive, while core is what the calls read. Init sets core last, and
// nothing here clears it again.
struct Sdk {
  std::unique_ptr<KAnalytics> owner;
  std::atomic<KAnalytics*> core = nullptr;  // For any thread to read.
};

framework::Logger& Log() { return framework::Logger::Factory::Create("KelvraGames.Analytics.KA"); }

KAnalytics* Core() { return engine::Singleton<Sdk>().core; }

KAnalytics* CoreOrComplain() {
  KAnalytics* core = Core();
  if (!core) {
    Log().Info("SDK has not been initialized. Initialize it first with KelvraAnalytics.Init().");
  }
  return core;
}

// The pointer to member lets one function serve all three signals. Without a core the listener is
// not kept for later, so subscribing has to come after Init.
support::ScopedConnection Listen(support::Signal<> KAnalytics::*signal,
                                 std::function<void()> listener) {
  KAnalytics* core = Core();
  return core ? sigc::connection((core->*signal).connect(std::move(listener))) : sigc::connection();
}

bool Require(const KAConfig::Text& value, const char* complaint) {
  if (!support::IsNullOrEmpty(value)) return true;
  Log().Info(complaint);
  return false;
}

}  // namespace

bool KA::IsValidConfig(const KAConfig& config) {
  // The chain stops at the first missing value, so a configuration that lacks several has only one
  // named in the log.
  return Require(config.application_id, "Config does not provide an application identifier.") &&
         Require(config.user_unique_id, "Config does not provide a unique user identifier.") &&
         Require(config.application_version,
                 "Config does not provide an Application Version, events will not be logged "
                 "without a version.");
}

// The pointer must not be null, as it is dereferenced at once. A second call keeps the first
// object and ignores its own configuration, but an invalid one is reported as such before that.
void KA::Init(std::shared_ptr<KAConfig> config) {
  if (!IsValidConfig(*config)) return Log().Info("Invalid configuration provided.");
  if (Core()) return Log().Info("Already initialized, no action taken.");

  // The folder has to be the one that DestroyAnalyticsData clears when there is no core, or files
  // from an earlier session would stay behind.
  KAnalytics::Surroundings surroundings{.folder = PathProvider::PersistentDataPath(),
                                        .unix_seconds = &engine::Time::UnixSeconds,
                                        .key = {framework::DictionaryFile::EncryptionKey(),
                                                framework::DictionaryFile::EncryptionIV()},
                                        .http_adapter = std::make_unique<HttpAdapter>()};
  Sdk& sdk = engine::Singleton<Sdk>();
  sdk.owner = std::make_unique<KAnalytics>(std::move(config), std::move(surroundings));
  // Stored only after the constructor has returned, so other threads see either null or a finished
  // object. Calls made through KA during construction still find no core.
  sdk.core = sdk.owner.get();
}

std::shared_ptr<KAConfig> KA::Config() { return Core() ? Core()->Config() : nullptr; }

// The pointer is borrowed from the KAnalytics object, and the caller must not delete it.
ThreadDispatcher* KA::Dispatcher() { return Core() ? &Core()->Dispatcher() : nullptr; }

support::ScopedConnection KA::OnSessionEnding(std::function<void()> listener) {
  return Listen(&KAnalytics::on_session_ending, std::move(listener));
}

support::ScopedConnection KA::OnSessionEnded(std::function<void()> listener) {
  return Listen(&KAnalytics::on_session_ended, std::move(listener));
}

support::ScopedConnection KA::OnSessionCreated(std::function<void()> listener) {
  return Listen(&KAnalytics::on_session_created, std::move(listener));
}

void KA::TrackEvent(const std::string& event_type, const contracts::EventData& parameters) {
  if (KAnalytics* core = CoreOrComplain()) core->TrackEvent(event_type, parameters);
}

void KA::TrackRevenue(int amount, const contracts::EventData& parameters) {
  if (KAnalytics* core = CoreOrComplain()) core->TrackRevenue(amount, parameters);
}

std::optional<Event> KA::CreateServerRevenueEvent(int amount,
                                                  const contracts::EventData& parameters) {
  KAnalytics* core = CoreOrComplain();
  return core ? core->CreateServerRevenueEvent(amount, parameters) : std::nullopt;
}

void KA::TrackAttribution(const std::string& attribution_id, const KAConfig::Text& idfa,
                          const KAConfig::Text& /*user_id*/, const KAConfig::Text& idfv) {
  if (KAnalytics* core = CoreOrComplain()) core->TrackAttribution(attribution_id, idfa, idfv);
}

void KA::ProcessNewIDFA(const KAConfig::Text& idfa) {
  KAnalytics* core = CoreOrComplain();
  // The core is tested first, so an SDK that is not initialized logs that message alone. Require
  // then ensures that idfa has a value before it is dereferenced.
  if (core &&
      Require(idfa,
              "You need to provide a valid value via parameter for setting new IDFA value.")) {
    core->ProcessNewIDFA(*idfa);
  }
}

// Uses Core and not CoreOrComplain, so asking before Init gives false without a log entry.
bool KA::HasPendingEvents() { return Core() && Core()->HasPendingEvents(); }

// False can mean a failed save or no core at all; the caller cannot tell which.
bool KA::SaveNow() { return Core() && Core()->SaveNow(); }

void KA::DestroyAnalyticsData() {
  Log().Warn("Analytics data will be destroyed");
  // An existing core does the work itself. Without one the files are deleted directly, so data can
  // be removed before Init as well.
  if (KAnalytics* core = Core()) return core->DestroyAnalyticsData();
  KAnalytics::DeleteFiles(PathProvider::PersistentDataPath());
}

}  // namespace duovex::analytics
