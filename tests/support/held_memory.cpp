#include "tests/support/held_memory.h"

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
std::atomic<std::ptrdiff_t> held = 0;
std::atomic<std::ptrdiff_t> most_held = 0;

void Allocated(const volatile void*, std::size_t size) {
  if (!counting) return;
  const std::ptrdiff_t now = held += static_cast<std::ptrdiff_t>(size);
  for (std::ptrdiff_t most = most_held;
       now > most && !most_held.compare_exchange_weak(most, now);) {
  }
}

void Freed(const volatile void* block) {
  if (counting) held -= static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(block));
}
#endif

}  // namespace

std::ptrdiff_t MostHeldWhile(const std::function<void()>& work) {
#ifdef DUOVEX_ALLOCATION_HOOKS
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
  if (!installed) return -1;
  held = most_held = 0;
  counting = true;
  work();
  counting = false;
  return most_held;
#else
  work();
  return -1;
#endif
}

std::ptrdiff_t HeldNow() {
#ifdef DUOVEX_ALLOCATION_HOOKS
  return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes());
#else
  return -1;
#endif
}

}  // namespace duovex::test
