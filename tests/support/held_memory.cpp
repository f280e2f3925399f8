#include "tests/support/held_memory.h"

#include <pthread.h>

#include <atomic>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DUOVEX_ALLOCATION_HOOKS 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace duovex::test {
namespace {

#ifdef DUOVEX_ALLOCATION_HOOKS
std::atomic<bool> counting = false;
// Counting only on this thread, when set.
std::atomic<bool> one_thread = false;
std::atomic<pthread_t> counted_thread{};
std::atomic<std::ptrdiff_t> held = 0;
std::atomic<std::ptrdiff_t> most_held = 0;

bool Counts() { return counting && (!one_thread || pthread_equal(pthread_self(), counted_thread)); }

void Allocated(const volatile void*, std::size_t size) {
  if (!Counts()) return;
  const std::ptrdiff_t now = held += static_cast<std::ptrdiff_t>(size);
  for (std::ptrdiff_t most = most_held;
       now > most && !most_held.compare_exchange_weak(most, now);) {
  }
}

void Freed(const volatile void* block) {
  if (Counts()) held -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block));
}
#endif

std::ptrdiff_t MostHeld(const std::function<void()>& work, bool here_only) {
#ifdef DUOVEX_ALLOCATION_HOOKS
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
  if (!installed) return -1;
  held = most_held = 0;
  counted_thread = pthread_self();
  one_thread = here_only;
  counting = true;
  work();
  counting = false;
  return most_held;
#else
  (void)here_only;
  work();
  return -1;
#endif
}

}  // namespace

std::ptrdiff_t MostHeldWhile(const std::function<void()>& work) { return MostHeld(work, false); }

std::ptrdiff_t MostHeldHereWhile(const std::function<void()>& work) { return MostHeld(work, true); }

std::ptrdiff_t HeldNow() {
#ifdef DUOVEX_ALLOCATION_HOOKS
  return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
  return -1;
#endif
}

}  // namespace duovex::test
