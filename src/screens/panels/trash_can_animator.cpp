/*
 * Tweens the bars to match a new count of pieces, and flips the lid only when the count has risen.
 */
#include "screens/panels/trash_can_animator.h"

#include "engine/motion/tween.h"

namespace duovex::screens {

namespace tween = engine::tween;

void TrashCanAnimator::SetCount(int count) {
  if (count > count_) {
    tween::Cancel(*lid);
    lid->SetLocalRotation(0);
    tween::Rotate(*lid, 18, 0.12f).SetEase(engine::Ease::OutQuad).SetPingPong(1);
  }
  count_ = count;
  for (int i = 0; i < kFull; ++i) {
    // With a count of 2, bars 0 and 1 grow to full size and bar 2 shrinks; -1 shrinks all three.
    const float scale = i < count ? 1 : 0;
    tween::Cancel(*bars[i]);
    tween::Scale(*bars[i], {scale, scale}, 0.1f).SetEase(engine::Ease::OutQuad);
  }
}

}  // namespace duovex::screens
