#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/audio.h"
#include "engine/io/http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine_harness.h"
#include "tests/support/eventually.h"

namespace duovex::engine {
namespace {

bool IsOpen(const char* library) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

// Each library and those it depends on lengthen the start, so these wait until they are used. The
// check runs in a process of its own, which nothing has used them in yet.
TEST(LibrariesDeathTest, TheNetworkAndSoundLibrariesAreOpenedOnlyWhenUsed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool unopened = false;
        {
          test::EngineHarness app;
          AddText(Object::Create("Canvas").Add<Canvas>().Owner(), "Label", Stretched(), "Duovex");
          Http::Send({.url = "/nowhere"}, [](const HttpResponse&) {});
          app.Step(3);
          unopened = !IsOpen("libcurl.so.4") && !IsOpen("libSDL2_mixer-2.0.so.0");
          Audio::Play("Services/Audio/brick_explode_1_a.wav");
        }
        std::exit(unopened && IsOpen("libSDL2_mixer-2.0.so.0") ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// Loading the mixer takes longer than a frame, so that it would hold up the frame of the first
// sound. It opens on a thread of its own once the start's first frames are out.
TEST(LibrariesDeathTest, TheSoundLibraryOpensBesideTheFramesAfterTheStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool opened_after_the_start = false;
        {
          test::EngineHarness app({.opens_sound_early = true});
          app.Step(2);
          const bool unopened = !IsOpen("libSDL2_mixer-2.0.so.0");
          app.Step();
          opened_after_the_start =
              unopened && test::Eventually([] { return IsOpen("libSDL2_mixer-2.0.so.0"); });
          Audio::Play("Services/Audio/brick_explode_1_a.wav");
          opened_after_the_start &= app.PlayedSounds().size() == 1;
        }
        std::exit(opened_after_the_start ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace duovex::engine
