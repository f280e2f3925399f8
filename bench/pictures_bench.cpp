// What a server's picture costs the player, through each of the three ways one comes in: the
// promotion of another app, a profile picture and an ad's offer image. The figures are the longest
// frame of the main thread, from the download's start until it has been dealt with and drawn, the
// peak memory over that time above what the running app held before, and the time until the
// picture has been dealt with. Each case runs in a process of its own, so that one case's memory
// cannot hide another's peak.
//
// The promotion is measured once more with the same picture in both of its slots, for the
// pictures that its large one takes at the largest side.
//
// Also the start that follows the keeping of a promotion of a 2048 by 2048 picture and an icon of
// 512, of noise or of one colour, against one that follows none: the time from the engine's launch
// until the services are up, and the longest frame and the peak until the stored pictures are in
// place.
//
// And how far a picture scaled into a box strays from the mean of the area each of its pixels
// covers: the mean and the largest difference of a channel, out of 255, for one-pixel stripes as a
// PNG and for squares and a disc's edge as a JPEG that libjpeg reduces first.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "ads/service/api/offer_image.h"
#include "app/application.h"
#include "engine/core/clock.h"
#include "engine/core/offstage.h"
#include "engine/io/http.h"
#include "framework/logging/logger.h"
#include "screens/remote/promo_manager.h"
#include "screens/remote/promo_store.h"
#include "social/facebook/picture_requests.h"
#include "tests/support/app/app_harness.h"
#include "tests/support/hostile_replies.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/picture_measures.h"
#include "tests/support/web_back_end.h"

namespace duovex::test {
namespace {

struct Figures {
  double longest_wall_ms = 0;
  double longest_cpu_ms = 0;
  double peak_mib = 0;
  double start_ms = 0;
  double settle_ms = 0;
  bool ok = false;
};

// Set in a run of this program that measures one case for the run that started it: the
// descriptor to write the figures to.
constexpr const char* kFiguresDescriptor = "DUOVEX_BENCH_FIGURES_FD";

Figures Guarded(const std::function<Figures()>& work) {
  try {
    return work();
  } catch (...) {
    return {};
  }
}

// `name` as a regular expression that matches only itself.
std::string Literally(const std::string& name) {
  std::string pattern;
  for (const char c : name) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// Runs `work` in a new run of this program that does only the case `name`, and hands back
// what it measured. Not a fork: the cases before this one leave threads behind, which a forked
// child would wait on forever.
Figures InChild(const std::string& name, const std::function<Figures()>& work) {
  if (const char* descriptor = std::getenv(kFiguresDescriptor)) {
    const Figures figures = Guarded(work);
    if (write(std::atoi(descriptor), &figures, sizeof figures) != sizeof figures) std::_Exit(1);
    return figures;
  }
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return {};
  std::vector<std::string> environment = {fmt::format("{}={}", kFiguresDescriptor, pipe_ends[1])};
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::string program = "/proc/self/exe";
  std::string filter = "--benchmark_filter=^" + Literally(name) + "(/.*)?$";
  char* argv[] = {program.data(), filter.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  // Its own report and the bench's header would only repeat in the output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const bool spawned =
      posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  Figures figures;
  if (!spawned || read(pipe_ends[0], &figures, sizeof figures) != sizeof figures)
    figures.ok = false;
  close(pipe_ends[0]);
  if (spawned) waitpid(child, nullptr, 0);
  return figures;
}

double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(field)) continue;
    std::istringstream values(line.substr(field.size()));
    double kib = 0;
    values >> kib;
    return kib / 1024;
  }
  return 0;
}

// From here VmHWM counts from what is resident now.
double ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusMiB("VmRSS:");
}

bool Settled() {
  if (engine::Offstage::InFlight() > 0) return false;
  return engine::Http::RequestsInFlight() == 0;
}

enum class Path { kPromotion, kBothSlots, kAvatar, kOffer };

struct Fixture {
  const char* name;
  std::string (*make)();
  // Also measured in both of the promotion's slots.
  bool both_slots = false;
};

