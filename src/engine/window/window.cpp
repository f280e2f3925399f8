#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/device.h"
#include "engine/core/pages.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/surface.h"
#include "engine/window/message_box.h"
#include "support/elsewhere.h"

namespace duovex::engine {
namespace {

[[noreturn]] void FailToOpen(const std::string& reason) {
  throw std::runtime_error("Cannot open a window: " + reason);
}

// Without a graphics card, OpenGL is emulated, which is slower and far larger than SDL's own
// drawing.
bool WantsSoftware(bool headless) {
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  if (asked && !headless) return std::string_view(asked) == "software";
  std::error_code ignored;
  return headless || !std::filesystem::exists("/dev/dri", ignored);
}

std::shared_ptr<void> StartSdl(bool headless) {
  if (headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (WantsSoftware(headless)) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
  std::shared_ptr<void> session(nullptr, [](void*) { SDL_Quit(); });

  // Left to itself, SDL falls back to a window that nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    FailToOpen("there is no display.");
  }
  return session;
}

SDL_Point InitialSize(const EngineOptions& options) {
  if (options.window_width > 0) return {options.window_width, options.window_height};
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int unit = std::clamp(std::min(desktop.h * 9 / 10 / 16, desktop.w / 9), 10, 60);
  return {9 * unit, 16 * unit};
}

std::optional<Key> ToKey(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    // clang-format off
    case SDLK_ESCAPE: case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F1: return Key::F1;
    case SDLK_v: return event.keysym.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
      // clang-format on
  }
}

std::optional<InputEvent> ToLifeCycleEvent(const SDL_WindowEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return InputEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return InputEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
      return InputEvent{Kind::Minimized};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return InputEvent{Kind::Restored};
    default:
      return std::nullopt;
  }
}

// SDL shares one description of each pixel format among the surfaces that use it, made by whichever
// thread first needs it and freed by whichever drops the last surface, under a lock of SDL's own
// that the race checker cannot see. The engine holds those that pictures are drawn in, made here on
// the main thread before any offstage work, until SDL ends: the offstage thread then only reads
// them. The SVG reader draws in ABGR8888, and the engine's bitmaps are ARGB8888.
std::vector<std::shared_ptr<SDL_PixelFormat>> HoldPictureFormats() {
  std::vector<std::shared_ptr<SDL_PixelFormat>> held;
  for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
    if (SDL_PixelFormat* made = SDL_AllocFormat(format)) held.emplace_back(made, SDL_FreeFormat);
  }
  return held;
}

// The first frame writes every pixel of the window, which the kernel maps a page at a time as they
// are written unless they are mapped before.
std::jthread MapPixelsAhead(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return {};
  const SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return {};
  return MapPagesAhead(surface->pixels, static_cast<std::size_t>(surface->pitch) * surface->h);
}

}  // namespace

Window::Window(const EngineOptions& options)
    : sdl_(StartSdl(options.headless)),
      picture_formats_(HoldPictureFormats()),
      headless_(options.headless),
      show_box_(options.show_box) {
  const SDL_Point size = InitialSize(options);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailToOpen(SDL_GetError());
  window_.reset(window, SDL_DestroyWindow);

  const Uint32 flags = WantsSoftware(options.headless) ? 0 : SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) FailToOpen(SDL_GetError());
  renderer_ = std::make_unique<Renderer>(renderer);
  pixels_mapped_ = MapPixelsAhead(window, renderer);
}

Window::~Window() = default;

void Window::SetIcon(std::string_view resource) {
  if (const Sprite icon = Sprite::Load(resource)) {
    const Bitmap pixels = icon.GetPicture()->Rasterize(128, 128);
    SDL_SetWindowIcon(window_.get(), ViewAsSurface(pixels).get());
  }
}

void Window::Alert(const std::string& message) {
  if (headless_ && !show_box_) return;
  AwaitPresented();
  ShowMessageBox(SDL_GetWindowTitle(window_.get()), message, show_box_);
}

void Window::Hide() {
  AwaitPresented();
  SDL_HideWindow(window_.get());
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  // Reading events could change the window that is being presented; they wait for the next frame.
  if (Presenting()) return events;
  AwaitPresented();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

// SDL reports the first finger as the mouse, and captures the mouse while a button is down.
std::optional<InputEvent> Window::Translate(const SDL_Event& event) {
  using Kind = InputEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                        ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel, ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                        event.wheel.preciseY};
    case SDL_KEYDOWN:
      if (const auto key = ToKey(event.key)) return InputEvent{.kind = Kind::Key, .key = *key};
      return std::nullopt;
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      shown_.reset();
      return ToLifeCycleEvent(event.window);
    case SDL_QUIT:
      return InputEvent{Kind::Close};
    default:
      return std::nullopt;
  }
}

Vec2 Window::ToScreen(int window_x, int window_y) const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  const float density = static_cast<float>(renderer_->OutputSize().width) / std::max(width, 1);
  const PixelRect view = Viewport();
  return {((window_x + 0.5f) * density - view.x) / view.width * Screen::kWidth,
          (1 - ((window_y + 0.5f) * density - view.y) / view.height) * Screen::kHeight};
}

void Window::WaitForEvent(double seconds) {
  AwaitPresented();
  if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void Window::Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

PixelRect Window::Viewport() const {
  // No event is read while a frame is presented, so the window keeps its size.
  const PixelRect output = presenting_.valid() ? presented_size_ : renderer_->OutputSize();
  const float scale = std::min(output.width / Screen::kSize.x, output.height / Screen::kSize.y);
  const int width = std::max(1, static_cast<int>(std::lround(Screen::kWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(Screen::kHeight * scale)));
  return {(output.width - width) / 2, (output.height - height) / 2, width, height};
}

void Window::Show(DrawList list) {
  if (shown_ == list) return;
  AwaitPresented();
  const std::optional<PixelRect> changed =
      shown_ && renderer_->KeepsFrame() ? Difference(*shown_, list) : std::nullopt;
  const bool sharp = renderer_->Draw(list, Renderer::Quality::Quick, changed);
  // A graphics card's renderer presents on the thread that it draws on.
  if (frames_drawn_ == 0 && renderer_->KeepsFrame()) {
    presented_size_ = renderer_->OutputSize();
    presenting_ =
        std::async(std::launch::async, support::Elsewhere([this] { renderer_->Present(); }));
  } else {
    renderer_->Present();
  }
  ++frames_drawn_;
  shown_ = sharp ? std::optional(std::move(list)) : std::nullopt;
}

Bitmap Window::Capture(const DrawList& list) {
  AwaitPresented();
  shown_.reset();
  renderer_->Draw(list, Renderer::Quality::Sharp);
  return renderer_->ReadPixels();
}

bool Window::Presenting() const {
  using namespace std::chrono_literals;
  return presenting_.valid() && presenting_.wait_for(0s) != std::future_status::ready;
}

void Window::AwaitPresented() {
  if (presenting_.valid()) presenting_.get();
}

}  // namespace duovex::engine
