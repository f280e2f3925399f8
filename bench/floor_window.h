#pragma once

#include <SDL.h>

// What the floor programs share with the game's own window: the same hints, size and renderer, so
// that they measure the least any program pays for a first frame on this path.
namespace duovex::bench {

inline SDL_Renderer* OpenFloorWindow() {
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
}

// Keeps the window up until it is closed or the program is signalled. SDL turns a signal into a
// quit event only when it next looks for events, and a signal that comes just before a wait without
// end begins wakes nothing, so the wait looks again every tenth of a second.
inline int WaitForClose() {
  for (SDL_Event event;;) {
    if (SDL_WaitEventTimeout(&event, 100) && event.type == SDL_QUIT) break;
  }
  SDL_Quit();
  return 0;
}

}  // namespace duovex::bench
