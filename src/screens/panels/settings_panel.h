#pragma once

#include <string>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// The settings page of the main menu's bottom menu.
class SettingsPanel : public SceneSingleton<SettingsPanel> {
 public:
  // Whether sound effects are on. The pause menu shares it.
  static bool& SND_ENABLED();

  // Shows the sound setting on a sound button, and copies it into SND_ENABLED.
  static void LoadSound(engine::Image& disabled_icon);
  // What a tap on a sound button does. The icon, not the setting, says what the state is.
  static void ToggleSound(engine::Image& disabled_icon);

  void updateSFXButton();
  void setSFXIcon(bool value);

  // Opens the page in the app named by `link`, "FB" or "TWITTER". Unless that pauses the game, the
  // web page follows a frame later.
  engine::Routine OpenPage(std::string link);

  engine::Button* btn_sfx = nullptr;
  engine::Button* btn_feedback = nullptr;
  engine::Button* btn_credits = nullptr;
  engine::Button* btn_facebook = nullptr;
  engine::Button* btn_twitter = nullptr;
  engine::Button* btn_leaderboard = nullptr;
  engine::Button* btn_privacy_settings = nullptr;
  engine::Image* sfx_disabled_icon = nullptr;
  std::vector<engine::Image*> images;
  engine::Image* settings_disabled_icon = nullptr;
  engine::Image* background = nullptr;
  engine::Object* button_menu = nullptr;
  engine::Object* settings_button_container = nullptr;

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void onFacebookClick();
  void onTwitterClick();

  bool open_fb_web_ = false;
  bool open_twitter_web_ = false;
};

}  // namespace duovex::screens
