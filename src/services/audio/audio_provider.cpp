/*
 * Hands an effect's name to the controller that Start() creates; the volume, pitch and loop
 * arguments have no influence on how it plays.
 */
#include "services/audio/audio_provider.h"

#include "services/not_implemented_exception.h"

namespace duovex::services {

AudioProvider::AudioProvider()
    : AbstractService("KelvraGames.Framework.Services.AudioService.AudioProvider") {}

void AudioProvider::PlayEffect(std::string_view effect, float, float, bool) {
  sfx_->PlayEffect(effect);
}

bool AudioProvider::IsMuted() const { throw NotImplementedException(); }

void AudioProvider::ToggleAudio() { throw NotImplementedException(); }

}  // namespace duovex::services
