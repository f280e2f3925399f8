/*
 * Mirrors the SFX setting in a flag, which a settings listener refreshes, and tests that flag
 * before a clip is looked up and played.
 */
#include "services/audio/effect_controller.h"

#include "contracts/services/game_services.h"
#include "contracts/services/isettings.h"
#include "engine/io/audio.h"

namespace duovex::services {

using contracts::GameServices;
using contracts::SettingsType;

EffectController::EffectController() {
  OnSfxSettingsChanged();
  // The callback holds this object's address, so the controller must stay alive while connected.
  setting_changed_ = GameServices::GetSettings().AddSettingsListener(
      SettingsType::SFX, [this] { OnSfxSettingsChanged(); });
}

void EffectController::PlayEffect(std::string_view effect) {
  if (!is_sfx_on_) return;
  if (!dictionary_) dictionary_.emplace();
  // A name without a clip is passed over silently.
  if (const auto clip = dictionary_->GetEffectClip(effect)) engine::Audio::Play(*clip);
}

void EffectController::OnSfxSettingsChanged() {
  is_sfx_on_ = GameServices::GetSettings().GetSettingBool(SettingsType::SFX);
}

}  // namespace duovex::services
