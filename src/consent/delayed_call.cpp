/*
 * Attaches a waiting coroutine to the scene, so the caller returns before the action has run.
 */
#include "consent/delayed_call.h"

#include <utility>

#include "engine/motion/routine.h"
#include "framework/scene/scene_attachment.h"

namespace duovex::consent {
namespace {

// Taken by value, so the action lives in the coroutine's frame throughout the wait.
engine::Routine DelayedActionWithRegularWait(double seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  action();
}

}  // namespace

void DelayedCall(double seconds, std::function<void()> action) {
  framework::SceneAttachment::AttachCoroutine(
      DelayedActionWithRegularWait(seconds, std::move(action)));
}

}  // namespace duovex::consent