std::string Flat2048(Chroma chroma) {
  return ProgressiveJpeg(engine::Bitmap(2048, 2048, 0xFF3080C0), chroma);
}

const Fixture kFixtures[] = {
    {"64px", [] { return engine::Bitmap(64, 64, 0xFF3080C0).EncodePng(); }},
    {"decoy_jpeg_16384", [] { return DecoyJpeg(16384); }},
    {"decoy_jpeg_26000", [] { return DecoyJpeg(26000); }},
    {"svg_behind_jpeg_header", [] { return SvgBehindJpegHeader(200); }},
    {"png_16bit_4096", [] { return DeepPng(4096); }},
    {"noise_jpeg_2048", [] { return NoiseJpeg(2048); }},
    {"png_text_claims_2gib", [] { return PngClaimingChunk("tEXt", 0x7FFFFFFF); }},
    {"png_splt_claims_1gib", [] { return PngClaimingChunk("sPLT", 1 << 30); }},
    {"png_text_bomb", [] { return TextBombPng(64, 543, 7'900'000); }},
    // What the transport alone costs for a reply as long as the text bomb.
    {"not_a_picture_4mb", [] { return std::string(4'187'774, 'x'); }},
    {"png_2048", [] { return engine::Bitmap(2048, 2048, 0xFF3080C0).EncodePng(); }},
    {"png_interlaced_2048", [] { return InterlacedPng(engine::Bitmap(2048, 2048, 0xFF3080C0)); }},
    {"progressive_cmyk_jpeg_2048", [] { return ProgressiveInkJpeg(2048); }},
    {"progressive_444_jpeg_2048", [] { return Flat2048(Chroma::k444); }},
    {"progressive_420_jpeg_2048", [] { return Flat2048(Chroma::k420); }, true},
    {"progressive_422_jpeg_2048", [] { return Flat2048(Chroma::k422); }, true},
    // 4,000 MiB of zeros after the last row, in a reply of 4 MB.
    {"png_running_on_4000MiB",
     [] { return PngRunningOn(engine::Bitmap(64, 64, 0xFF3080C0), 4000); }},
    // Held whole like a progressive one, a scan for each colour.
    {"colour_by_colour_420_jpeg_2048",
     [] { return JpegInScans(engine::Bitmap(2048, 2048, 0xFF3080C0), Scans::kColourByColour); }},
    // As a phone stores a picture taken with the phone on its side: to be turned a quarter
    // clockwise.
    {"turned_jpeg_2048", [] { return WithOrientation(EncodeJpeg(SquaresAndDisc(2048)), 6); }},
    // Refused unread, so that only the reply itself costs anything.
    {"bmp_4MiB", [] { return "BM" + std::string(engine::Http::kLargestPicture - 2, '\x5a'); }},
};

HarnessOptions OptionsFor(WebBackEnd& back_end) {
  return {.settings = WebBackEnd::SettingsFor(back_end.Http().Url()), .draw_frames = true};
}

void Begin(Path path, const std::string& url, bool& done) {
  const auto finish = [&done](auto&&...) { done = true; };
  switch (path) {
    case Path::kPromotion:
    case Path::kBothSlots:
      screens::PromoStore::IconURL.Set(
          url + (path == Path::kBothSlots ? "/pictures/p" : "/pictures/icon"));
      screens::PromoStore::PictureURL.Set(url + "/pictures/p");
      screens::PromoStore::AndroidURL.Set("market://details?id=other");
      screens::PromoStore::Version.Set(screens::PromoStore::CurrentVersion.Get() + 1);
      screens::PromoManager::Instance().loadImage();
      break;
    case Path::kAvatar:
      social::requests::GetPicture(*app::Application::Instance().GetWiring().sdks.facebook, "u1",
                                   finish, finish);
      break;
    case Path::kOffer:
      ads::service::RequestImageTexture(url + "/pictures/p", finish, finish,
                                        framework::Logger::Factory::Create("PicturesBench"));
      break;
  }
}

