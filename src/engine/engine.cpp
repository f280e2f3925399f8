#include "engine/engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "engine/core/console.h"
#include "engine/core/open_files.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/core/worker.h"
#include "engine/engine_state.h"
#include "engine/graphics/draw_list.h"
#include "engine/io/audio.h"
#include "engine/io/cache_folder.h"
#include "engine/io/preferences.h"
#include "engine/text/font_size_notes.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"
#include "support/elsewhere.h"
#include "support/held_folders.h"
#include "support/writer_threads.h"

namespace duovex::engine {
namespace {

// After this long without a change on screen, frames come slowly until input arrives.
constexpr double kIdleAfter = 0.5;
constexpr double kIdleFrame = 1.0 / 15;
// How many frames' time a quiet loop lets pass between frames.
constexpr double kQuietFrames = 2;
// How many frames in a row may come without a pause, so that a chain of delays of 0 renewed
// without end cannot take the whole core.
constexpr int kMostEagerFrames = 8;

std::atomic<EngineState*> running_engine = nullptr;

void SetFocus(EngineState& state, bool focused) {
  if (std::exchange(state.focused, focused) != focused) state.world.SendFocus(focused);
}

void LogSyncFailure(std::error_code error) {
  if (error) Console::LogError("Cannot sync the data folder: " + error.message());
}

// Waits for the save of an earlier pause, if it is still under way. The preferences' own outcome
// is taken with their next write.
void FinishSaving(EngineState& state) {
  if (state.pause_saving.valid()) LogSyncFailure(state.pause_saving.get());
}

// Runs `change`, then leaves on the disk what it changed: the changes made to one file join into
// one write, and the files are written side by side on their writers' threads. Unless `waits`, the
// frames go on meanwhile.
void SaveAfter(EngineState& state, const std::function<void()>& change, bool waits = true) {
  FinishSaving(state);
  support::WriteHold hold;
  change();
  state.preferences.HandOverChanges();
  if (!waits) {
    state.pause_saving = hold.ReleaseElsewhere();
  } else {
    LogSyncFailure(hold.Release());
    state.preferences.Wait();
  }
}

void SendPause(EngineState& state, bool paused) {
  if (std::exchange(state.paused, paused) != paused) state.world.SendPause(paused);
}

// A paused app may be ended without another word, so a pause saves what its listeners changed. A
// full-screen ad is drawn by the app itself, whose frames do not wait for that.
void SetPaused(EngineState& state, bool paused) {
  if (paused == state.paused) return;
  if (!paused) return SendPause(state, false);
  SaveAfter(
      state, [&state] { SendPause(state, true); }, /*waits=*/state.minimized);
}

void Apply(EngineState& state, const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::FocusGained:
    case Kind::FocusLost:
      return SetFocus(state, event.kind == Kind::FocusGained);
    case Kind::Minimized:
    case Kind::Restored:
      state.minimized = event.kind == Kind::Minimized;
      SetFocus(state, !state.minimized);
      return SetPaused(state, state.minimized || state.covered);
    case Kind::Close:
      state.quit_requested = true;
      return;
    default:
      return state.events.Dispatch(event);
  }
}

void ProcessInput(EngineState& state) {
  for (InputEvent& event : state.window.PollEvents()) state.input.queue.push_back(std::move(event));
  for (const InputEvent& event : state.input.BeginFrame()) RunGuarded([&] { Apply(state, event); });
}

void FinishDestruction(EngineState& state) {
  const auto collect = [&state] {
    state.routines.Collect();
    state.tweens.Collect();
  };
  state.world.FinishDestruction(!state.abandoned, collect);
  collect();
}

// Two drawn frames in a row, as an animation makes, keep the frame rate's pace.
bool KeepsPace(const EngineState& state) {
  return state.drew_last_frame && state.drew_frame_before;
}

// The first steps of a start, whose text sizes the next start readies in advance.
constexpr std::int64_t kNotedSteps = 3;
// By then, about half a second in, a start's services are up. The sound's libraries take longer to
// load than a frame, and hold the loader's lock meanwhile, for which any thread that the main
// thread starts waits.
constexpr std::int64_t kSoundOpensAtStep = 30;

std::filesystem::path FontSizeNotesIn(const std::filesystem::path& cache_folder) {
  return cache_folder.empty() ? cache_folder : cache_folder / "font_sizes";
}

// What the first frames need and any thread can ready, done while the window opens: the crypto
// library's set-up for the raster cache's digests, and the game's fonts at the sizes the last
// start's first frames laid out. Text laid out meanwhile waits for the fonts.
std::jthread PrepareBesideTheWindow(const std::string& locale, const std::filesystem::path& notes) {
  auto loading = std::make_shared<TextLayout::FontsLoading>();
  return std::jthread(support::Elsewhere([loading, locale, notes]() mutable {
    RasterCache::PrepareKeys();
    TextLayout::LoadGameFonts(
        locale, notes.empty() ? std::vector<TextLayout::FontSize>{} : ReadFontSizeNotes(notes));
    loading.reset();
  }));
}

void NoteFontSizes(const EngineState& state) {
  TextLayout::NoteSizes(false);
  const std::filesystem::path notes = FontSizeNotesIn(state.options.cache_folder);
  if (!notes.empty()) KeepFontSizeNotes(notes, TextLayout::NotedSizes());
}

void TellSavingTurn(EngineState& state) {
  const std::optional<std::error_code> turn = state.save_outcomes.TakeTurn();
  if (!turn) return;
  if (*turn) {
    Console::LogWarning("Saving stopped (" + turn->message() + "); each later save tries again.");
  } else {
    Console::Log("Saving works again.");
  }
  RunGuarded([&] { state.on_saving_turned(*turn); });
}

DrawList ComposeFrame(EngineState& state) {
  UpdateLayout(state.world.Root());
  return Compose(*state.main_camera, state.window.Viewport());
}

}  // namespace

