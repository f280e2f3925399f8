#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/settings.h"

namespace duovex::support {
class HeldFolders;
}

namespace duovex::engine {

class Bitmap;
struct EngineState;

struct EngineOptions {
  std::filesystem::path assets_folder;
  std::filesystem::path data_folder;
  // Where drawn pictures are kept between runs; none when empty.
  std::filesystem::path cache_folder;
  Settings settings;
  std::string title = "Duovex";
  std::string locale = "en_US";
  // An SVG or PNG resource.
  std::string window_icon;
  // 0 picks a 9:16 window that fits the desktop.
  int window_width = 0;
  int window_height = 0;

  // Uses SDL's dummy drivers.
  bool headless = false;
  // The program that opens web and mail addresses, given one as its only argument; none when empty.
  std::string link_opener;
  // Off, frames are drawn only for a screenshot.
  bool draw_frames = true;
  // Opens the sound device once the start has settled, so that neither the first sound nor the
  // start waits for it. Off, the first sound opens it.
  bool opens_sound_early = true;
  // Must outlive the engine.
  const Clock* clock = &SystemClock();
  std::optional<std::uint64_t> seed;
  // Certificate authorities, in PEM, that web requests trust in place of the system's.
  std::string trusted_certificates;
  // Shows a message box and returns once it is closed, in place of the desktop's, which a headless
  // engine does not show.
  std::function<void(const std::string& message)> show_box;

  // The folders, the locale and both settings files of this user: the folders are below HOME, or
  // the account's home in the user database when HOME is unset or relative, unless the XDG
  // variables say otherwise. Throws for a malformed file, and when no home is known.
  static EngineOptions FromEnvironment();
};

// Owns the window, the scene and everything behind the engine's static facades. One exists at a
// time, on the main thread. The constructor throws std::runtime_error when there is no display,
// when too few more files can be opened (core/open_files.h), when the data folder cannot be used,
// or when another instance holds it.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  // Quits if that has not happened, destroys the scene, then frees the singletons.
  ~Engine();

  // Steps frames until the window closes, a signal arrives or Runtime::Quit is called.
  void Run();

  // One frame; nothing once the app has quit.
  void Step();
  // Whether the next frame has work that waits for no time to pass: a delay of 0, or a request
  // that has ended and awaits its completion.
  bool HasWorkDue() const;
  // Whether Run brings the next frame on at once: work is due, and of the last two frames at most
  // one drew, so that a run of drawn frames, as an animation makes, keeps its pace.
  bool ComesAtOnce() const;
  // Whether the last two frames drew nothing while no tween moves, no routine waits for a frame or
  // a condition and no request is in flight: then only a change made in some Update can show, and
  // Run may let the next frame come a frame later, or at once on input.
  bool IsQuiet() const;
  // How long Run then waits after a frame that took `spent` seconds: until two frames' time has
  // passed or a routine or tween is due, whichever comes first, but at least to the next frame.
  double QuietPause(double spent) const;

  // Hides the window, sends focus lost, pause and quit, and writes the preferences. Only the first
  // call counts.
  void Quit();
  bool HasQuit() const;
  // The process's exit status: a failure once the player was told that the game cannot run
  // (Runtime::QuitSaying).
  int ExitStatus() const;

  // Ends as a killed process would: no hook runs and the preferences are not written again. The
  // save of a pause that is under way is waited for.
  void Abandon();

  // The window's present picture.
  Bitmap Screenshot();
  std::int64_t FramesDrawn() const;

 private:
  // The player's folders, held for the whole run; they outlast everything that writes to them.
  std::unique_ptr<support::HeldFolders> folders_;
  std::unique_ptr<EngineState> state_;
  // Readies what the first frames need beside the window; it ends before the state does.
  std::jthread prepared_;
};

}  // namespace duovex::engine
