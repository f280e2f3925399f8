/*
 * Drives a real engine from a test, one frame at a time. Launch builds it from the harness's
 * options and listens for opened links and played sounds; the clock, the data folder and both
 * lists outlive each engine. Input goes in as an event followed by at least one step, so the
 * engine has run a frame with it before the helper returns. Step moves the manual clock, while
 * StepUntil can also run frames with the clock standing still, which SettleNetwork relies on.
 */
#include "tests/support/engine_harness.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/core/device.h"
#include "engine/core/offstage.h"
#include "engine/core/runtime.h"
#include "engine/core/worker.h"
#include "engine/io/audio.h"
#include "engine/io/http.h"
#include "support/files.h"
#include "support/text.h"

namespace duovex::test {
namespace {

using engine::InputEvent;
using engine::Object;
using engine::Vec2;

constexpr std::int64_t kStartOfTests = 1'718'452'800'000;
// Real seconds after which a request is taken to hang, and the manual clock goes on.
constexpr double kPatience = 8;

// Searches depth first, and the first match in child order wins. An inactive child hides
// everything below it. A matching name is used up on the way down: for "Panel/Close", whatever
// lies below a "Panel" is searched for "Close" alone, at any depth. The names must not be empty.
Object* FindBelow(const Object& parent, std::span<const std::string> names) {
  for (Object* child : parent.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    const bool matches = child->Name() == names.front();
    if (matches && names.size() == 1) return child;
    if (Object* found = FindBelow(*child, names.subspan(matches ? 1 : 0))) return found;
  }
  return nullptr;
}

}  // namespace

EngineHarness::EngineHarness(HarnessOptions options)
    : options_(std::move(options)), clock_(kStartOfTests) {
  Launch();
}

// The engine is the last member declared and so the first destroyed, while the clock it points to
// still exists.
EngineHarness::~EngineHarness() = default;

void EngineHarness::Close() { engine_.reset(); }

// Abandon has to come before the engine is destroyed, as Close alone would be a proper quit. After
// a Close there is no engine, and this does nothing.
void EngineHarness::Kill() {
  if (engine_) engine_->Abandon();
  Close();
}

void EngineHarness::Launch() {
  engine::EngineOptions options;
  options.assets_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  options.data_folder = folder_.Path();
  options.settings.Merge(options.assets_folder / "settings.json");
  // Later values win: the shipped settings come first, then this one, then the test's own.
  options.settings.Set("device.network", "online");
  for (const auto& [key, value] : options_.settings) options.settings.Set(key, value);
  options.locale = options_.locale;
  options.window_width = options_.window_width;
  options.window_height = options_.window_height;
  options.headless = true;
  options.draw_frames = options_.draw_frames;
  options.opens_sound_early = options_.opens_sound_early;
  options.clock = &clock_;
  options.seed = options_.seed;
  options.trusted_certificates = options_.trusted_certificates;
  options.cache_folder = options_.cache_folder;
  options.show_box = options_.show_box;
  options.link_opener = options_.link_opener;

  engine_.emplace(std::move(options));
  engine::Runtime::OnUrlOpened().connect(
      [this](const std::string& url) { opened_urls_.push_back(url); });
  engine::Audio::OnPlayed().connect(
      [this](const std::string& path) { played_sounds_.push_back(path); });
}

void EngineHarness::Restart() {
  Close();
  Launch();
}

void EngineHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so that the frame sees its new time.
    clock_.Advance(kFrame);
    engine_->Step();
  }
}

void EngineHarness::Wait(double seconds) {
  // Rounds up to whole frames: 0.11 seconds is 6.6 frames and takes 7. The small subtraction keeps
  // a rounding error in the division from adding a frame to an exact number.
  Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6)));
}

