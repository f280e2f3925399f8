#include "app/application.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "app/context_initializer.h"
#include "app/core_tiers.h"
#include "app/game_batches.h"
#include "app/player_data.h"
#include "consent/core/engine_compliance_listener_service.h"
#include "consent/core/personal_data_providers.h"
#include "consent/texts/phrase.h"
#include "consent/texts/translator.h"
#include "consent/ui/compliance_canvas.h"
#include "contracts/services/game_services.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "engine/io/preferences.h"
#include "engine/scene/object.h"
#include "framework/app/kg_app.h"
#include "framework/crypto/crypto_check.h"
#include "framework/infra/android_runtime.h"
#include "game/lifecycle/game.h"
#include "platform/stand_in/toast.h"
#include "screens/debug/debug_panel.h"
#include "screens/screens.h"
#include "screens/themes/theme_templates.h"

namespace duovex::app {
namespace {

// Destroys the services when the app quits, however far start-up has got, and then tries a wipe
// still owed again. Whatever was in the scene before it hears of the quit first, and so can still
// save.
class ServicesShutdown : public engine::Component {
  void OnApplicationQuit() override {
    contracts::GameServices::Destroy();
    FinishOwedDeletionAtQuit(*Application::Instance().GetWiring().sdks.notifications);
  }
};

// Nothing else is on screen while the start waits for the server, for as long as 20 s.
std::string AskingLine() {
  consent::Translator::SwitchTranslationViaSystemLanguage(engine::Device::SystemLanguage());
  return consent::Translator::Instance().GetPhrase(consent::phrase::DeletionAsking_Splash);
}

// A saved game is not lost without a word.
void TellSavedGameKeptAside() {
  if (const auto kept = engine::Preferences::KeptAside()) {
    platform::ShowToast("Saved game", "It could not be read, and is kept as " +
                                          std::filesystem::path(*kept).filename().string() +
                                          " in the data folder.");
  }
}

// The log has the reason; the player learns that the tap did something.
void TellLinkFailed(const std::string& /*url*/) {
  platform::ShowToast("Opening a link", "Nothing on this computer could open it.");
}

// Said so that a player knows what to free, or that a remount is to blame.
std::string WhySavingStopped(std::error_code error) {
  if (error == std::errc::no_space_on_device || error.value() == EDQUOT) return "the disk is full";
  if (error == std::errc::read_only_file_system) return "the disk is read-only";
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
    return "the data folder may not be written";
  if (error == std::errc::io_error) return "the disk reports an error";
  std::string reason = error.message();
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(reason[0]));
  return reason;
}

// Once when saving stops, and once when it works again; the log has the files.
void TellSavingTurn(std::error_code error) {
  if (error) {
    platform::ShowToast("Saving", "Your progress cannot be saved: " + WhySavingStopped(error) +
                                      ". The game keeps trying.");
  } else {
    platform::ShowToast("Saving", "Your progress is saved again.");
  }
}

}  // namespace

Application& Application::Instance() { return engine::Singleton<Application>(); }

void Application::Start() {
  // Without what it needs of OpenSSL no service would start, and the splash would stay for good.
  if (std::string fault = framework::CryptoFault(); !fault.empty()) {
    return engine::Runtime::QuitSaying(std::move(fault));
  }
  saving_turns_ = engine::Runtime::OnSavingTurned().connect(&TellSavingTurn);
  // The splash comes first, as the start may wait for the server to answer an owed deletion.
  auto screens = std::make_shared<std::unique_ptr<screens::Screens>>(
      std::make_unique<screens::Screens>(*wiring_.sdks.share_sheet));
  SettleOwedDeletion(*wiring_.sdks.notifications, [this, screens] {
    (*screens)->SetSplashNote("");
    OpenGame(std::move(*screens));
  });
  if (PlayerDeletion(*wiring_.sdks.notifications)->Asking())
    (*screens)->SetSplashNote(AskingLine());
}

void Application::OpenGame(std::unique_ptr<screens::Screens> screens) {
  auto& game = engine::Object::Create("Game").Add<game::Game>(std::move(screens));
  TellSavedGameKeptAside();
  StartServices(game.Guard([&game] {
    game.OnServicesReady();
    screens::DebugPanel::Install();
  }));
}

void Application::StartServices(std::function<void()> on_complete) {
  // After Start, this finds the deletion settled.
  SettleOwedDeletion(*wiring_.sdks.notifications,
                     [this, on_complete = std::move(on_complete)]() mutable {
                       LoadServices(std::move(on_complete));
                     });
}

void Application::LoadServices(std::function<void()> on_complete) {
  engine::Object::Create("Services").Add<ServicesShutdown>();
  link_failures_ = engine::Runtime::OnUrlFailed().connect(&TellLinkFailed);
  framework::AndroidRuntime::Set(wiring_.sdks.android_runtime);
  consent::EngineComplianceListenerService::DisableAutoInitialization(
      *wiring_.sdks.engine_analytics);
  consent::PlatformVendorIdAccessProvider::PreloadAppSetId(*wiring_.sdks.app_set_id);
  consent::RegisterComplianceTemplates();
  screens::RegisterThemes();
  ContextInitializer::Initialize();

  core_ready_ =
      framework::KGApp::OnInitCompleted().connect([this, on_complete = std::move(on_complete)] {
        LoadGameServices(wiring_);
        services_ready_ = true;
        if (on_complete) on_complete();
      });
  framework::KGApp::Init({.kg_app_id = std::string(kApplicationId),
                          .services = CoreTiers(wiring_),
                          .force_culture_thread_info = "invariant"});
}

}  // namespace duovex::app
