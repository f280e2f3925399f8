#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "support/signal.h"

namespace duovex::engine {

// The running app as a whole: its life cycle, its folder and its ways out to the desktop.
class Runtime {
 public:
  static std::string Version();
  static int BuildNumber();
  static std::string Identifier();

  // Exists, and is for its owner only.
  static const std::filesystem::path& DataFolder();

  // Runs `work` on the main thread early in the next frame, in the order posted, also while the app
  // is paused. This is how SDK stand-ins answer. Callable from any thread.
  static void Post(std::function<void()> work);

  // Posts a call of OnMessage to every component of the object with this name.
  static void PostMessage(std::string object_name, std::string method, std::string text);

  // Pauses the app, as another activity covering it would: game time, updates, routines, tweens and
  // HTTP completions stop; the UI still takes input. It takes effect with the next frame, so what
  // was posted along with an uncovering is delivered before any timer runs again.
  static void SetCovered(bool covered);
  static bool IsPaused();

  // Ends the app after this frame: focus lost, pause, quit.
  static void Quit();
  // Tells the player why the game cannot go on, in a box of its own early in the next frame, and
  // ends the app once the box is closed, with the exit status of a game that could not run. Logged
  // as an error, its lines as lines, so anything from outside in it comes escaped
  // (support::LogLine). Without an engine, only logged.
  static void QuitSaying(std::string message);
  // Tells the player why the game cannot start, as QuitSaying tells them later faults: in the log
  // and in the desktop's box, or `show_box`. Returns once the box is closed, with the exit status
  // of a game that could not run. Needs no engine.
  static int RefuseStart(const std::string& reason,
                         const std::function<void(const std::string&)>& show_box = {});

  static void SetTargetFrameRate(int frames_per_second);

  // Hands an http, https, mailto or market address to the desktop's opener, and raises
  // OnUrlOpened; anything else is refused. A refusal, and an opener that fails on the address, are
  // logged and raise OnUrlFailed, the opener's failure in a later frame. Without an opener, as a
  // headless engine has unless given one, the address goes nowhere.
  static void OpenUrl(std::string_view url);
  // The same without OnUrlFailed, for an address that has a fallback of its own.
  static void TryUrl(std::string_view url);
  static support::Signal<const std::string&>& OnUrlOpened();
  static support::Signal<const std::string&>& OnUrlFailed();

  // Raised at a frame's end when the player's files stop being saved, with the reason, and when
  // they are saved again, with an empty code (support::SaveOutcomes): once for each turn.
  static support::Signal<std::error_code>& OnSavingTurned();

  static void SetClipboard(const std::string& text);
  static std::string Clipboard();
};

}  // namespace duovex::engine
