#include "engine/io/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "engine/io/resources.h"

namespace duovex::engine {
namespace {

// Opens the sound device when the first sound is played.
class Mixer {
 public:
  Mixer() {
    constexpr int kVoices = 24;
    open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open_) {
      Mix_AllocateChannels(kVoices);
    } else {
      Console::Log(std::string("Playing without sound: ") + SDL_GetError());
    }
  }

  ~Mixer() {
    clips_.clear();
    if (open_) Mix_CloseAudio();
  }

  void Play(const std::string& path, float volume) {
    Mix_Chunk* clip = open_ ? Load(path) : nullptr;
    if (!clip) return;
    Mix_VolumeChunk(clip, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(-1, clip, 0);
  }

 private:
  Mix_Chunk* Load(const std::string& path) {
    auto& clip = clips_[path];
    if (!clip) {
      const std::string bytes = Resources::Read(path).value_or("");
      clip.reset(
          Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
          Mix_FreeChunk);
      if (!clip) Console::LogWarning("The sound " + path + " cannot be decoded.");
    }
    return clip.get();
  }

  bool open_;
  std::map<std::string, std::shared_ptr<Mix_Chunk>> clips_;
};

struct AudioEvents {
  support::Signal<const std::string&> played;
};

}  // namespace

void Audio::Play(std::string_view path, float volume) {
  const std::string name(path);
  if (!Resources::Exists(name)) return Console::LogWarning("The sound " + name + " is missing.");
  Singleton<Mixer>().Play(name, volume);
  OnPlayed().emit(name);
}

support::Signal<const std::string&>& Audio::OnPlayed() { return Singleton<AudioEvents>().played; }

}  // namespace duovex::engine