EngineState::EngineState(EngineOptions engine_options, support::HeldFolders& folders)
    : options(std::move(engine_options)),
      data_folder_lock(folders, options.data_folder),
      preferences(options.data_folder / Preferences::kFileName),
      pictures(options.cache_folder.empty() ? options.cache_folder
                                            : options.cache_folder / kPicturesFolder),
      window(options),
      timer(*options.clock),
      http(options.trusted_certificates),
      links(options.link_opener) {
  // The preferences were parsed while the window opened.
  preferences.Settle();
}

EngineState& State() {
  EngineState* state = running_engine;
  if (!state) throw std::logic_error("No engine is running.");
  return *state;
}

bool HasEngine() { return running_engine != nullptr; }

Engine::Engine(EngineOptions options) {
  if (HasEngine()) throw std::logic_error("Only one engine can run at a time.");
  RequireRoomForOpenFiles();
  TextLayout::NoteSizes(true);
  folders_ = std::make_unique<support::HeldFolders>();
  options.cache_folder = UsableCacheFolder(*folders_, options.cache_folder);
  prepared_ = PrepareBesideTheWindow(options.locale, FontSizeNotesIn(options.cache_folder));
  state_ = std::make_unique<EngineState>(std::move(options), *folders_);
  running_engine = state_.get();
  if (state_->options.seed) Random::Seed(*state_->options.seed);
  if (!state_->options.window_icon.empty()) state_->window.SetIcon(state_->options.window_icon);
  state_->main_camera = Object::Create("Main Camera").Add<Camera>();
}

Engine::~Engine() {
  Quit();
  // Offstage work may read the engine's resources and singletons, which are freed below.
  state_->offstage.Stop();
  // Freeing one kind of thing can leave more of another behind, hence the second round.
  for (int round = 0; round < 2; ++round) {
    state_->http.AbortAll();
    state_->offstage.CancelAll();
    state_->routines.Clear();
    state_->tweens.Clear();
    state_->mailbox.TakeAll();
    for (Object* object : state_->world.Root().Children()) object->Destroy();
    FinishDestruction(*state_);
    state_->world.Builders().clear();
    state_->singletons.Clear();
  }
  state_->preferences.Write();
  running_engine = nullptr;
}

