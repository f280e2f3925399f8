/*
 * Builds a second, simplified board under a root of its own and renders it with its own camera,
 * one sprite per screenshot. Init must run before the moves and screenshots, as it fills the
 * shared Stage that they work on; Destroy removes the root and empties that Stage. The other
 * routines replay recorded moves by placing and removing squares, filling the tray and setting the
 * score labels. Unusable block groups and tray slots are skipped without a report.
 */
#include "screens/share/replay/vexlo_replay_scene.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "contracts/game/game_data.h"
#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "contracts/themes/theme_dictionary.h"
#include "engine/core/singleton.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/share/board_sprites.h"

namespace duovex::screens {
namespace {

using contracts::ThemeColor;
using engine::Handle;
using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::Vec2;
using Cell = BlockGroup::Cell;

constexpr float kNewBlockScale = 0.8f;
constexpr float kPieceScale = 0.6f;
constexpr std::array<Vec2, 3> kPieceTrayPositions{
    {{-0.15f, -10.4f}, {3.33f, -10.4f}, {6.8f, -10.4f}}};

struct Stage {
  int width = 0;
  int height = 0;
  Handle<Object> root;
  Handle<engine::Camera> camera;
  Handle<engine::Text> score_label;
  Handle<engine::Text> max_score_label;
  Handle<Object> grid;
  // Keyed by {x, y}. An entry can outlast its object, so handles are tested before use.
  std::map<Cell, Handle<Object>> blocks;
  std::vector<Handle<Object>> last_blocks;
  std::array<Handle<Object>, kPieceTrayPositions.size()> piece_tray;
};

Stage& TheStage() { return engine::Singleton<Stage>(); }

contracts::IThemeService& Themes() { return contracts::GameServices::GetThemeService(); }

void Remove(const Handle<Object>& object) {
  // Only the object goes; the handle stays where it is stored, and later code relies on it testing
  // false.
  if (object) object->Destroy();
}

void ShowNumber(const Handle<engine::Text>& label, int number) {
  if (label) label->text = std::to_string(number);
}

Object& AddObject(Object& parent, std::string name, Vec2 position, float scale = 1) {
  Object& object = parent.AddChild(std::move(name));
  object.SetLocalPosition(position);
  object.SetUniformScale(scale);
  return object;
}

// Colours the canvas's last element of that name, if it has one.
template <class Element>
Element* Dress(const Object& canvas, std::string_view name, ThemeColor slot) {
  Element* match = nullptr;
  for (Element* element : canvas.GetAllInChildren<Element>()) {
    if (element->Owner().Name() == name) match = element;
  }
  if (match) match->color = Themes().GetCurrentDictionary().Color(slot);
  return match;
}

void AddCamera(Stage& stage) {
  stage.camera = AddObject(*stage.root, "Replay Camera", {8.3f, -6.4f}).Add<engine::Camera>();
  stage.camera->orthographic_size = 7.5f;
  stage.camera->background = Themes().GetBackgroundColor();
}

void AddCanvas(Stage& stage) {
  const Handle<Object> canvas = engine::Templates::Instantiate(
      Themes().GetCurrentDictionary().gif_canvas_prefab, stage.root.Get());
  // Needs the stage's camera, so AddCamera must have run.
  canvas->Get<engine::Canvas>()->BindTo(
      *stage.camera, {static_cast<float>(stage.width), static_cast<float>(stage.height)});
  Dress<engine::Image>(*canvas, "CupIcon", ThemeColor::MainMenuScoreCupIcon);
  stage.score_label =
      Dress<engine::Text>(*canvas, "ScoreLabel", ThemeColor::InGameCurrentScoreTextColor);
  stage.max_score_label =
      Dress<engine::Text>(*canvas, "MaxScoreLabel", ThemeColor::InGameTopScoreTextColor);
  ShowNumber(stage.score_label, 0);
  ShowNumber(stage.max_score_label, 0);
}

void AddBoard(Stage& stage) {
  constexpr Vec2 kOrigin{0.35f, -1.2f};
  constexpr float kScale = 0.95f;
  AddEmptyCells(AddObject(*stage.root, "Replay_GridBackground", kOrigin, kScale));
  // It comes later in the hierarchy, so its blocks cover the cells.
  stage.grid = AddObject(*stage.root, "Replay_Grid", kOrigin, kScale);
}

Object& AddPiece(Object& root, std::size_t slot, const BlockGroup& blocks) {
  Object& piece = AddObject(root, fmt::format("Replay_PieceTray_{}", slot), {}, kPieceScale);
  Vec2 extent;
  for (const Cell& cell : blocks.positions) {
    AddSquare(piece, "Replay_PieceTray", cell[0], cell[1], Themes().GetBlockSprite(blocks.type));
    extent = {std::max<float>(extent.x, cell[0]), std::max<float>(extent.y, cell[1])};
  }
  // The piece is moved last, as its extent is known only once the cells are through. Smaller
  // pieces are shifted further: cells (0,0) to (2,0) give an extent of {2, 0} and a shift of {3,
  // -5} * 0.3 = {0.9, -1.5}, which puts slot 0 at {0.75, -11.9}. `slot` must be below 3.
  piece.SetLocalPosition(kPieceTrayPositions[slot] +
                         Vec2{5 - extent.x, extent.y - 5} * (kPieceScale / 2));
  return piece;
}

}  // namespace

Routine VexloReplayScene::Init(int width, int height) {
  // Clears what a cancelled recording left standing, and empties the Stage before it is filled.
  co_await Destroy();
  Stage& stage = TheStage();
  stage.width = width;
  stage.height = height;
  stage.root = AddObject(engine::Scene::Root(), "Replay Root", {-100, 0});
  AddCamera(stage);
  AddCanvas(stage);
  AddBoard(stage);
  co_await NextFrame();
}

Routine VexloReplayScene::Destroy() {
  Remove(TheStage().root);
  TheStage() = {};
  co_await NextFrame();
}

Routine VexloReplayScene::Score(int score) {
  ShowNumber(TheStage().score_label, score);
  co_await NextFrame();
}

Routine VexloReplayScene::MaxScore(int score) {
  ShowNumber(TheStage().max_score_label, score);
  co_await NextFrame();
}

Routine VexloReplayScene::AddBlocks(BlockGroup blocks) {
  Stage& stage = TheStage();
  stage.last_blocks.clear();
  // A group with no real block kind, such as the default one, draws nothing, yet last_blocks has
  // been emptied by then.
  if (!contracts::IsBlockType(blocks.type)) blocks.positions.clear();
  for (const Cell& cell : blocks.positions) {
    // The reference is the map's own entry, so the new square takes over the cell. Without Remove,
    // an old one would stay in the picture with no handle to it.
    Handle<Object>& block = stage.blocks[cell];
    Remove(block);
    block = AddSquare(*stage.grid, "Replay_Grid", cell[0], cell[1],
                      Themes().GetBlockSprite(blocks.type));
    block->SetUniformScale(kNewBlockScale);
    stage.last_blocks.push_back(block);
  }
  co_await NextFrame();
}

Routine VexloReplayScene::FixSizeLastBlocks() {
  if (TheStage().last_blocks.empty()) co_return;
  for (const Handle<Object>& block : TheStage().last_blocks) {
    if (block) block->SetUniformScale(kSquareScale);
  }
  co_await NextFrame();
}

Routine VexloReplayScene::RemoveLine(RemoveLineDirection direction, int position) {
  for (int i = 0; i < contracts::kGridSize && direction != RemoveLineDirection::NONE; ++i) {
    const bool row = direction == RemoveLineDirection::HORIZONTAL;
    // Row 3 removes {0,3}, {1,3} and so on; column 4 removes {4,0}, {4,1} and so on. A cell with
    // no entry gets an empty handle in the map, which Remove passes over.
    Remove(TheStage().blocks[row ? Cell{i, position} : Cell{position, i}]);
  }
  co_await NextFrame();
}

Routine VexloReplayScene::PieceTrayNew(support::JsonValue pieces_data) {
  Stage& stage = TheStage();
  const std::size_t count = pieces_data.is_array() ? pieces_data.size() : 0;
  // Entries past the third are ignored, and slots past the end of the list keep their piece.
  for (std::size_t slot = 0; slot < std::min(count, stage.piece_tray.size()); ++slot) {
    const auto blocks = BlockGroup::FromJson(pieces_data[slot]);
    // A valid group replaces the piece and null clears the slot; anything else leaves it as it is.
    if (blocks || pieces_data[slot].is_null()) Remove(stage.piece_tray[slot]);
    if (blocks) stage.piece_tray[slot] = AddPiece(*stage.root, slot, *blocks);
  }
  co_await NextFrame();
}

Routine VexloReplayScene::PieceTrayRemove(int index) {
  const auto& tray = TheStage().piece_tray;
  // An index outside the tray, such as the -1 that stands for bad data, is ignored.
  if (index >= 0 && index < std::ssize(tray)) Remove(tray[index]);
  co_await NextFrame();
}

Routine VexloReplayScene::GetScreenshot(std::function<void(engine::Sprite)> callback) {
  const Stage& stage = TheStage();
  // The callback runs before the wait, so a caller that awaits this routine finds the frame
  // already handed over.
  callback(engine::Sprite::FromBitmap(stage.camera->Render(stage.width, stage.height)));
  co_await NextFrame();
}

}  // namespace duovex::screens
