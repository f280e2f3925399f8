#include "engine/core/runtime.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "engine/engine_state.h"
#include "engine/scene/scene.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

bool MayOpen(std::string_view url) {
  const auto is_control = [](unsigned char c) { return c < ' '; };
  const std::string lower = support::ToLower(url);
  return std::ranges::none_of(url, is_control) &&
         (support::IsHttpUrl(url) || lower.starts_with("mailto:") ||
          lower.starts_with("market://"));
}

}  // namespace

std::string Runtime::Version() { return DUOVEX_VERSION; }
int Runtime::BuildNumber() { return DUOVEX_BUILD_NUMBER; }
std::string Runtime::Identifier() { return "com.example.duovex"; }

const std::filesystem::path& Runtime::DataFolder() { return State().options.data_folder; }

void Runtime::Post(std::function<void()> work) { State().mailbox.Post(std::move(work)); }

void Runtime::PostMessage(std::string object_name, std::string method, std::string text) {
  Post([name = std::move(object_name), method = std::move(method), text = std::move(text)] {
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
  Console::LogError(message);
  if (!HasEngine()) return;
  Post([message = std::move(message)] {
    State().window.Alert(message);
    Quit();
  });
}

void Runtime::SetTargetFrameRate(int frames_per_second) {
  State().frame_rate = std::max(frames_per_second, 1);
}

void Runtime::OpenUrl(std::string_view url) {
  const std::string address(url);
  if (!MayOpen(address)) return Console::LogWarning("Refused to open the address " + address);
  OnUrlOpened().emit(address);
  if (!State().options.headless && SDL_OpenURL(address.c_str()) != 0) {
    Console::LogWarning("Could not open " + address + ": " + SDL_GetError());
  }
}

support::Signal<const std::string&>& Runtime::OnUrlOpened() { return State().on_url_opened; }

void Runtime::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string Runtime::Clipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace duovex::engine
