// Preloaded into a program, sends it SIGTERM once, after its first frame is presented, at the
// moment SDL itself goes to sleep waiting for input: after SDL has last looked for signals, so only
// a wait with an end notices it.
#include <dlfcn.h>
#include <poll.h>

#include <csignal>
#include <cstring>
#include <utility>

namespace {

bool presented = false;
bool signalled = false;

bool CalledFromSdl(const void* caller) {
  Dl_info info{};
  return dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, "libSDL2");
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static const auto real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  presented = true;
}

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
  using Poll = int (*)(pollfd*, nfds_t, int);
  static const auto real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "poll"));
  if (presented && timeout != 0 && CalledFromSdl(__builtin_return_address(0)) &&
      !std::exchange(signalled, true)) {
    std::raise(SIGTERM);
  }
  return real(fds, count, timeout);
}
