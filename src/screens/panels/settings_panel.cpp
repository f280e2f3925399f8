/*
 * Drives the settings page: the sound switch, the feedback mail, the social pages and the ways to
 * other screens. Start shows the stored sound setting and connects the buttons. Opening a social
 * page is spread over several calls: OpenPage waits a frame, tries the app link and raises a flag,
 * and Update then opens the web page unless OnApplicationPause has cleared the flag first.
 */
#include "screens/panels/settings_panel.h"

#include <utility>

#include "contracts/analytics/ianalytics_service.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/online/iuser_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ilocalization.h"
#include "contracts/services/isettings.h"
#include "engine/core/runtime.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/credits_panel.h"

namespace duovex::screens {
namespace {

using contracts::Dict;
using contracts::GameServices;
using contracts::SettingsType;

// Kept as a single instance by engine::Singleton, so SND_ENABLED can hand out one reference that
// its callers read and write alike. It says on until LoadSound copies the stored setting into it.
struct SoundFlag {
  bool enabled = true;
};

std::string Localized(Dict key) { return GameServices::GetLocalization().GetString(key); }
void OpenLink(Dict key) { engine::Runtime::OpenUrl(Localized(key)); }
// A page's own app is tried first; the web page follows when it does not take the link.
void TryAppLink(Dict key) { engine::Runtime::TryUrl(Localized(key)); }

// The subject and the body are percent-encoded in the text table already.
void onFeedbackClick() {
  UIManager::OnButtonClick();
  // The pieces written here are encoded as well: %20 is a space, and %0A%0A puts a blank line
  // between the user id and the text of the body.
  engine::Runtime::OpenUrl("mailto:" + Localized(Dict::SETTINGS_SUPPORT_MAIL_ADRESS) +
                           "?subject=" + Localized(Dict::SETTINGS_SUPPORT_MAIL_SUBJECT) +
                           "&body=UserID:%20" + GameServices::GetUserService().GetUserId() +
                           "%0A%0A" + Localized(Dict::SETTINGS_SUPPORT_MAIL_BODY));
}

void onCreditsClick() {
  UIManager::OnButtonClick();
  UIManager::Instance().credits_panel->show();
}

void onLeaderboardClick() {
  UIManager::ShowLeaderboard();
  UIManager::SendUIAnalytics("leaderboard");
}

void onPrivacySettingsClick() {
  UIManager::SendUIAnalytics("privacy_settings");
  GameServices::GetComplianceServiceService().ShowPrivacyPolicySettings();
}

}  // namespace

bool& SettingsPanel::SND_ENABLED() { return engine::Singleton<SoundFlag>().enabled; }

void SettingsPanel::LoadSound(engine::Image& disabled_icon) {
  SND_ENABLED() = GameServices::GetSettings().GetSettingBool(SettingsType::SFX);
  disabled_icon.Owner().SetActive(!SND_ENABLED());
}

void SettingsPanel::ToggleSound(engine::Image& disabled_icon) {
  // The icon marks sound as off, so whether it is showing now is also the new value. If it is
  // showing, `on` becomes true: the icon is hidden, true is stored and "sound_on" is reported.
  const bool on = disabled_icon.Owner().ActiveSelf();
  disabled_icon.Owner().SetActive(!on);
  SND_ENABLED() = on;
  GameServices::GetSettings().SetSetting(SettingsType::SFX, on);
  UIManager::SendUIAnalytics(on ? "sound_on" : "sound_off");
  UIManager::OnButtonClick();
}

void SettingsPanel::Start() {
  LoadSound(*sfx_disabled_icon);
  btn_sfx->on_click.connect([this] { ToggleSound(*sfx_disabled_icon); });
  btn_feedback->on_click.connect(&onFeedbackClick);
  btn_credits->on_click.connect(&onCreditsClick);
  btn_facebook->on_click.connect([this] { onFacebookClick(); });
  btn_twitter->on_click.connect([this] { onTwitterClick(); });
  btn_leaderboard->on_click.connect(&onLeaderboardClick);
  btn_privacy_settings->on_click.connect(&onPrivacySettingsClick);
  settings_button_container->SetActive(false);
  button_menu->SetActive(false);
}

// Brings this panel's icon back in line with the shared flag, which ToggleSound may have changed
// through another panel's icon.
void SettingsPanel::updateSFXButton() { setSFXIcon(!SND_ENABLED()); }

void SettingsPanel::setSFXIcon(bool value) { sfx_disabled_icon->Owner().SetActive(value); }

void SettingsPanel::onFacebookClick() {
  UIManager::OnButtonClick();
  engine::StartRoutine(*this, OpenPage("FB"));
  GameServices::GetAnalytics().TrackEvent("FacebookBind");
  UIManager::SendUIAnalytics("facebook");
}

void SettingsPanel::onTwitterClick() {
  UIManager::OnButtonClick();
  engine::StartRoutine(*this, OpenPage("TWITTER"));
  UIManager::SendUIAnalytics("twitter");
}

engine::Routine SettingsPanel::OpenPage(std::string link) {
  // Because of this wait, the tracking calls that follow StartRoutine in the tap handlers have run
  // before an app can take over the screen.
  co_await engine::NextFrame();
  if (link == "FB") {
    TryAppLink(Dict::SETTINGS_FB_ANDROID_LINK);
    // Raised whether or not an app took the link; the result is not known here, and a pause is
    // what tells.
    open_fb_web_ = true;
  } else {
    // Any link other than "FB" ends up here.
    TryAppLink(Dict::SETTINGS_TWITTER_ANDROID_APP_LINK);
    open_twitter_web_ = true;
  }
}

void SettingsPanel::Update() {
  // The exchange lowers the flag as it reads it, so the web page opens once and not again on every
  // frame.
  if (std::exchange(open_fb_web_, false)) OpenLink(Dict::SETTINGS_FB_FALLBACK_LINK);
  if (std::exchange(open_twitter_web_, false)) OpenLink(Dict::SETTINGS_TWITTER_FALLBACK_LINK);
}

// A pause right after a deep link means that an app took it.
void SettingsPanel::OnApplicationPause(bool /*paused*/) {
  // The argument is ignored, so leaving the game and coming back both drop a web page that is
  // still pending.
  open_fb_web_ = open_twitter_web_ = false;
}

}  // namespace duovex::screens