void Engine::Run() {
  const Clock& clock = SystemClock();
  double active_at = clock.Monotonic();
  int eager_frames = 0;
  while (!HasQuit()) {
    const double began = clock.Monotonic();
    Step();
    if (state_->drew_last_frame || state_->input.held || !state_->input.queue.empty())
      active_at = began;
    if (ComesAtOnce() && ++eager_frames < kMostEagerFrames) continue;
    eager_frames = 0;

    const double spent = clock.Monotonic() - began;
    if (began - active_at > kIdleAfter) {
      state_->window.WaitForEvent(kIdleFrame - spent);
    } else if (KeepsPace(*state_)) {
      state_->window.Sleep(1.0 / state_->frame_rate - spent);
    } else if (IsQuiet()) {
      state_->window.WaitForEvent(QuietPause(spent));
    } else {
      // A reply that comes in meanwhile is completed at once, as other work due is.
      state_->http.SleepUntilEnded(1.0 / state_->frame_rate - spent);
    }
  }
}

void Engine::Step() {
  EngineState& state = *state_;
  if (state.has_quit) return;

  const Mailbox::Letters letters = state.mailbox.TakeAll();
  state.timer.Tick(state.minimized || state.covered);
  SetPaused(state, state.minimized || state.covered);
  ProcessInput(state);
  for (const auto& letter : letters) RunGuarded(letter);
  state.links.ReapRuns();
  if (state.covered) SetPaused(state, true);

  state.world.StartComponents(state.paused);
  state.world.UpdateComponents(state.paused);
  if (!state.paused) {
    state.http.Poll();
    state.offstage.Poll();
    state.routines.ResumeDue();
    state.tweens.Advance();
    state.routines.ResumeAtEndOfFrame();
  }
  FinishDestruction(state);

  const std::int64_t drawn = FramesDrawn();
  if (state.options.draw_frames && !state.minimized) {
    RunGuarded([&] { state.window.Show(ComposeFrame(state)); });
  } else {
    UpdateLayout(state.world.Root());
  }
  state.drew_frame_before = std::exchange(state.drew_last_frame, FramesDrawn() != drawn);
  state.preferences.WriteIfRequested();
  using namespace std::chrono_literals;
  if (state.pause_saving.valid() && state.pause_saving.wait_for(0s) == std::future_status::ready) {
    FinishSaving(state);
  }
  TellSavingTurn(state);
  if (++state.steps == kNotedSteps) NoteFontSizes(state);
  if (state.steps == kSoundOpensAtStep && state.options.opens_sound_early) Audio::Prepare();
  if (state.quit_requested) Quit();
}

bool Engine::HasWorkDue() const {
  const EngineState& state = *state_;
  if (state.has_quit || state.paused) return false;
  return state.tweens.HasDueNow() || state.routines.HasDueNow() || state.http.HasEnded() ||
         state.http.HeldBack() || state.offstage.HasEnded();
}

bool Engine::ComesAtOnce() const { return HasWorkDue() && !KeepsPace(*state_); }

bool Engine::IsQuiet() const {
  const EngineState& state = *state_;
  return !state.drew_last_frame && !state.drew_frame_before && state.http.InFlight() == 0 &&
         state.offstage.InFlight() == 0 && Worker::InFlight() == 0 &&
         state.routines.SecondsUntilDue() > 0 && state.tweens.SecondsUntilDue() > 0;
}

double Engine::QuietPause(double spent) const {
  const double frame = 1.0 / state_->frame_rate;
  const double due = std::min(state_->routines.SecondsUntilDue(), state_->tweens.SecondsUntilDue());
  return std::clamp(due, frame - spent, kQuietFrames * frame - spent);
}

void Engine::Quit() {
  if (std::exchange(state_->has_quit, true)) return;
  // Ending waits for the disk, and the window would stand still meanwhile.
  state_->window.Hide();
  // The quit's pause and the quit itself save together, as both change the same files.
  SaveAfter(*state_, [this] {
    SetFocus(*state_, false);
    SendPause(*state_, true);
    state_->world.SendQuit();
  });
  state_->http.AbortAll();
  state_->offstage.CancelAll();
}

bool Engine::HasQuit() const { return state_->has_quit; }

int Engine::ExitStatus() const { return state_->cannot_run ? EXIT_FAILURE : EXIT_SUCCESS; }

void Engine::Abandon() {
  FinishSaving(*state_);
  state_->has_quit = state_->abandoned = true;
  state_->preferences.Abandon();
}

Bitmap Engine::Screenshot() { return state_->window.Capture(ComposeFrame(*state_)); }

std::int64_t Engine::FramesDrawn() const { return state_->window.FramesDrawn(); }

}  // namespace duovex::engine
