#pragma once

#include <future>
#include <string>
#include <system_error>

#include "engine/core/frame_timer.h"
#include "engine/core/link_opener.h"
#include "engine/core/mailbox.h"
#include "engine/core/offstage_queue.h"
#include "engine/core/singleton_store.h"
#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/raster_cache.h"
#include "engine/input/input_state.h"
#include "engine/io/data_folder_lock.h"
#include "engine/io/http_transport.h"
#include "engine/io/preference_file.h"
#include "engine/motion/routine_runner.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/window/window.h"
#include "support/save_outcomes.h"
#include "support/signal.h"

namespace duovex::engine {

// Everything that an Engine owns. Only the engine's own sources include this.
struct EngineState {
  EngineState(EngineOptions engine_options, support::HeldFolders& folders);

  EngineOptions options;
  // First, so that it outlasts every writer of the player's files that the engine owns.
  support::SaveOutcomes save_outcomes;
  support::Signal<std::error_code> on_saving_turned;
  DataFolderLock data_folder_lock;
  PreferenceFile preferences;
  RasterCache pictures;
  Window window;
  FrameTimer timer;
  Mailbox mailbox;
  InputState input;
  EventSystem events;
  HttpTransport http;
  OffstageQueue offstage;
  World world;
  RoutineRunner routines;
  TweenRunner tweens;
  SingletonStore singletons;
  Handle<Camera> main_camera;
  LinkOpener links;
  // The save of a pause that a full-screen ad began, while the writers still write it.
  std::future<std::error_code> pause_saving;

  int frame_rate = 60;
  bool focused = true;
  bool minimized = false;
  bool covered = false;
  bool paused = false;
  bool quit_requested = false;
  // The player was told that the game cannot run, so it ends as a failure however they answer.
  bool cannot_run = false;
  bool has_quit = false;
  bool abandoned = false;
  bool drew_last_frame = false;
  bool drew_frame_before = false;
  std::int64_t steps = 0;
};

// The running engine's. Throws std::logic_error when there is none.
EngineState& State();

}  // namespace duovex::engine
