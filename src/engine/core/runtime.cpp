/*
 * Gives static access to the engine's state: most calls read or set a field there, or pass on to
 * its mailbox, window or link opener. PostMessage and QuitSaying build on Post, so their later
 * steps run on the main thread. SetCovered and Quit only set a flag and return.
 */
#include "engine/core/runtime.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "engine/engine_state.h"
#include "engine/scene/scene.h"
#include "engine/window/message_box.h"
#include "support/text.h"

namespace duovex::engine {

std::string Runtime::Version() { return DUOVEX_VERSION; }
int Runtime::BuildNumber() { return DUOVEX_BUILD_NUMBER; }
std::string Runtime::Identifier() { return "com.example.duovex"; }

const std::filesystem::path& Runtime::DataFolder() { return State().options.data_folder; }

void Runtime::Post(std::function<void()> work) { State().mailbox.Post(std::move(work)); }

void Runtime::PostMessage(std::string object_name, std::string method, std::string text) {
  Post([name = std::move(object_name), method = std::move(method), text = std::move(text)] {
    // The receiver is looked up when the message is delivered, not when it is posted, so an object
    // created in between gets it and one removed in between leads to the warning.
    if (Object* receiver = Scene::Find(name)) {
      State().world.SendMessage(*receiver, method, text);
    } else {
      Console::LogWarning("No object named " + name + " is there to receive " + method + ".");
    }
  });
}

void Runtime::SetCovered(bool covered) { State().covered = covered; }
bool Runtime::IsPaused() { return State().paused; }
void Runtime::Quit() { State().quit_requested = true; }

void Runtime::QuitSaying(std::string message) {
  Console::WriteLines(LogType::Error, message);
  if (!HasEngine()) return;
  // Set at once, while the box and the Quit that follows it wait in the mailbox. The log line
  // above comes before the engine check, so it is written in either case.
  State().cannot_run = true;
  Post([message = std::move(message)] {
    State().window.Alert(message);
    Quit();
  });
}

int Runtime::RefuseStart(const std::string& reason,
                         const std::function<void(const std::string&)>& show_box) {
  const std::string message = "Duovex cannot start: " + reason;
  Console::LogError(message);
  // One line, as the log has it: a break in a name from outside shows as its escape.
  ShowMessageBox("Duovex", support::EscapedLine(message), show_box);
  return EXIT_FAILURE;
}

void Runtime::SetTargetFrameRate(int frames_per_second) {
  // Zero and negative rates become 1.
  State().frame_rate = std::max(frames_per_second, 1);
}

// The flag is `quiet`: false lets a failure raise on_failed, true leaves it at the log.
void Runtime::OpenUrl(std::string_view url) { State().links.Open(std::string(url), false); }
void Runtime::TryUrl(std::string_view url) { State().links.Open(std::string(url), true); }

support::Signal<const std::string&>& Runtime::OnUrlOpened() { return State().links.on_opened; }
support::Signal<const std::string&>& Runtime::OnUrlFailed() { return State().links.on_failed; }

support::Signal<std::error_code>& Runtime::OnSavingTurned() { return State().on_saving_turned; }

void Runtime::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string Runtime::Clipboard() {
  // SDL allocates the text and wants it back through SDL_free. The string returned is a copy, made
  // before the pointer frees the original; a null gives an empty one.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace duovex::engine
