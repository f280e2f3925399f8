/*
 * Loads the effect table from JSON when constructed, and turns an effect's name into the path of
 * one of its clips, chosen at random when there are several.
 */
#include "services/audio/audio_dict.h"

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "framework/json/json.h"

namespace duovex::services {
namespace {

const std::string kFolder = "Services/Audio/";

}  // namespace

AudioDict::AudioDict()
    : clips_(framework::Json::Deserialize<decltype(clips_)>(
          engine::Resources::Read(kFolder + "AudioDict.json").value_or(""))) {}

std::optional<std::string> AudioDict::GetEffectClip(std::string_view effect) const {
  const auto entry = clips_.find(effect);
  // An effect with an empty list is treated like an unknown one, so the choice below has at least
  // one clip.
  if (entry == clips_.end() || entry->second.empty()) {
    engine::Console::LogError("Effect not matched with a clip.");
    return std::nullopt;
  }
  const std::vector<std::string>& clips = entry->second;
  const int count = static_cast<int>(clips.size());
  return kFolder + clips[count == 1 ? 0 : engine::Random::Range(0, count)];
}

}  // namespace duovex::services
