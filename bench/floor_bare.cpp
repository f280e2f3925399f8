// The least a window costs: one cleared frame, presented.
#include "floor_window.h"

int main(int, char**) {
  SDL_Renderer* renderer = duovex::bench::OpenFloorWindow();
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0xF4, 0xEF, 0xE6, 0xFF);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return duovex::bench::WaitForClose();
}
