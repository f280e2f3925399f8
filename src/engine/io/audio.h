#pragma once

#include <string>
#include <string_view>

#include "support/signal.h"

namespace duovex::engine {

// One-shot sounds, which may overlap. Having no sound device is no error.
class Audio {
 public:
  // Begins opening the sound device, which the first sound otherwise waits for.
  static void Prepare();
  // Plays a WAV resource such as "sounds/click.wav". A missing one is logged.
  static void Play(std::string_view path, float volume = 1);

  // Raised with the path of every sound played, with or without a device.
  static support::Signal<const std::string&>& OnPlayed();
};

}  // namespace duovex::engine
