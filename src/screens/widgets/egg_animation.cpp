/*
 * Swings the object to 10, to -10 and back to 0, each turn started by the end of the one before,
 * and begins again after a delay of 1.5 seconds.
 */
#include "screens/widgets/egg_animation.h"

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace duovex::screens {

namespace tween = engine::tween;

void EggAnimation::Wobble() {
  tween::Rotate(Owner(), 10, 0.05f).SetDelay(1.5f).OnComplete([this] {
    tween::Rotate(Owner(), -10, 0.1f).OnComplete([this] {
      tween::Rotate(Owner(), 0, 0.05f).OnComplete([this] { Wobble(); });
    });
  });
}

void EggAnimation::OnDisable() {
  tween::Cancel(Owner());
  // A swing cut short would leave the object tilted.
  Owner().SetLocalRotation(0);
}

}  // namespace duovex::screens
