#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>

#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine_harness.h"
#include "tests/support/next_symbol.h"

struct SDL_Renderer;

namespace {

using namespace std::chrono_literals;

// A display that takes its time: while it is held, a frame handed to it waits to be shown.
struct SlowDisplay {
  std::mutex mutex;
  std::condition_variable let_go;
  std::condition_variable changed;
  bool held = false;
  int presenting = 0;

  void Hold() {
    const std::lock_guard lock(mutex);
    held = true;
  }
  void LetGo() {
    {
      const std::lock_guard lock(mutex);
      held = false;
    }
    let_go.notify_all();
  }
  // How many frames wait to be shown, once that many do or a while has passed.
  int FramesWaiting(int expected) {
    std::unique_lock lock(mutex);
    changed.wait_for(lock, 5s, [&] { return presenting == expected; });
    return presenting;
  }
};

SlowDisplay display;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  {
    std::unique_lock lock(display.mutex);
    ++display.presenting;
    display.changed.notify_all();
    display.let_go.wait(lock, [] { return !display.held; });
    --display.presenting;
    display.changed.notify_all();
  }
  static auto* next = duovex::test::NextSymbol<void(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
}

namespace duovex::engine {
namespace {

TEST(Presenting, TheFirstFrameIsPresentedBesideTheWorkThatFollows) {
  test::EngineHarness app({.draw_frames = true});
  Text& label =
      AddText(Object::Create("Canvas").Add<Canvas>().Owner(), "Label", Centered({400, 100}), "1");
  std::future<void> first, second;
  display.Hold();
  const std::shared_ptr<void> let_go(nullptr, [](void*) { display.LetGo(); });

  first = std::async(std::launch::async, [&] { app.Step(3); });
  ASSERT_EQ(first.wait_for(5s), std::future_status::ready) << "held up by the first frame";
  EXPECT_EQ(display.FramesWaiting(1), 1);
  EXPECT_EQ(app.Engine().FramesDrawn(), 1);

  // The next frame that draws waits until the first one is shown.
  label.text = "2";
  second = std::async(std::launch::async, [&] { app.Step(); });
  EXPECT_EQ(second.wait_for(200ms), std::future_status::timeout);
  display.LetGo();
  EXPECT_EQ(second.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(display.FramesWaiting(0), 0);
  EXPECT_EQ(app.Engine().FramesDrawn(), 2);
}

}  // namespace
}  // namespace duovex::engine