// The condition is asked before the deadline is looked at, so one that already holds costs no
// frame. The patience is real time for the whole call, not for each request. Once it is spent, the
// clock moves even with work in flight, so the game deadline is reached in the end.
bool EngineHarness::StepUntil(const std::function<bool()>& condition, double game_seconds) {
  const double deadline = clock_.Monotonic() + game_seconds;
  const double patient_until = engine::SystemClock().Monotonic() + kPatience;
  while (!condition()) {
    if (clock_.Monotonic() >= deadline) return false;
    const bool waiting = engine::Http::RequestsInFlight() + engine::Offstage::InFlight() +
                                 engine::Worker::InFlight() >
                             0 &&
                         !engine::Runtime::IsPaused();
    // The engine still runs its frames here, so that it can take in finished work, but game time
    // does not pass.
    if (waiting && engine::SystemClock().Monotonic() < patient_until) {
      std::this_thread::sleep_for(std::chrono::microseconds(300));
      engine_->Step();
    } else {
      Step();
    }
  }
  return true;
}

void EngineHarness::SettleNetwork() {
  // A reply can take a few frames to lead to the next request.
  int quiet_frames = 0;
  // Five quiet checks in a row are needed, and any work in flight starts the count again. The
  // result is dropped, so running out of time goes unreported.
  StepUntil([&] {
    quiet_frames = engine::Http::RequestsInFlight() + engine::Offstage::InFlight() +
                               engine::Worker::InFlight() ==
                           0
                       ? quiet_frames + 1
                       : 0;
    return quiet_frames > 4;
  });
}

void EngineHarness::Send(InputEvent::Kind kind, Vec2 point) {
  engine::PushInputEvent({kind, point});
  Step();
}

void EngineHarness::Tap(Vec2 point) {
  Press(point);
  Release(point);
}

void EngineHarness::Tap(const Object& object) { Tap(object.WorldRect().Center()); }

// From x = 0 to 100 the pointer moves to 25, 50, 75 and 100, a frame each, then rests for 12
// frames, or 0.2 seconds.
void EngineHarness::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 4;
  Press(from);
  for (int i = 1; i <= kSteps; ++i) MoveTo(engine::Lerp(from, to, static_cast<float>(i) / kSteps));
  Step(12);
  Release(to);
}

void EngineHarness::Scroll(Vec2 point, float notches) {
  engine::PushInputEvent({InputEvent::Kind::Wheel, point, notches});
  Step();
}

void EngineHarness::Type(std::string text) {
  engine::PushInputEvent({.kind = InputEvent::Kind::Text, .text = std::move(text)});
  Step();
}

void EngineHarness::PressKey(engine::Key key) {
  engine::PushInputEvent({.kind = InputEvent::Kind::Key, .key = key});
  Step();
}

Object* EngineHarness::Find(std::string_view path) const {
  return FindBelow(engine::Scene::Root(), support::Split(path, "/"));
}

Object& EngineHarness::Get(std::string_view path) const {
  if (Object* object = Find(path)) return *object;
  throw std::runtime_error("No active object is named " + std::string(path) + ".");
}

engine::Color EngineHarness::PixelAt(Vec2 point) {
  const engine::Bitmap shot = Screenshot();
  // The smaller ratio fits the whole screen into the shot, centred. At a scale of 0.5, a point 100
  // above the centre is 50 rows above the middle; y is subtracted because rows count downwards.
  const float scale =
      std::min(shot.Width() / engine::Screen::kSize.x, shot.Height() / engine::Screen::kSize.y);
  const Vec2 offset = (point - engine::Screen::kCenter) * scale;
  return shot.At(static_cast<int>(shot.Width() / 2.f + offset.x),
                 static_cast<int>(shot.Height() / 2.f - offset.y));
}

void EngineHarness::SaveScreenshot(const std::string& name) {
  const char* folder = std::getenv("DUOVEX_SCREENSHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  const auto path = std::filesystem::path(folder) / (name + ".png");
  if (const auto error = support::WriteFileAtomically(path, Screenshot().EncodePng()))
    throw std::system_error(error);
}

}  // namespace duovex::test
