#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input_event.h"

union SDL_Event;
struct SDL_PixelFormat;
struct SDL_Window;

namespace duovex::engine {

class Renderer;

// The desktop window, with the virtual screen letterboxed in it. Starts and stops SDL.
class Window {
 public:
  explicit Window(const EngineOptions& options);
  ~Window();

  void SetIcon(std::string_view resource);
  // Tells the player of a fault in a box of its own, until they close it or a signal asks the game
  // to end (BoxSignals); headless, nothing.
  void Alert(const std::string& message);

  // Takes the window off the screen, so that the player does not watch a frozen picture while the
  // app ends.
  void Hide();

  std::vector<InputEvent> PollEvents();
  void WaitForEvent(double seconds);
  void Sleep(double seconds);

  // Where the virtual screen lies, in the window's true pixels.
  PixelRect Viewport() const;

  // Draws and presents the list, unless it is on screen already. The first frame is presented
  // beside the work that follows: the display takes a while to map a new window's pixels.
  void Show(DrawList list);
  Bitmap Capture(const DrawList& list);
  std::int64_t FramesDrawn() const { return frames_drawn_; }

 private:
  std::optional<InputEvent> Translate(const SDL_Event& event);
  Vec2 ToScreen(int window_x, int window_y) const;
  bool Presenting() const;
  void AwaitPresented();

  std::shared_ptr<void> sdl_;
  // Freed before SDL ends, and after the offstage thread, which the engine ends before its window.
  std::vector<std::shared_ptr<SDL_PixelFormat>> picture_formats_;
  bool headless_;
  std::function<void(const std::string&)> show_box_;
  std::shared_ptr<SDL_Window> window_;
  std::unique_ptr<Renderer> renderer_;
  // Nothing when the window needs drawing whatever the next list is.
  std::optional<DrawList> shown_;
  std::int64_t frames_drawn_ = 0;
  std::jthread pixels_mapped_;
  // The first frame while it is being presented, and the size of the window's pixels meanwhile.
  std::future<void> presenting_;
  PixelRect presented_size_;
};

}  // namespace duovex::engine
