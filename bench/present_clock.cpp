// Preloaded into a program, says on standard error when each frame has reached the display:
// "Presented at <seconds since the epoch>". SDL's software renderer returns from presenting once
// the X server has the pixels, so the line is the moment the frame shows.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  char line[64];
  const int length = std::snprintf(line, sizeof line, "Presented at %lld.%06ld\n",
                                   static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
  if (write(STDERR_FILENO, line, static_cast<std::size_t>(length)) < 0) return;
}
