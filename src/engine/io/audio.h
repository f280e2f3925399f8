#pragma once

#include <string>
#include <string_view>

#include "support/signal.h"

namespace duovex::engine {

// One-shot sounds, which may overlap. Having no sound device is no error.
class Audio {
 public:
  // Begins opening the sound device, which the first sound otherwise begins.
  static void Prepare();
  // Plays a WAV resource such as "sounds/click.wav". A missing one is logged. A sound played while
  // the device opens plays once it is open; the call does not wait for it.
  static void Play(std::string_view path, float volume = 1);
  // Waits until the device is open and the sounds played meanwhile have started.
  static void WaitUntilOpen();

  // Raised with the path of every sound played, with or without a device.
  static support::Signal<const std::string&>& OnPlayed();
};

}  // namespace duovex::engine
