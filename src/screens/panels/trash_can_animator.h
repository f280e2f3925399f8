#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace duovex::screens {

// Shows how full the trash can is: a bar for each piece in it, and a lid that flips at every drop.
class TrashCanAnimator : public engine::Component {
 public:
  static constexpr int kFull = 3;

  // -1 clears the bars, to leave room for the play symbol.
  void SetCount(int count);
  int Count() const { return count_; }

  engine::Object* lid = nullptr;
  // From the bottom up, each scaled to nothing at first.
  std::array<engine::Object*, kFull> bars{};

 private:
  int count_ = 0;
};

}  // namespace duovex::screens
