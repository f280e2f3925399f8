#include "analytics/sdk/kanalytics.h"

#include <system_error>
#include <utility>

#include "contracts/consent/izelvo_core_compliance_service.h"
#include "engine/core/singleton.h"
#include "framework/infra/device_info.h"
#include "framework/services/service_locator.h"
#include "support/files.h"
#include "support/text.h"
#include "support/writer_threads.h"

namespace duovex::analytics {
namespace {

using contracts::EventData;

constexpr char kDeleteFailed[] = "An error occured while deleting analytics data";

framework::Logger& Log() {
  return framework::Logger::Factory::Create("KelvraGames.Analytics.KAnalytics");
}

struct AttributionIdField {
  std::optional<std::string> name;
};

std::string PlatformName() {
  return support::ToLower(support::EnumName(framework::DeviceInfo::Platform()));
}

}  // namespace

void KAnalytics::SetAttributionIdField(const std::string& field) {
  auto& name = engine::Singleton<AttributionIdField>().name;
  if (name) return Log().Warn("Attribution Id Field cannot be sending twice.");
  Log().Debug("Attribution ID Field changed to '{0}'", field);
  name = field;
}

std::string KAnalytics::GetAttributionIdField() {
  return engine::Singleton<AttributionIdField>().name.value_or("adid");
}

void KAnalytics::DeleteFiles(const std::filesystem::path& folder) {
  const std::string store = folder / kFilename;
  const std::string buffer = folder / kBufferFilename;
  for (const std::string& file : {store, store + ".signature", buffer}) {
    for (const auto& path : {std::filesystem::path(file), support::TemporaryPathOf(file)}) {
      if (const std::error_code error = support::RemoveFile(path))
        Log().Error(kDeleteFailed, std::filesystem::filesystem_error("cannot remove", path, error));
    }
  }
}

KAnalytics::KAnalytics(std::shared_ptr<KAConfig> config, Surroundings surroundings)
    : logger_(Log()),
      config_(std::move(config)),
      surroundings_(std::move(surroundings)),
      core_compliance_service_(framework::ServiceLocator::Instance()
                                   .FindService<contracts::IZelvoCoreComplianceService>()),
      storage_(kFilename, "", "", surroundings_.folder) {
  logger_.Info("Initializing Kelvra Analytics in DEBUG mode.");
  InitAdapter();
  try {
    InitBuffer();
    InitSession();
    if (!storage_.HasKey(kIsInstallSent)) TrackInstall();
    TrackLogin();
  } catch (...) {
    DestroyAdapter();  // It must not call back into a core that never came to be.
    throw;
  }
}

KAnalytics::~KAnalytics() { DestroyAdapter(); }

void KAnalytics::InitAdapter() {
  logger_.Info("Initializing scene adapter");
  auto& adapter = surroundings_.scene_adapter;
  if (!adapter) {
    object_ = engine::Object::Create("_kelvra_analytics");
    adapter = object_->Add<SceneAdapter>();
  }
  adapter->RemoveListeners();
  adapter->AddListeners([this](bool paused) { OnPause(paused); }, [this] { Terminate(); });
  adapter->SetThreadDispatcher(&thread_dispatcher_);
}

void KAnalytics::InitBuffer() {
  logger_.Debug("Initializing buffer.");
  buffer_ = CreateBuffer({.file = surroundings_.folder / kBufferFilename,
                          .key = surroundings_.key,
                          .config = *config_,
                          .scene_adapter = surroundings_.scene_adapter,
                          .http_adapter = *surroundings_.http_adapter});
  buffer_->KickQueue();
}

void KAnalytics::InitSession() {
  logger_.Debug("Initializing session.");
  KillSession();
  const std::int64_t last_index = session_ ? session_->GetIndex() : -1;
  session_.emplace(storage_, surroundings_.unix_seconds());
  is_session_open_ = true;
  logger_.Debug("Creating session: {0}", session_->GetIndex());

  // The first session of a run is announced by the constructor, whether it is new or not.
  if (last_index != -1 && last_index != session_->GetIndex()) {
    logger_.Debug("It's a new session, tracking new login.");
    TrackLogin();
  }
  on_session_created.emit();
}

void KAnalytics::KillSession() {
  if (!std::exchange(is_session_open_, false)) return;
  on_session_ending.emit();
  if (!analytics_data_destroyed_) session_->EndSession(surroundings_.unix_seconds());
  on_session_ended.emit();
}

void KAnalytics::OnPause(bool paused) {
  if (std::exchange(is_paused_, paused) == paused) return;
  if (!paused) return InitSession();
  KillSession();
  // A paused app may be ended without another word. The pause's own end waits for what it is
  // handed meanwhile.
  if (!buffer_) return;
  if (support::WriteHold::Active()) {
    buffer_->SaveSoon();
  } else {
    buffer_->SaveNow();
  }
}

void KAnalytics::Terminate() {
  KillSession();
  if (buffer_) buffer_->DestroyBuffer();
  DestroyAdapter();
}

void KAnalytics::DestroyAdapter() {
  thread_dispatcher_.Close();
  const auto adapter = std::exchange(surroundings_.scene_adapter, nullptr);
  if (!adapter) return;
  logger_.Info("Destroying scene adapter.");
  adapter->RemoveListeners();
  adapter->SetThreadDispatcher(nullptr);
  if (object_) object_->Destroy();
}

void KAnalytics::DestroyAnalyticsData() {
  if (analytics_data_destroyed_.exchange(true)) return;
  try {
    Terminate();
  } catch (const std::exception& error) {
    logger_.Error(kDeleteFailed, error);
    DestroyAdapter();
  }
  // This cancels the request in flight, whose reply would write the buffer file anew.
  buffer_.reset();
  surroundings_.http_adapter.reset();
  // A change of the store still on its way to the disk would bring the file back.
  storage_.WaitForWrites();
  DeleteFiles(surroundings_.folder);
}

void KAnalytics::TrackEvent(const std::string& event_type, const EventData& parameters) {
  OnMainThread("TrackEvent", [&] {
    logger_.Info("Tracking Event.");
    SendEvent(Create({.payload = parameters, .event_name = event_type}));
  });
}

void KAnalytics::TrackRevenue(int amount, const EventData& parameters) {
  OnMainThread("TrackRevenue", [&] {
    logger_.Info("Tracking Revenue.");
    SendEvent(Create({.type = EventType::Revenue, .payload = parameters, .amount = amount}));
  });
}

void KAnalytics::TrackAttribution(const std::string& attribution_id, KAConfig::Text idfa,
                                  KAConfig::Text idfv) {
  OnMainThread("TrackAttribution", [&] {
    if (support::IsNullOrEmpty(idfa)) {
      idfa = config_->idfa;
      idfv = config_->idfv;
    }
    if (support::IsNullOrEmpty(idfa)) {
      logger_.Info("You need to provide IDFA either via parameter or in Config for Attribution.");
    }
    logger_.Info("Tracking Attribution.");
    const EventData payload = {{GetAttributionIdField(), attribution_id},
                               {"idfa", idfa},
                               {"idfv", idfv},
                               {"platform", PlatformName()},
                               {"attr_platform", ""}};
    SendEvent(Create({.payload = payload, .event_name = Event::kIdMappingName}));
  });
}

std::optional<Event> KAnalytics::CreateServerRevenueEvent(int amount, const EventData& parameters) {
  if (analytics_data_destroyed_) return std::nullopt;
  logger_.Info("Creating Server Revenue Event.");
  return Create({.type = EventType::ServerRevenue, .payload = parameters, .amount = amount});
}

void KAnalytics::ProcessNewIDFA(const std::string& idfa) {
  if (analytics_data_destroyed_) return;
  if (idfa.empty() || !config_->idfa || config_->idfa == idfa) {
    return logger_.Warn("New IDFA is not valid so cannot be processed.");
  }
  logger_.Info("Processing IDFA changes...");
  config_->idfa = idfa;
  TrackPostLogin();
}

void KAnalytics::TrackInstall() {
  logger_.Info("Tracking install.");
  SendEvent(Create({.type = EventType::Install}));
  // The flag stands for the event, so it must not reach the disk before it.
  storage_.SetBool(kIsInstallSent, true);
  storage_.WriteAfter(buffer_->SaveSoon());
}

void KAnalytics::TrackLogin() {
  logger_.Info("Tracking login.");
  SendEvent(Create({.type = EventType::Login}));
  TrackPostLogin();
}

void KAnalytics::TrackPostLogin() {
  logger_.Info("Tracking post login.");
  const EventData payload = {{"idfa", config_->idfa},
                             {"idfv", config_->idfv},
                             {"platform", PlatformName()},
                             {"app_version", config_->application_version},
                             {"sdk_version", KAConfig::kSDKVersion},
                             {"v", "1"}};
  Event event = Create({.payload = payload, .event_name = "post_login"});
  if (core_compliance_service_) {
    event.p->Set("idfa_authorized",
                 support::ToText(core_compliance_service_->IsIDFAAccessAuthorized()));
  }
  SendEvent(std::move(event));
}

void KAnalytics::OnMainThread(const char* operation, const std::function<void()>& work) {
  if (analytics_data_destroyed_) return;
  if (thread_dispatcher_.IsOnOwnerThread()) return work();
  logger_.Debug("CrossThread call detected. {0} will be calling on Main thread.", operation);
  thread_dispatcher_.RunOnOwnerThread(work);
}

Event KAnalytics::Create(EventContent content) const {
  return EventFactory::CreateEvent(*session_, std::move(content), *config_,
                                   surroundings_.unix_seconds());
}

void KAnalytics::SendEvent(Event event) {
  if (logger_.IsLoggable(framework::LogLevel::Info)) {
    logger_.Info(event.IsAttributionEvent() ? "Sending attribution: {0}" : "Sending event: {0}",
                 event.ToJson());
  }
  buffer_->Send(std::move(event));
}

}  // namespace duovex::analytics
