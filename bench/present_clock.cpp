// Preloaded into a program, says on standard error when each frame is handed to the display,
// "Presenting at <seconds since the epoch>", and when it has reached it, "Presented at <seconds>".
// SDL's software renderer returns from presenting once the X server has the pixels, so the second
// line is the moment the frame shows. A program may present on a thread of its own. Each line ends
// with the main thread's processor time so far, "main <milliseconds>".
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

// The processor clock of the thread `tid`, as the kernel numbers those of other threads.
clockid_t ThreadClock(pid_t tid) { return static_cast<clockid_t>((~tid << 3) | 6); }

void Say(const char* what) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  timespec main_cpu{};
  clock_gettime(ThreadClock(getpid()), &main_cpu);
  char line[96];
  const int length = std::snprintf(line, sizeof line, "%s at %lld.%06ld main %.3f\n", what,
                                   static_cast<long long>(now.tv_sec), now.tv_nsec / 1000,
                                   main_cpu.tv_sec * 1e3 + main_cpu.tv_nsec / 1e6);
  if (write(STDERR_FILENO, line, static_cast<std::size_t>(length)) < 0) return;
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  Say("Presenting");
  real(renderer);
  Say("Presented");
}
