#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/graphics/sprite.h"
#include "engine/io/audio.h"
#include "engine/io/http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "support/files.h"
#include "tests/support/engine_harness.h"
#include "tests/support/eventually.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_folder.h"

namespace duovex::engine {
namespace {

namespace fs = std::filesystem;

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
// sound, and a thread that the start starts meanwhile waits for it. It opens on a thread of its own
// at the thirtieth step, once the start has settled.
TEST(LibrariesDeathTest, TheSoundLibraryOpensBesideTheFramesAfterTheStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool opened_after_the_start = false;
        {
          test::EngineHarness app({.opens_sound_early = true});
          app.Step(29);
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

// The first sound of a start may come before the mixer is open, as the game over of a lost game's
// start does: its frame hands the sound over and goes on, and the sound plays once the mixer is.
// Whether the mixer, if it is loaded, plays a sound now.
bool MixerPlays() {
  void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (!mixer) return false;
  const auto playing = reinterpret_cast<int (*)(int)>(dlsym(mixer, "Mix_Playing"));
  const bool plays = playing && playing(-1) == 1;
  dlclose(mixer);
  return plays;
}

// A frame that waited for the device would find the sound playing as Play returns. The device
// takes far longer to open than the call takes to return, so the sound is still waiting then.
TEST(LibrariesDeathTest, ASoundBeforeTheMixerIsOpenWaitsForItOffTheFrame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        bool handed_over = false;
        {
          test::EngineHarness app;
          app.Step(3);
          Audio::Play("Services/Audio/gameover.wav");
          handed_over = !MixerPlays() && app.PlayedSounds().size() == 1;
          Audio::WaitUntilOpen();
          // The sound that waited is playing; it lasts longer than this takes.
          handed_over &= MixerPlays();
        }
        std::exit(handed_over ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

constexpr std::string_view kRedSquare =
    R"(<svg viewBox="0 0 4 4"><rect width="4" height="4" fill="#ff0000"/></svg>)";

Bitmap DrawRedSquare() {
  return Sprite::FromSvg(std::string(kRedSquare)).GetPicture()->Rasterize(8, 8);
}

bool KeepsNoPictures(const fs::path& cache) {
  return !fs::exists(cache / "pictures") || fs::is_empty(cache / "pictures");
}

// Started once with an image library that lacks its functions, the game must not keep the blank
// pictures it drew, nor play on without them.
TEST(LibrariesDeathTest, APictureThatCannotBeDrawnIsNotKeptAndTheGameSaysWhy) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::TempFolder cache;
  const test::TempFolder libraries;
  fs::create_symlink(DUOVEX_PARTIAL_LIBRARY, libraries.Path() / "libSDL2_image-2.0.so.0");
  {
    const test::ScopedVariable path("LD_LIBRARY_PATH", libraries.Path());
    EXPECT_EXIT(
        {
          bool blank_told_and_ended = false;
          {
            test::EngineHarness app({.cache_folder = cache.Path()});
            const bool blank = DrawRedSquare() == Bitmap(8, 8);
            app.Step();
            blank_told_and_ended =
                blank && app.Log().Contains("Install the package libsdl2-image-2.0-0") &&
                app.Log().Contains("lacks the function IMG_") && app.Engine().HasQuit();
          }
          std::exit(blank_told_and_ended && KeepsNoPictures(cache.Path()) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
  test::EngineHarness app({.cache_folder = cache.Path()});
  EXPECT_EQ(DrawRedSquare().At(4, 4), Color::Rgb(0xFF0000));
}

// A system that allows only its approved algorithms may load none of OpenSSL's that the game
// uses; the game still starts, and draws its pictures each time.
TEST(LibrariesDeathTest, TheEngineStartsWhenOpenSslOffersNoAlgorithms) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::TempFolder cache;
  const fs::path configuration = cache.Path() / "base_only.cnf";
  ASSERT_FALSE(support::WriteFileAtomically(configuration, R"(openssl_conf = openssl_init
[openssl_init]
providers = providers
[providers]
base = base
[base]
activate = 1
)"));
  const test::ScopedVariable openssl("OPENSSL_CONF", configuration);
  EXPECT_EXIT(
      {
        bool drawn = false;
        {
          test::EngineHarness app({.cache_folder = cache.Path()});
          AddText(Object::Create("Canvas").Add<Canvas>().Owner(), "Label", Stretched(), "Duovex");
          app.Step(3);
          drawn = DrawRedSquare().At(4, 4) == Color::Rgb(0xFF0000);
        }
        std::exit(drawn && KeepsNoPictures(cache.Path()) ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace duovex::engine
