#pragma once

#include <functional>

#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "screens/share/replay/replay_record.h"
#include "support/json.h"

namespace duovex::screens {

// An off-screen copy of the board, tray and scores in the current theme, on which a recorded game
// is played back and photographed. Each routine does its work at once and then waits a frame. All
// but Init and Destroy need the scene to exist.
class VexloReplayScene {
 public:
  VexloReplayScene() = delete;

  // Replaces a scene that a cancelled recording left behind. The size is that of the pictures.
  static engine::Routine Init(int width, int height);
  static engine::Routine Destroy();

  static engine::Routine Score(int score);
  static engine::Routine MaxScore(int score);

  // New blocks are drawn a little small until FixSizeLastBlocks, which marks them in their frame.
  static engine::Routine AddBlocks(BlockGroup blocks);
  static engine::Routine FixSizeLastBlocks();
  static engine::Routine RemoveLine(RemoveLineDirection direction, int position);

  // A null entry empties its slot. Malformed entries and slots that do not exist are skipped.
  static engine::Routine PieceTrayNew(support::JsonValue pieces_data);
  static engine::Routine PieceTrayRemove(int index);

  static engine::Routine GetScreenshot(std::function<void(engine::Sprite)> callback);
};

}  // namespace duovex::screens
