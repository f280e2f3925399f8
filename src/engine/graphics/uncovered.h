#pragma once

#include <array>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace duovex::engine {

// Where a command of a list still shows once the opaque plain fills drawn after it have covered
// what they cover: drawn within each part, it paints no pixel that a later fill paints over.
struct Uncovered {
  std::array<PixelRect, 4> parts{};
  // None for a command hidden whole.
  int count = 0;
};

// One for each of the list's commands, within `target`. A picture shows within its clip or not at
// all; a plain fill gives up the part under the largest cover over it.
std::vector<Uncovered> Uncover(const DrawList& list, const PixelRect& target);

}  // namespace duovex::engine
