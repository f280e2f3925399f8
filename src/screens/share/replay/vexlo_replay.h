#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "game/bus/event.h"
#include "screens/share/gif/gif_generator.h"
#include "screens/share/replay/replay_record.h"

namespace duovex::screens {

// Records a game in "replay.json" and, on request, turns its last moves into "replay.gif". The game
// does not use it; to connect it, run NewSession when a game starts and forward the board's events.
class VexloReplay {
 public:
  using FrameAction = std::function<void(int index, const engine::Sprite& frame, bool last_record)>;

  VexloReplay() = delete;

  static std::filesystem::path SessionPath();
  static void Init();
  static void AppendData(ReplayActionType type, support::JsonValue data);

  // An event whose payload is not what its topic promises is ignored.
  static void OnMessageBusEvent(const game::Event& event);

  // Empties the record and lets go of the last GIF's frames.
  static engine::Routine NewSession();
  // Writes a waiting score and closes the record.
  static engine::Routine Destroy();

  // A score waits for the next placement or line, so that only the last of a run is written.
  static engine::Routine UpdateScore(int score);
  static engine::Routine CheckScoreQueue();

  // These two write the waiting score at once, and their own records a frame later.
  static engine::Routine AddBlocks(BlockGroup blocks);
  static engine::Routine RemoveLines(std::vector<std::vector<BlockGroup::Cell>> lines);
  static engine::Routine PieceTrayNew(std::vector<std::optional<BlockGroup>> pieces);
  static engine::Routine PieceTrayRemove(int index);

  // Replays the record, with a frame for each of its last 100 visible changes and a closing one,
  // and deletes the record once the GIF is written. Progress runs from 0 to 100. A damaged record
  // completes as cancelled.
  static engine::Routine RecordGIF(GIFGenerator::ProgressAction on_progress,
                                   FrameAction on_frame_ready,
                                   GIFGenerator::CompleteAction on_complete);
  // Stops RecordGIF at its next step. It then completes only if the file was already whole.
  static engine::Routine CancelRecording();

  // The frames of the last GIF.
  static std::vector<engine::Sprite> GetFrames();
  static void ReleaseFrames();
};

}  // namespace duovex::screens
