// The half of VexloReplay that makes the GIF.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/console.h"
#include "engine/scene/scene.h"
#include "screens/share/replay/replay_session.h"
#include "screens/share/replay/vexlo_replay.h"
#include "screens/share/replay/vexlo_replay_scene.h"

namespace duovex::screens {
namespace {

using engine::NextFrame;
using engine::Routine;
using support::JsonValue;
using enum ReplayActionType;

constexpr int kWidth = 505;
constexpr int kHeight = 405;
constexpr int kMaxChanges = 100;
constexpr int kFrameDelay = 200;
constexpr int kClosingDelay = 1500;
// The share of the progress that the replay takes; encoding has the rest.
constexpr int kReplayShare = 30;

bool Cancelled() { return ReplaySession::Current().cancel_record; }

// A score or a removed tray piece is replayed too, but is first seen in the frame of a later
// change.
bool GivesFrame(const ReplayRecord& record) {
  return record.type == ADD_BLOCKS || record.type == REMOVE_LINE || record.type == PIECE_TRAY_NEW;
}

int NumberOr(const JsonValue& json, int fallback) {
  return json.is_number_integer() ? json.get<int>() : fallback;
}

// The end of a record that goes into the GIF.
struct Excerpt {
  std::size_t start = 0;
  int top_score = 0;
};

// Walks back from the end until it has passed 100 records that give a frame, or reaches the start.
// With 250 such records, the excerpt begins at the 151st. The top score is the highest inside the
// excerpt, not of the whole record.
Excerpt FindExcerpt(const std::vector<ReplayRecord>& records) {
  Excerpt excerpt{records.size()};
  for (int changes = 0; excerpt.start > 0 && changes < kMaxChanges;) {
    const ReplayRecord& record = records[--excerpt.start];
    if (record.type == SCORE)
      excerpt.top_score = std::max(excerpt.top_score, NumberOr(record.data, 0));
    if (GivesFrame(record)) ++changes;
  }
  return excerpt;
}

// Takes its own copy of the record, so `data` stays good while the routine waits. Data of the
// wrong shape does not stop the replay: a bad block group becomes an empty one, and a bad tray
// slot becomes -1, which PieceTrayRemove ignores.
Routine Apply(ReplayRecord record) {
  const JsonValue& data = record.data;
  if (record.type == SCORE) {
    co_await VexloReplayScene::Score(NumberOr(data, 0));
  } else if (record.type == ADD_BLOCKS) {
    const BlockGroup blocks = BlockGroup::FromJson(data).value_or(BlockGroup());
    co_await VexloReplayScene::AddBlocks(blocks);
  } else if (record.type == REMOVE_LINE && data.is_array() && data.size() == 2) {
    using enum RemoveLineDirection;
    const bool row = RemoveLineDirection{NumberOr(data[1], 0)} == HORIZONTAL;
    co_await VexloReplayScene::RemoveLine(row ? HORIZONTAL : VERTICAL, NumberOr(data[0], -1));
  } else if (record.type == PIECE_TRAY_NEW) {
    co_await VexloReplayScene::PieceTrayNew(data);
  } else if (record.type == PIECE_TRAY_REMOVE) {
    co_await VexloReplayScene::PieceTrayRemove(NumberOr(data, -1));
  }
}

// Leaves the file unfinished, and the scene and the frames as they are.
Routine CanceledRecording(std::shared_ptr<GIFGenerator> gif) {
  // The routine holds its own share of the generator, which matters when it is started from
  // Encode's progress callback and nobody waits for it.
  co_await gif->Cancel();
  co_await VexloReplay::Destroy();
  co_await NextFrame();
}

// One run of RecordGIF.
struct Recording {
  Routine TakeScreenshot(int delay) {
    // The callback holds `this`, so the Recording must stay in place until the routine ends;
    // RecordGIF keeps it in its own frame and waits.
    return VexloReplayScene::GetScreenshot(
        [this, delay](engine::Sprite frame) { gif->AddFrame(std::move(frame), delay); });
  }

  void ReportFrame(bool last_record) const {
    const std::vector<engine::Sprite> frames = gif->GetFrames();
    on_frame_ready(static_cast<int>(frames.size()) - 1, frames.back(), last_record);
  }

