#include <gtest/gtest.h>

#include "engine/io/audio.h"
#include "engine/io/resources.h"
#include "tests/support/engine_harness.h"
#include "tests/support/held_memory.h"

namespace duovex::engine {
namespace {

// A sound stays decoded for the next time it plays. The device takes 44.1 kHz stereo, twice the
// rate and the channels of the game's files, so a sound should cost about four times its file; the
// decoder's own buffer is four times that again.
TEST(AudioMemory, ASoundKeptForTheNextTimeTakesOnlyTheRoomOfItsSamples) {
  test::EngineHarness app({.opens_sound_early = true});
  app.Step(3);
  Audio::Play("Services/Audio/click.wav");
  Audio::WaitUntilOpen();
  if (test::HeldNow() < 0) GTEST_SKIP() << "Allocations are not counted in this build.";
  const std::ptrdiff_t before = test::HeldNow();
  const std::string_view sound = "Services/Audio/gameover.wav";
  Audio::Play(sound);
  const auto samples = static_cast<std::ptrdiff_t>(Resources::Read(std::string(sound))->size());
  EXPECT_LT(test::HeldNow() - before, samples * 8);
}

}  // namespace
}  // namespace duovex::engine
