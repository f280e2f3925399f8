/*
 * Reads the remote configuration key by key, then acts on it through the popup panel, the theme
 * manager and PromoStore. Start runs ProcessConfig at once if a sync is already known, and
 * otherwise when a configuration event arrives. The Read functions pass the value they hold as the
 * fallback, so a reading that yields nothing keeps the previous one. A promotion travels through
 * PromoStore: its version and addresses are written there, and PromoManager is then told to load
 * the pictures.
 */
#include "screens/remote/net_config_manager.h"

#include <string_view>

#include "contracts/services/game_services.h"
#include "contracts/services/ilocalization.h"
#include "contracts/services/inet_config.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "screens/panels/popup_panel.h"
#include "screens/remote/promo_manager.h"
#include "screens/remote/promo_store.h"
#include "screens/themes/special_day_theme_manager.h"
#include "support/format.h"

namespace duovex::screens {
namespace {

using contracts::Dict;
using contracts::GameServices;
using contracts::NetConfigEvent;

constexpr std::string_view kStorePage = "https://store.example.com/store/apps/details?id=";

// Held in a singleton rather than in the component, so that the static InterstitialDelay has an
// answer, 0.1 at first, even when no NetConfigManager exists.
struct Delay {
  float seconds = 0.1f;
};

contracts::INetConfig& Remote() { return GameServices::GetNetConfig(); }

void Log(const std::string& message) { engine::Console::Log("[NetConfigManager] " + message); }

// Whether the key is there. Its absence is logged.
bool Expect(std::string_view key, const std::string& what) {
  if (Remote().HasKey(key)) return true;
  Log("Could not get " + what + "!");
  return false;
}

void ReadInterstitialDelay() {
  if (!Expect("interstitialDelay", "interstitial delay")) return;
  float& seconds = engine::Singleton<Delay>().seconds;
  seconds = Remote().GetFloat("interstitialDelay", seconds);
}

void FollowSpecialDay() {
  using Manager = SpecialDayThemeManager;
  // A missing key leaves the present theme alone, whereas an explicit kNone takes down a special
  // theme that is active.
  if (!Remote().HasKey(Manager::kSpecialDayTheme)) return;
  const int theme = Remote().GetInt(Manager::kSpecialDayTheme, Manager::kNone);
  if (theme != Manager::kNone) {
    Manager::Instance().ActivateTheme(contracts::Theme{theme});
  } else if (Manager::Instance().IsSpecialThemeActive()) {
    Manager::Instance().DeactivateTheme();
  }
}

void ShowUpdatePrompt() {
  const contracts::ILocalization& texts = GameServices::GetLocalization();
  Log("Trying popup...");
  PopupPanel::Instance().Show(texts.GetString(Dict::NEW_VERSION_AVAILABLE),
                              std::string(kStorePage) + texts.GetString(Dict::ANDROID_APP_ID));
  Log("Popped up!");
}

}  // namespace

float NetConfigManager::InterstitialDelay() { return engine::Singleton<Delay>().seconds; }

void NetConfigManager::Start() {
  // With a sync already known the values are there to read, so they are processed now and no
  // listener is added.
  if (Remote().LastSync()) return ProcessConfig();
  for (const NetConfigEvent event : support::EnumValues<NetConfigEvent>()) {
    connections_ += Remote().Broadcaster().AddListener(
        event, Guard([this](NetConfigEvent, const std::any&) { ProcessConfig(); }));
  }
}

void NetConfigManager::ProcessConfig() {
  Log("ParseConfig Loaded!");
  // The results are kept in flags so that every reader runs whatever the others return: an empty
  // welcome message must not stop the version check.
  const bool display_welcome = ReadWelcomeMessage();
  ReadInterstitialDelay();
  const bool display_update = ReadActiveVersion();
  const bool decoration_update = ReadDecoration();
  const bool has_promo = ReadPromo();
  FollowSpecialDay();

  if (display_welcome) ShowWelcomeMessage();
  if (display_update) ShowUpdatePrompt();
  if (decoration_update) PromoStore::CurrentDecoration.Set(decoration_);
  if (has_promo) StorePromo();
}

bool NetConfigManager::ReadWelcomeMessage() {
  if (!Expect("welcomeMessage", "welcome message")) return false;
  welcome_message_ = Remote().GetString("welcomeMessage", welcome_message_);
  return !welcome_message_.empty();
}

bool NetConfigManager::ReadActiveVersion() {
  if (!Expect("activeAndroidVersion", "active version")) return false;
  active_version_ = Remote().GetInt("activeAndroidVersion", active_version_);
  Log(support::Format("NetConfig version: {0}, local version: {1}", active_version_,
                      kLocalVersion));
  // Strictly greater: against a local version of 42, a remote 43 prompts and a remote 42 does not.
  return active_version_ > kLocalVersion;
}

bool NetConfigManager::ReadDecoration() {
  if (!Remote().HasKey("decoration")) return false;
  // Only 1 counts as on; a 2 or a -1 becomes 0.
  decoration_ = Remote().GetInt("decoration", decoration_) == 1 ? 1 : 0;
  return true;
}

bool NetConfigManager::ReadPromo() {
  if (!Remote().HasKey("promoVersion")) return false;
  promo_version_ = Remote().GetInt("promoVersion", promo_version_);
  // The addresses are read only past this test: with a local version of 5, a remote 5 leaves them
  // as they were.
  if (promo_version_ <= local_promo_version_) return false;
  promo_ios_url_ = Remote().GetString("promoIOSURL", promo_ios_url_);
  promo_android_url_ = Remote().GetString("promoAndroidURL", promo_android_url_);
  promo_icon_url_ = Remote().GetString("promoIconURL", promo_icon_url_);
  promo_picture_url_ = Remote().GetString("promoPictureURL", promo_picture_url_);
  // This matters for a negative local version: with -1, a remote 0 passes the test above but is
  // turned down here, as 0 means no promotion.
  return promo_version_ > 0;
}

void NetConfigManager::ShowWelcomeMessage() const {
  // Only the last message is remembered, so the same text twice running shows once, while A, B, A
  // shows three times.
  if (welcome_message_ == PromoStore::LastWelcomeMessage.Get()) return;
  PromoStore::LastWelcomeMessage.Set(welcome_message_);
  PopupPanel::Instance().Show(welcome_message_, "");
}

void NetConfigManager::StorePromo() const {
  // The version goes first because IsNew compares against it. If the player has opened promotion
  // 3, a remote 3 ends at the next line with the stored addresses untouched, while a remote 4 goes
  // on.
  PromoStore::Version.Set(promo_version_);
  if (!PromoStore::IsNew()) return;
  PromoStore::IOSURL.Set(promo_ios_url_);
  PromoStore::AndroidURL.Set(promo_android_url_);
  PromoStore::IconURL.Set(promo_icon_url_);
  PromoStore::PictureURL.Set(promo_picture_url_);
  // loadImage takes the addresses from PromoStore, so they must be written before this call.
  if (PromoManager* promo = PromoManager::Find()) promo->loadImage();
}

}  // namespace duovex::screens
