#include "engine/io/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "engine/io/lazy_library.h"
#include "engine/io/resources.h"
#include "support/elsewhere.h"

namespace duovex::engine {
namespace {

// SDL's mixer, opened with the first sound.
struct MixerLibrary {
  LazyLibrary library{"libSDL2_mixer-2.0.so.0"};
  DUOVEX_LAZY_FUNCTION(library, Mix_, AllocateChannels);
  DUOVEX_LAZY_FUNCTION(library, Mix_, CloseAudio);
  DUOVEX_LAZY_FUNCTION(library, Mix_, FreeChunk);
  DUOVEX_LAZY_FUNCTION(library, Mix_, LoadWAV_RW);
  DUOVEX_LAZY_FUNCTION(library, Mix_, OpenAudio);
  DUOVEX_LAZY_FUNCTION(library, Mix_, PlayChannel);
  DUOVEX_LAZY_FUNCTION(library, Mix_, QuickLoad_RAW);
  DUOVEX_LAZY_FUNCTION(library, Mix_, VolumeChunk);
};

// Opens the sound device on a thread of its own: loading the mixer and the decoders it depends on
// takes longer than a frame. A sound played meanwhile is handed to that thread, which plays it once
// the device is open, so that no frame waits for the libraries.
class Mixer {
 public:
  Mixer()
      : opened_(std::async(std::launch::async, support::Elsewhere([this] {
                             Open();
                             PlayWaiting();
                             // SDL keeps data for each thread that calls it, and frees it itself
                             // only for its own.
                             SDL_TLSCleanup();
                           }))) {}

  ~Mixer() {
    WaitUntilOpen();
    clips_.clear();
    if (open_) mix_->CloseAudio();
  }

  void WaitUntilOpen() const { opened_.wait(); }

  void Play(const std::string& path, float volume) {
    {
      const std::lock_guard lock(mutex_);
      if (!ready_) {
        waiting_.push_back({path, volume});
        return;
      }
    }
    PlayNow(path, volume);
  }

 private:
  struct Waiting {
    std::string path;
    float volume;
  };

  // On the opening thread, which hands the clips over to the main thread when it is done.
  void PlayWaiting() {
    const std::lock_guard lock(mutex_);
    for (const Waiting& sound : waiting_) PlayNow(sound.path, sound.volume);
    waiting_.clear();
    ready_ = true;
  }

  void PlayNow(const std::string& path, float volume) {
    Mix_Chunk* clip = open_ ? Load(path) : nullptr;
    if (!clip) return;
    mix_->VolumeChunk(clip, static_cast<int>(volume * MIX_MAX_VOLUME));
    mix_->PlayChannel(-1, clip, 0);
  }

  void Open() {
    constexpr int kVoices = 24;
    mix_ = OpenedLibrary<MixerLibrary>();
    open_ = mix_ && mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (open_) {
      mix_->AllocateChannels(kVoices);
    } else {
      Console::Log(mix_ ? std::string("Playing without sound: ") + SDL_GetError()
                        : "Playing without sound.");
    }
  }

  // A sound in the device's format. The decoder's own buffer has room for every step of the
  // conversion, several times the sound, so only a copy of the samples is kept. The samples
  // outlast the chunk that plays them.
  struct Clip {
    std::vector<Uint8> samples;
    std::shared_ptr<Mix_Chunk> chunk;
  };

  Mix_Chunk* Load(const std::string& path) {
    Clip& clip = clips_[path];
    if (!clip.chunk) {
      const std::string bytes = Resources::Read(path).value_or("");
      const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> decoded(
          mix_->LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
          mix_->FreeChunk);
      if (!decoded) {
        Console::LogWarning("The sound " + path + " cannot be decoded.");
        return nullptr;
      }
      clip.samples.assign(decoded->abuf, decoded->abuf + decoded->alen);
      clip.chunk.reset(mix_->QuickLoad_RAW(clip.samples.data(), decoded->alen), mix_->FreeChunk);
    }
    return clip.chunk.get();
  }

  const MixerLibrary* mix_ = nullptr;
  bool open_ = false;
  std::map<std::string, Clip> clips_;
  std::mutex mutex_;
  // Set once the opening thread is done with the device and the clips.
  bool ready_ = false;
  std::vector<Waiting> waiting_;
  std::future<void> opened_;
};

struct AudioEvents {
  support::Signal<const std::string&> played;
};

}  // namespace

void Audio::Prepare() { Singleton<Mixer>(); }

void Audio::Play(std::string_view path, float volume) {
  const std::string name(path);
  if (!Resources::Exists(name)) return Console::LogWarning("The sound " + name + " is missing.");
  Singleton<Mixer>().Play(name, volume);
  OnPlayed().emit(name);
}

void Audio::WaitUntilOpen() { Singleton<Mixer>().WaitUntilOpen(); }

support::Signal<const std::string&>& Audio::OnPlayed() { return Singleton<AudioEvents>().played; }

}  // namespace duovex::engine
