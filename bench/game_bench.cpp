// What a player feels: the work behind one move, and one frame of a drag.

#include <cmath>
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/device.h"
#include "engine/scene/object.h"
#include "game/blocks/block.h"
#include "game/grid/grid_block.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/rotate_power_up.h"
#include "game/undo/undo_command_manager.h"
#include "tests/support/app/game_harness.h"

namespace duovex::test {
namespace {

// As full as a board gets: one gap in each row and column.
void FillBoard(GameHarness& app) {
  Rows rows(game::kGridSize, "##########");
  for (int i = 0; i < game::kGridSize; ++i) rows[i][i] = '.';
  for (game::GridBlock* cell : app.Board().Grid().GetGridBlocks()) cell->DestroyBlock();
  app.Board().Grid().SetInitialBlocks(CellsOf(rows), /*can_animate=*/false);
  app.Board().Tray().Reset();
  app.Board().Tray().NewBatch({kBigSquare, kDot, kDot});
  app.Wait(0.6);
}

// A drop that clears a row and a column, with its undo snapshot, save and game-over test. The
// write to the disk comes at the frame's end and is left out.
void Move(benchmark::State& state) {
  GameHarness app;
  app.OpenFreshGame();
  for (auto _ : state) {
    state.PauseTiming();
    FillBoard(app);
    game::Board& board = app.Board();
    game::Piece& dot = *app.PieceIn(1);
    dot.Owner().SetPosition(board.Grid().CellAt(4, 4)->Owner().Position());
    state.ResumeTiming();

    if (!board.IsPlacementAvailable(dot)) state.SkipWithError("The piece does not fit.");
    game::UndoCommandManager::Instance().ExecuteCommand(
        std::make_shared<game::PlacePieceCommand>(dot, board));
  }
}
BENCHMARK(Move)->Unit(benchmark::kMillisecond)->Iterations(200);

// Drawn by the software renderer at 540 by 960.
void DragFrame(benchmark::State& state) {
  GameHarness app({.draw_frames = true});
  app.OpenFreshGame();
  FillBoard(app);
  app.Press(app.PointOf(0));
  app.Wait(0.5);
  const std::int64_t drawn_before = app.Engine().FramesDrawn();
  float angle = 0;
  for (auto _ : state) {
    angle += 0.1f;
    app.MoveTo(engine::Screen::kCenter + engine::Vec2{std::cos(angle), std::sin(angle)} * 250);
  }
  if (!app.PieceIn(0)->IsHeld() || app.Engine().FramesDrawn() - drawn_before < state.iterations()) {
    state.SkipWithError("Not every frame drew a dragged piece.");
  }
}
BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond);

// A frame of a power-up's wait on a board at rest, drawn at 540 by 960. Most such frames draw
// nothing, as the pie changes only when its rim moves by a pixel.
void WaitFrame(benchmark::State& state) {
  GameHarness app({.draw_frames = true});
  app.OpenFreshGame();
  FillBoard(app);
  auto& rotate = *game::PowerUpManager::Instance().GetPowerUp<game::RotatePowerUp>();
  for (auto _ : state) {
    state.PauseTiming();
    if (rotate.CurrentState() != game::UIState::WaitForW2E) {
      rotate.ChangeUIState(game::UIState::WaitForW2E);
    }
    state.ResumeTiming();
    app.Step();
  }
}
BENCHMARK(WaitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace duovex::test
