#include <atomic>
#include <cstddef>
#include <functional>

#include <gtest/gtest.h>

#include "engine/graphics/sprite.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DUOVEX_ALLOCATION_HOOKS 1
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*,
                                                                  std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
#endif

namespace duovex::engine {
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

// The most memory held at once by what `work` allocates; negative where it cannot be counted.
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

TEST(PictureMemory, AFullScreenDrawingHoldsTwoCopiesOfItsPixelsAtMostOnTheWay) {
  constexpr int kWidth = 540, kHeight = 960;
  constexpr std::ptrdiff_t kPixelBytes = std::ptrdiff_t{kWidth} * kHeight * 4;
  const Sprite scene = Sprite::FromSvg(
      R"(<svg viewBox="0 0 54 96"><rect width="54" height="96" fill="#4080c0"/></svg>)");
  scene.GetPicture()->Rasterize(2, 2);  // opens the image library
  Bitmap drawn;
  const std::ptrdiff_t most =
      MostHeldWhile([&] { drawn = scene.GetPicture()->Rasterize(kWidth, kHeight); });
  if (most < 0) GTEST_SKIP() << "allocations are not counted in this build";
  ASSERT_EQ(drawn.Width(), kWidth);
  EXPECT_EQ(drawn.At(270, 480), Color::Rgb(0x4080C0));
  EXPECT_LT(most, 2 * kPixelBytes + kPixelBytes / 4);
}

}  // namespace
}  // namespace duovex::engine