Figures MeasurePicture(Path path, const std::string& bytes) {
  WebBackEnd back_end;
  back_end.Http().On("/pictures/icon", Reply{.body = engine::Bitmap(64, 64).EncodePng()});
  back_end.Http().On("/pictures/p", Reply{.body = bytes, .content_type = "image/jpeg"});
  back_end.Http().On("/u1/picture", Reply{.body = bytes, .content_type = "image/jpeg"});
  AppHarness app(OptionsFor(back_end));
  app.Start();
  app.SettleNetwork();
  app.Wait(1);

  const double resident = ResetPeak();
  bool done = path == Path::kPromotion || path == Path::kBothSlots;
  const engine::Clock& clock = engine::SystemClock();
  const double began = clock.Monotonic();
  Begin(path, back_end.Http().Url(), done);
  LongestFrames longest = LongestFrame(app, [&] {
    return done && Settled() &&
           (!back_end.Http().Requests("/pictures/p").empty() ||
            !back_end.Http().Requests("/u1/picture").empty());
  });
  const double settled = clock.Monotonic();
  // What the picture brings on screen is drawn in the frames after.
  const LongestFrames after = LongestFrame(app, [frames = 0]() mutable { return ++frames > 30; });
  return {.longest_wall_ms = std::max(longest.wall, after.wall) * 1000,
          .longest_cpu_ms = std::max(longest.cpu, after.cpu) * 1000,
          .peak_mib = StatusMiB("VmHWM:") - resident,
          .settle_ms = (settled - began) * 1000,
          .ok = true};
}

// A start after one that kept a promotion of such a picture and icon, which the player has seen
// unless its icon is refused, as the promotion is then never shown; or, without a picture, after
// one that kept none.
Figures MeasureStart(const std::string& picture, const std::string& icon, bool icon_refused) {
  const bool after_a_promotion = !picture.empty();
  WebBackEnd back_end;
  back_end.Http().On("/pictures/picture", Reply{.body = picture, .content_type = "image/jpeg"});
  back_end.Http().On("/pictures/icon", Reply{.body = icon, .content_type = "image/jpeg"});
  AppHarness app(OptionsFor(back_end));
  app.Start();
  app.SettleNetwork();
  if (after_a_promotion) {
    screens::PromoStore::IconURL.Set(back_end.Http().Url() + "/pictures/icon");
    screens::PromoStore::PictureURL.Set(back_end.Http().Url() + "/pictures/picture");
    screens::PromoStore::Version.Set(1);
    screens::PromoManager::Instance().loadImage();
    // The picture is asked for once the icon is in, or not at all once the icon is refused.
    app.StepUntil([&] { return !back_end.Http().Requests("/pictures/").empty() && Settled(); });
    app.Wait(1);
    app.StepUntil(Settled);
    if (!icon_refused) screens::PromoManager::Instance().Show();
    app.Wait(1);
  }
  app.Close();

  const double resident = ResetPeak();
  const engine::Clock& clock = engine::SystemClock();
  const double began = clock.Monotonic();
  app.Launch();
  app.App().Start();
  const LongestFrames starting = LongestFrame(app, [&] { return app.App().ServicesReady(); });
  const double started = clock.Monotonic();
  // The stored copies come in beside the frames after the start.
  LongestFrames longest = LongestFrame(app, Settled);
  longest.wall = std::max(longest.wall, starting.wall);
  longest.cpu = std::max(longest.cpu, starting.cpu);
  const LongestFrames after = LongestFrame(app, [frames = 0]() mutable { return ++frames > 30; });
  return {.longest_wall_ms = std::max(longest.wall, after.wall) * 1000,
          .longest_cpu_ms = std::max(longest.cpu, after.cpu) * 1000,
          .peak_mib = StatusMiB("VmHWM:") - resident,
          .start_ms = (started - began) * 1000,
          .ok = true};
}

void Report(benchmark::State& state, const Figures& figures) {
  if (!figures.ok) state.SkipWithError("The case did not finish.");
  state.counters["longest_frame_ms"] = figures.longest_wall_ms;
  state.counters["longest_frame_cpu_ms"] = figures.longest_cpu_ms;
  state.counters["peak_MiB"] = figures.peak_mib;
  if (figures.start_ms > 0) state.counters["start_ms"] = figures.start_ms;
  if (figures.settle_ms > 0) state.counters["settle_ms"] = figures.settle_ms;
}

