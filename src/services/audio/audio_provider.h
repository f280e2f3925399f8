/*
 * Ties the effect controller's life to the service's: Start() builds it, PlayEffect() goes through
 * it and Destroy() ends its hold on the SFX setting.
 */
#pragma once

#include <optional>
#include <string_view>

#include "contracts/services/iaudio.h"
#include "framework/services/abstract_service.h"
#include "services/audio/effect_controller.h"

namespace duovex::services {

// The audio service. The game has effects only, and no music.
class AudioProvider : public framework::AbstractService, public contracts::IAudio {
 public:
  AudioProvider();

  void Start() override { sfx_.emplace(); }
  void Destroy() override { sfx_->Destroy(); }

  void PlayEffect(std::string_view effect, float volume = 1, float pitch = 1,
                  bool is_loop = false) override;
  bool IsMuted() const override;
  void ToggleAudio() override;

 private:
  // Empty until Start(), which must therefore come before PlayEffect() and Destroy().
  std::optional<EffectController> sfx_;
};

}  // namespace duovex::services
