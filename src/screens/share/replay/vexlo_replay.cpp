/*
 * Turns the game's events into records in the session's replay file. OnMessageBusEvent copies what
 * an event holds and starts a routine on the scene root, which appends the records. Scores take
 * another path: UpdateScore only stores the newest in the session, and WriteQueuedScore appends it
 * when blocks are placed, lines are cleared or the session is closed, ahead of that event's own
 * records.
 */
#include "screens/share/replay/vexlo_replay.h"

#include <any>
#include <optional>
#include <span>
#include <utility>
#include <variant>

#include "engine/scene/scene.h"
#include "game/blocks/block.h"
#include "game/grid/grid_block.h"
#include "game/pieces/piece.h"
#include "game/pieces/piece_tray.h"
#include "screens/share/replay/replay_session.h"

namespace duovex::screens {
namespace {

using engine::NextFrame;
using engine::Routine;
using support::JsonValue;
using Cell = BlockGroup::Cell;

ReplaySession& Session() { return ReplaySession::Current(); }

void Start(Routine routine) { engine::StartRoutine(engine::Scene::Root(), std::move(routine)); }

// Clearing the flag as it is read keeps a score from being written twice. With scores of 10, 25
// and 40 before one placement, only the 40 reaches the file.
void WriteQueuedScore() {
  Session().file.Open();
  if (std::exchange(Session().score_queued, false)) {
    Session().file.Append({ReplayActionType::SCORE, Session().last_score});
  }
}

// An event's blocks and cells may be gone a frame later, so the records are made from copies.
BlockGroup CopyBlocks(const std::vector<game::Block*>& blocks) {
  BlockGroup group;
  // The first block's kind stands for the whole group. With no blocks the group stays empty, and
  // AddBlocks then writes no record for it.
  if (!blocks.empty()) group.type = blocks.front()->GetBlockType();
  for (const game::Block* block : blocks) group.positions.push_back({block->GetX(), block->GetY()});
  return group;
}

std::vector<std::vector<Cell>> CopyLines(const std::vector<game::Line>& lines) {
  std::vector<std::vector<Cell>> copies;
  for (const game::Line& line : lines) {
    std::vector<Cell>& copy = copies.emplace_back();
    for (const game::GridBlock* cell : line) copy.push_back({cell->GetX(), cell->GetY()});
  }
  return copies;
}

std::vector<std::optional<BlockGroup>> CopyTray(const game::PieceTray& tray) {
  std::vector<std::optional<BlockGroup>> pieces;
  for (const auto& piece : tray.GetCurrentPieceObjects()) {
    // An empty slot keeps its place as nullopt, since a piece's position in the list is its slot
    // number.
    pieces.push_back(piece ? std::optional(CopyBlocks(piece->GetBlocks())) : std::nullopt);
  }
  return pieces;
}

void WriteLine(const std::vector<Cell>& line) {
  if (line.size() < 2) return;
  // The first two cells settle the direction: (0,3) and (1,3) share y, so this is row 3; (4,0) and
  // (4,1) share x, so it is column 4. Cells that share neither are not recorded.
  const bool row = line[0][1] == line[1][1];
  if (!row && line[0][0] != line[1][0]) return;
  const auto direction = row ? RemoveLineDirection::HORIZONTAL : RemoveLineDirection::VERTICAL;
  VexloReplay::AppendData(ReplayActionType::REMOVE_LINE,
                          JsonValue::array({line[0][row ? 1 : 0], direction}));
}

}  // namespace

std::filesystem::path VexloReplay::SessionPath() { return Session().file.Path(); }

void VexloReplay::Init() { Session().file.Open(); }

void VexloReplay::AppendData(ReplayActionType type, JsonValue data) {
  Session().file.Append({type, std::move(data)});
}

void VexloReplay::OnMessageBusEvent(const game::Event& event) {
  using game::Topic;
  Init();
  // Each pointer is null unless the event carries that type, and the tests below need both the
  // topic and the payload to match.
  const auto* score = std::get_if<game::ScoreData>(&event.data);
  const auto* cleared = std::get_if<game::DestroyLineData>(&event.data);
  const auto* placed = std::get_if<game::BlocksPlaceData>(&event.data);
  const auto* removed = std::get_if<game::PieceTrayRemoveData>(&event.data);
  const auto* tray = std::any_cast<game::PieceTray*>(&event.origin);

  if (event.topic == Topic::ScoreUpdate && score) Start(UpdateScore(score->score));
  if (event.topic == Topic::DestroyLine && cleared) Start(RemoveLines(CopyLines(cleared->strings)));
  if (event.topic == Topic::BlocksPlace && placed) Start(AddBlocks(CopyBlocks(placed->blocks)));
  if (event.topic == Topic::PieceTrayNew && tray) Start(PieceTrayNew(CopyTray(**tray)));
  if (event.topic == Topic::PieceTrayRemove && removed) Start(PieceTrayRemove(removed->index));
}

Routine VexloReplay::NewSession() {
  ReplaySession& session = Session();
  // Delete also closes the file, without which Open would return at once and create nothing.
  session.file.Delete();
  session.file.Open();
  session.last_score = 0;
  session.score_queued = false;
  session.gif.reset();
  co_await NextFrame();
}

Routine VexloReplay::Destroy() {
  if (Session().file.IsOpen()) {
    // The score goes first: appending after Close would open the file again.
    co_await CheckScoreQueue();
    Session().file.Close();
  }
  co_await NextFrame();
}

Routine VexloReplay::UpdateScore(int score) {
  Init();
  Session().last_score = score;
  Session().score_queued = true;
  co_await NextFrame();
}

Routine VexloReplay::CheckScoreQueue() {
  // Read beforehand, because WriteQueuedScore clears the flag.
  const bool queued = Session().score_queued;
  WriteQueuedScore();
  if (queued) co_await NextFrame();
}

Routine VexloReplay::AddBlocks(BlockGroup blocks) {
  WriteQueuedScore();
  co_await NextFrame();
  if (!blocks.positions.empty()) AppendData(ReplayActionType::ADD_BLOCKS, blocks.ToJson());
  co_await NextFrame();
}

Routine VexloReplay::RemoveLines(std::vector<std::vector<Cell>> lines) {
  WriteQueuedScore();
  co_await NextFrame();
  for (const std::vector<Cell>& line : lines) WriteLine(line);
  co_await NextFrame();
}

Routine VexloReplay::PieceTrayNew(std::vector<std::optional<BlockGroup>> pieces) {
  JsonValue entries = JsonValue::array();
  // An empty slot is written as null, which tells the replay scene to clear that slot.
  for (const auto& piece : pieces) entries.push_back(piece ? piece->ToJson() : JsonValue());
  AppendData(ReplayActionType::PIECE_TRAY_NEW, std::move(entries));
  co_await NextFrame();
}

Routine VexloReplay::PieceTrayRemove(int index) {
  AppendData(ReplayActionType::PIECE_TRAY_REMOVE, index);
  co_await NextFrame();
}

}  // namespace duovex::screens
