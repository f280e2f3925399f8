// How a board ends, and the rewarded continue that can put the end off once.

#include <string_view>

#include <fmt/format.h>

#include "contracts/ads/iad_manager.h"
#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ichallenge.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/igame_setting.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "engine/core/console.h"
#include "engine/motion/tween.h"
#include "game/board/board.h"
#include "game/board/game_analytics.h"
#include "game/board/game_ending.h"
#include "game/grid/grid_block.h"
#include "game/lifecycle/game.h"
#include "game/pieces/piece_tray.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
namespace tween = engine::tween;

constexpr std::string_view kGameOverTracked = "GameOverAdjustTracked";

// On the ten by ten grid this is 50. The flip swaps filled and empty cells, so a board that
// qualifies has at most 50 filled cells afterwards.
constexpr std::size_t kContinueMinBlocks = kGridSize * kGridSize / 2;
constexpr int kContinueMinScore = 300;
constexpr float kOfferDelaySeconds = 0.5f;

// The flip runs as a diagonal wave from the top left corner, and rests a second before play.
constexpr float FlipDelay(int x, int y) { return static_cast<float>(x + y) / 10; }
constexpr float kFlipSeconds = 0.3f;
// The last corner cell starts at (9 + 9) / 10 = 1.8 s, swaps its content at 2.1 s and is open
// again at 2.4 s. The total is 3.1 s. It must stay beyond the last swap, because FlipAnimationEnd
// works on the new content.
constexpr float kInversionSeconds = FlipDelay(kGridSize - 1, kGridSize - 1) + kFlipSeconds + 1;

bool IsContinueSwitchedOn() {
  const std::string key = GameServices::GetGameConfig().GetString("RewardedContinue_key");
  return key == "rewardedCheckmark" || key == "rewardedPlaybutton";
}

std::string_view YesNo(bool value) { return value ? "YES" : "NO"; }

}  // namespace

bool Board::IsContinueAllowed() const {
  return grid_->GetCurrentBlocks().size() >= kContinueMinBlocks && Score() >= kContinueMinScore &&
         GameServices::GetAdManager().CanShowRewardedVideo() && !used_rv_continue_ &&
         IsContinueSwitchedOn();
}

// Either offers the continue or ends the game as a plain loss. The clock is paused before the
// choice, so the path where the move is undone has to start it again.
void Board::TryContinueRv() {
  duration_.PauseGameDuration();
  if (!has_continue_panel_ || !IsContinueAllowed()) {
    GameOver(/*back=*/false, /*game_over=*/true, /*did_restart=*/false);
    return;
  }
  GameServices::GetAdManager().ShowInterstitial();
  // The move count is captured by value at the moment of the loss. If that was move 40 and an undo
  // has brought the count to 39, then 39 < 40 and no panel appears.
  tween::DelayedCall(Owner(), kOfferDelaySeconds, [this, moves = move_count_] {
    // The losing move was undone meanwhile, so the game goes on.
    if (move_count_ < moves) {
      duration_.ContinueGameDuration();
      return;
    }
    game_.Screens().ShowContinuePanel();
    SendGameEvent("rewarded_funnel", duration_.GetTotalGameDuration(), {{"step", "visible"}});
  });
}

void Board::ContinueAfterRv() {
  // From here on IsContinueAllowed refuses a second offer, and the final loss is tracked as
  // "rewarded_endgame" instead of "endgame".
  used_rv_continue_ = true;
  flip_playing_ = true;
  game_.ToggleInteractivity(false);
  for (GridBlock* cell : grid_->GetGridBlocks()) {
    cell->FlipAnimation(FlipDelay(cell->GetX(), cell->GetY()), kFlipSeconds);
  }
  tween::DelayedCall(Owner(), kInversionSeconds, [this] { FlipAnimationEnd(); });
}

// The new batch comes before the update, which would otherwise end the game on the old pieces.
void Board::FlipAnimationEnd() {
  flip_playing_ = false;
  // A row or column that was empty before the flip is full after it. Clearing such lines first
  // means that the new batch is dealt for the grid as the player will see it.
  grid_->HitComplete();
  bus_.Publish({Topic::GameContinue, this});
  tray_->Reset();
  tray_->NewPlayableBatch(*grid_);
  UpdateBoard();
  game_.ToggleInteractivity(true);
}

void Board::GameOver(bool back, bool game_over, bool did_restart) {
  const GameEnding ending{back, game_over, did_restart};
  // Going home from the pause panel is the one ending here that is not final: the duration is only
  // read, and the counters and the save are kept.
  const bool is_final = game_over || did_restart;
  bus_.Publish({Topic::GameOver, this});
  const std::int64_t duration_ms =
      is_final ? duration_.CompleteGameDuration() : duration_.GetTotalGameDuration();
  grid_->ClearDistances();
  engine::Console::Log(fmt::format("[GameOver]: BACK: {} GAMEOVER: {} RESTART: {}", YesNo(back),
                                   YesNo(game_over), YesNo(did_restart)));
  game_.SendNecessaryAnalyticsEvents();
  TrackEnding(ending, duration_ms);
  if (is_final) ResetCounters();
  // This must come before ProcessHighScoreTrackEvent, which sends the record only if the flag
  // raised here is already set.
  UpdateScoreDB();
  ProcessHighScoreTrackEvent();
  game_.SaveScreenshotData(GetGameData());
  Announce(ending, Score(), game_.Screens().InterstitialDelay());
  in_progress_ = false;
  if (game_over) {
    GameServices::GetGameSettings().ClearSave();
    GameServices::GetStarService().ResetStarCountPerGame();
  }
}

// A lost game can pass here twice, first for the loss and then for the button on the game-over
// panel. The second pass sends no further "endgame": back returns early, and did_restart skips it.
void Board::TrackEnding(const GameEnding& ending, std::int64_t duration_ms) const {
  if (!ending.game_over) {
    if (ending.back) {
      SendGameEvent("backtoMenu", duration_ms);
      // Reset after the event, because the common payload reports this count as star_earn.
      GameServices::GetStarService().ResetStarCountPerGame();
    }
    if (ending.did_restart) SendGameEvent("restart", duration_ms);
    return;
  }
  if (ending.back) return;
  if (!ending.did_restart) {
    SendGameEvent(used_rv_continue_ ? "rewarded_endgame" : "endgame", duration_ms);
  }
  contracts::IPersistencyService& db = GameServices::GetDB();
  if (!db.GetBool(kGameOverTracked)) {
    db.SetBool(kGameOverTracked, true, /*flush=*/true);
    SendGameEvent("gameover", duration_ms);
  }
}

void Board::UpdateScoreDB() const {
  contracts::IHighScore& high_score = GameServices::GetHighScore();
  // Only a strictly higher score counts: with a record of 500, another 500 changes nothing and 501
  // is stored. Challenge scores never reach the record.
  if (GameServices::GetChallenge().IsInChallenge() || Score() <= high_score.GetHighScore()) return;
  high_score.NewScore(Score());
  SetHighScoreEventFlag();
}

}  // namespace duovex::game
