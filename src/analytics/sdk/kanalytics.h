#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/sdk/buffers/ibuffer.h"
#include "analytics/sdk/event_factory.h"
#include "analytics/sdk/http_adapter.h"
#include "analytics/sdk/ka_config.h"
#include "analytics/sdk/scene_adapter.h"
#include "analytics/sdk/session.h"
#include "analytics/sdk/thread_dispatcher.h"
#include "engine/scene/object.h"
#include "framework/file/dictionary_file.h"
#include "support/signal.h"

namespace duovex::contracts {
class IZelvoCoreComplianceService;
}

namespace duovex::analytics {

// The core of the analytics SDK: the session, the store and the buffer. Making one announces the
// start to the server. The three Track operations may be called from any thread, and then wait for
// the main thread; everything else is for the main thread only.
class KAnalytics {
 public:
  static constexpr char kFilename[] = "kelvra_analytics_store";
  static constexpr char kBufferFilename[] = "kelvra_analytics_buffer";
  static constexpr char kIsInstallSent[] = "installSent";

  // Everything through which the core touches the world.
  struct Surroundings {
    std::filesystem::path folder;
    std::function<std::int64_t()> unix_seconds;
    CipherKey key;
    std::unique_ptr<IHttpAdapter> http_adapter;
    // Without one the core makes a scene object of its own.
    engine::Handle<ISceneAdapter> scene_adapter;
  };

  // The name under which the attribution provider's id is reported. Only the first call counts.
  static void SetAttributionIdField(const std::string& field);
  static std::string GetAttributionIdField();

  // Deletes the store and the buffer. A file that resists is logged, and the rest still go.
  static void DeleteFiles(const std::filesystem::path& folder);

  KAnalytics(std::shared_ptr<KAConfig> config, Surroundings surroundings);
  ~KAnalytics();

  const std::shared_ptr<KAConfig>& Config() const { return config_; }
  ThreadDispatcher& Dispatcher() { return thread_dispatcher_; }

  void TrackEvent(const std::string& event_type, const contracts::EventData& parameters);
  void TrackRevenue(int amount, const contracts::EventData& parameters);
  // Without an advertising id, both ids are those of the configuration.
  void TrackAttribution(const std::string& attribution_id, KAConfig::Text idfa,
                        KAConfig::Text idfv);
  std::optional<Event> CreateServerRevenueEvent(int amount, const contracts::EventData& parameters);
  void ProcessNewIDFA(const std::string& idfa);
  bool HasPendingEvents() const { return buffer_ && buffer_->HasPendingEvents(); }
  bool SaveNow() { return buffer_ && buffer_->SaveNow(); }

  // From here on nothing is recorded, sent or written.
  void DestroyAnalyticsData();

  support::Signal<> on_session_ending;
  support::Signal<> on_session_ended;
  support::Signal<> on_session_created;

 private:
  void InitAdapter();
  void InitBuffer();
  void InitSession();
  void KillSession();
  void OnPause(bool paused);
  void Terminate();
  void DestroyAdapter();

  void TrackInstall();
  void TrackLogin();
  void TrackPostLogin();
  void OnMainThread(const char* operation, const std::function<void()>& work);
  Event Create(EventContent content) const;
  void SendEvent(Event event);

  framework::Logger& logger_;
  std::shared_ptr<KAConfig> config_;
  Surroundings surroundings_;
  contracts::IZelvoCoreComplianceService* core_compliance_service_;
  ThreadDispatcher thread_dispatcher_;
  framework::DictionaryFile storage_;
  engine::Handle<engine::Object> object_;
  std::unique_ptr<IBuffer> buffer_;
  // Outlasts its end, so that what is tracked while paused or quitting still has a session.
  std::optional<Session> session_;
  bool is_session_open_ = false;
  bool is_paused_ = false;
  std::atomic<bool> analytics_data_destroyed_ = false;
};

}  // namespace duovex::analytics
