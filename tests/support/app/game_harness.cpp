/*
 * Opens the app with fake services and plays it through screen points, as a player's fingers
 * would. A replacement holds for one start only, so each way of opening installs new fakes first
 * and points ads, analytics and game_service at them. Pointers a test copied before reopening
 * belong to the earlier run.
 */
#include "tests/support/app/game_harness.h"

#include <stdexcept>

#include "contracts/game/game_data_json.h"
#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "game/blocks/block.h"
#include "game/grid/grid_block.h"
#include "game/lifecycle/game.h"
#include "tests/support/fakes/fake_advertising_service.h"

namespace duovex::test {
namespace {

using engine::Vec2;

constexpr char kSaveKey[] = "savegame_Savegame";
constexpr double kSlideSeconds = 0.5;

class RecordingAudio : public framework::AbstractService, public contracts::IAudio {
 public:
  explicit RecordingAudio(std::vector<std::string>& played)
      : AbstractService("Tests.RecordingAudio"), played_(played) {}

  void PlayEffect(std::string_view effect, float, float, bool) override {
    // Copied into a string, as the view's characters need not outlast the call.
    played_.emplace_back(effect);
  }
  bool IsMuted() const override { return false; }
  void ToggleAudio() override {}

 private:
  std::vector<std::string>& played_;
};

}  // namespace

void GameHarness::InstallFakes() {
  Replace<contracts::IAdvertisingService, FakeAdvertisingService>();
  // The list belongs to the harness and is not cleared here, so effects from before a reopening
  // stay in it.
  Replace<contracts::IAudio, RecordingAudio>(sounds);
  ads = &Replace<contracts::IAdManager, FakeAdManager>();
  analytics = &Replace<contracts::IAnalyticsService, FakeAnalyticsService>();
  game_service = &Replace<contracts::IGameService, FakeGameService>();
}

void GameHarness::BeginOpening() {
  InstallFakes();
  GiveConsent();
  App().Start();
}

void GameHarness::Open() {
  InstallFakes();
  Start();
  Wait(kSlideSeconds);
}

void GameHarness::OpenSaved(const game::GameData& data) {
  StoreSave(support::JsonValue(data).dump());
  Open();
}

void GameHarness::OpenFreshGame() {
  Open();
  Click("PlayButton");
}

void GameHarness::KillAndOpen() {
  Kill();
  Launch();
  Open();
}

void GameHarness::StoreSave(const std::string& text) {
  Store([&](auto& store) {
    store.SetBool("is_old_data_migrated", true);
    store.SetBool("useSavedGame", true);
    store.SetString(kSaveKey, text);
  });
}

std::optional<game::GameData> GameHarness::StoredSave() {
  if (!Db().HasKey(kSaveKey)) return std::nullopt;
  // A missing key gives nullopt, but a text that cannot be parsed throws.
  return support::JsonValue::parse(Db().GetString(kSaveKey)).get<game::GameData>();
}

contracts::IPersistencyService& GameHarness::Db() { return contracts::GameServices::GetDB(); }

game::Board& GameHarness::Board() {
  if (game::Board* board = game::Game::CurrentBoard()) return *board;
  throw std::runtime_error("No game is on screen.");
}

Vec2 GameHarness::PointOf(int slot) {
  if (!PieceIn(slot)) throw std::runtime_error("The slot is empty.");
  return engine::Camera::Main().WorldToScreen(PieceIn(slot)->Owner().Position());
}

Vec2 GameHarness::HoldPoint(int slot, int x, int y) {
  // The slot must hold a piece; PointOf is the one that checks.
  const game::Piece& piece = *PieceIn(slot);
  // Where the piece's own position must be for its first block to cover the cell. With the cell at
  // (2, 3) and the block at (-0.5, 0) within the piece, that is (2.5, 3).
  const Vec2 centre = Board().Grid().CellAt(x, y)->Owner().Position() -
                      piece.GetBlocks().front()->Owner().LocalPosition();
  // A held piece floats above the finger, so the finger goes this far below the centre. For a
  // piece two high that is the drag shift plus 0.5.
  const float lift = game::Board::GetDragShift() + piece.GetHeight() / 2 - 0.5f;
  return engine::Camera::Main().WorldToScreen(centre - Vec2{0, lift});
}

bool GameHarness::CanPickUp(int slot) {
  // Taken before the press, so the release lands on the same point even if the piece has moved by
  // then.
  const Vec2 point = PointOf(slot);
  Press(point);
  const bool held = PieceIn(slot)->IsHeld();
  Release(point);
  Wait(0.25);
  return held;
}

void GameHarness::Click(std::string_view path) {
  Tap(path);
  Wait(kSlideSeconds);
}

}  // namespace duovex::test