void RegisterAll() {
  const struct {
    const char* name;
    Path path;
  } paths[] = {{"promotion", Path::kPromotion},
               {"promotion_both_slots", Path::kBothSlots},
               {"avatar", Path::kAvatar},
               {"offer", Path::kOffer}};
  for (const auto& [path_name, path] : paths) {
    for (const Fixture& fixture : kFixtures) {
      if (path == Path::kBothSlots && !fixture.both_slots) continue;
      const std::string name = std::string("Picture/") + path_name + "/" + fixture.name;
      benchmark::RegisterBenchmark(
          name.c_str(),
          [name, path, &fixture](benchmark::State& state) {
            const std::string bytes = fixture.make();
            for (auto _ : state) {
              Report(state, InChild(name, [&] { return MeasurePicture(path, bytes); }));
            }
          })
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
  // The picture at 2048 a side and the icon at 512, the largest each slot takes; or an icon of
  // 1024, which the icon's slot refuses.
  static const struct {
    const char* name;
    std::string (*make)(int side);
    int icon_side = 512;
  } kStarts[] = {
      {"without_promotion", [](int) { return std::string(); }},
      {"after_noise_promotion", [](int side) { return NoiseJpeg(side); }},
      {"after_flat_promotion",
       [](int side) { return EncodeJpeg(engine::Bitmap(side, side, 0xFF3080C0)); }},
      {"after_noise_promotion_with_its_icon_refused", [](int side) { return NoiseJpeg(side); },
       1024},
  };
  for (const auto& start : kStarts) {
    const std::string name = std::string("PictureStart/") + start.name;
    const auto measure = [name, &start](benchmark::State& state) {
      const std::string picture = start.make(2048), icon = start.make(start.icon_side);
      for (auto _ : state) {
        Report(state,
               InChild(name, [&] { return MeasureStart(picture, icon, start.icon_side > 512); }));
      }
    };
    benchmark::RegisterBenchmark(name.c_str(), measure)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
}

// What the promotion's large slot makes of a 2048 by 2048 picture, against the area's mean.
void MeasureLikeness(benchmark::State& state, const engine::Bitmap& drawn, bool as_jpeg,
                     engine::PictureLimits box) {
  const std::string bytes = as_jpeg ? EncodeJpeg(drawn) : drawn.EncodePng();
  const engine::Bitmap whole = engine::ReadPicture(bytes, {}).picture;
  engine::Bitmap shown;
  for (auto _ : state) shown = engine::ReadPicture(bytes, box).picture;
  const engine::Bitmap mean = AreaMean(whole, shown.Width(), shown.Height());
  state.counters["mean_off_255"] = MeanOff(shown, mean);
  state.counters["most_off_255"] = MostOff(shown, mean);
}

void RegisterLikeness() {
  constexpr engine::PictureLimits kLarge{
      .largest_side = 2048, .fit_width = 920, .fit_height = 1200};
  constexpr engine::PictureLimits kIcon{.largest_side = 2048, .fit_width = 160, .fit_height = 160};
  static const struct {
    const char* name;
    engine::Bitmap (*draw)();
    bool as_jpeg;
    engine::PictureLimits box;
  } kCases[] = {
      {"stripes_png_2048_to_920", [] { return Stripes(2048, 2048, true); }, false, kLarge},
      {"squares_and_disc_jpeg_2048_to_920", [] { return SquaresAndDisc(2048); }, true, kLarge},
      {"squares_and_disc_jpeg_2048_to_160", [] { return SquaresAndDisc(2048); }, true, kIcon},
  };
  for (const auto& likeness : kCases) {
    benchmark::RegisterBenchmark((std::string("PictureLikeness/") + likeness.name).c_str(),
                                 [&likeness](benchmark::State& state) {
                                   MeasureLikeness(state, likeness.draw(), likeness.as_jpeg,
                                                   likeness.box);
                                 })
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
}

const int kRegistered = (RegisterAll(), RegisterLikeness(), 0);

}  // namespace
}  // namespace duovex::test
