#pragma once

#include <optional>
#include <string_view>

#include "services/audio/audio_dict.h"
#include "support/signal.h"

namespace duovex::services {

// Plays effects while the SFX setting is on. Each gets a channel of its own from the engine.
class EffectController {
 public:
  EffectController();
  EffectController(const EffectController&) = delete;

  void PlayEffect(std::string_view effect);

  // Stops following the setting.
  void Destroy() { setting_changed_.Disconnect(); }

 private:
  void OnSfxSettingsChanged();

  bool is_sfx_on_ = true;
  std::optional<AudioDict> dictionary_;  // Loaded for the first effect.
  support::ScopedConnection setting_changed_;
};

}  // namespace duovex::services