  // Stops early when cancelled.
  Routine Replay() {
    // Replay starts from the first record, because the board at the excerpt's start depends on the
    // earlier ones; only the excerpt gives frames.
    const Excerpt excerpt = FindExcerpt(records);
    co_await VexloReplayScene::MaxScore(excerpt.top_score);
    on_progress(0.1f);
    for (std::size_t i = 0; i < records.size() && !Cancelled(); ++i) {
      const bool framed = i >= excerpt.start && GivesFrame(records[i]);
      co_await Apply(records[i]);
      // Taken before FixSizeLastBlocks, so the new blocks appear at their smaller scale in this
      // frame and at full size in the next.
      if (framed) co_await TakeScreenshot(kFrameDelay);
      if (records[i].type == ADD_BLOCKS) co_await VexloReplayScene::FixSizeLastBlocks();
      if (framed && !Cancelled()) ReportFrame(i + 1 == records.size());
      // Multiplying first matters in whole numbers: after 10 of 40 records this is 300 / 40 = 7,
      // while 10 / 40 would give 0.
      if (!Cancelled()) on_progress(static_cast<float>((i + 1) * kReplayShare / records.size()));
    }
  }

  Routine Encode() {
    return gif->Finish(
        [this](float progress) {
          if (Cancelled()) {
            // This callback cannot wait, so the cancelling runs as a routine of its own.
            engine::StartRoutine(engine::Scene::Root(), CanceledRecording(gif));
          } else {
            // Encoding at 50 is reported as 50 * 70 / 100 + 30 = 65.
            on_progress(progress * (100 - kReplayShare) / 100 + kReplayShare);
          }
        },
        [this](bool cancelled, const std::filesystem::path& path) {
          // The record is kept after a cancelled run, so it can be replayed again.
          if (!cancelled) ReplaySession::Current().file.Delete();
          on_complete(cancelled, path);
        });
  }

  std::vector<ReplayRecord> records;
  std::shared_ptr<GIFGenerator> gif;
  GIFGenerator::ProgressAction on_progress;
  VexloReplay::FrameAction on_frame_ready;
  GIFGenerator::CompleteAction on_complete;
};

}  // namespace

Routine VexloReplay::RecordGIF(GIFGenerator::ProgressAction on_progress, FrameAction on_frame_ready,
                               GIFGenerator::CompleteAction on_complete) {
  ReplaySession& session = ReplaySession::Current();
  const std::filesystem::path path = engine::Runtime::DataFolder() / "replay.gif";
  // Otherwise a cancel from an earlier run would end this one at its first test.
  session.cancel_record = false;
  on_progress(0);
  // Destroy writes a waiting score only to an open file, so Init comes first; Read then finds that
  // score in the file.
  Init();
  co_await Destroy();

  auto records = session.file.Read();
  if (!records) {
    engine::Console::LogError("[Replay] " + SessionPath().string() + " is damaged");
    on_complete(true, path);
    co_return;
  }
  session.gif = std::make_shared<GIFGenerator>(path, kFrameDelay, GIFRepeat::REPEAT);
  Recording recording{std::move(*records), session.gif, on_progress, on_frame_ready, on_complete};

  // The flag can change during each wait, so it is tested again before each further step.
  co_await VexloReplayScene::Init(kWidth, kHeight);
  if (!Cancelled()) co_await recording.Replay();
  if (!Cancelled()) co_await recording.TakeScreenshot(kClosingDelay);
  if (!Cancelled()) co_await VexloReplayScene::Destroy();
  if (!Cancelled()) co_await engine::EndOfFrame();
  if (Cancelled()) {
    co_await CanceledRecording(recording.gif);
    co_return;
  }
  co_await recording.Encode();
  co_await NextFrame();
}

Routine VexloReplay::CancelRecording() {
  ReplaySession::Current().cancel_record = true;
  co_await NextFrame();
}

std::vector<engine::Sprite> VexloReplay::GetFrames() {
  const auto& gif = ReplaySession::Current().gif;
  return gif ? gif->GetFrames() : std::vector<engine::Sprite>();
}

void VexloReplay::ReleaseFrames() {
  if (const auto& gif = ReplaySession::Current().gif) gif->Destroy();
}

}  // namespace duovex::screens
