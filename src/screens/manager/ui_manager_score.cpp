// The screen manager's score, high score and star labels.
#include <algorithm>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/iaudio.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "contracts/social/achievements.h"
#include "contracts/social/igame_service.h"
#include "engine/graphics/camera.h"
#include "framework/events/ui_bridge.h"
#include "screens/manager/app_data_key.h"
#include "screens/manager/ui_manager.h"
#include "screens/panels/game_over_panel.h"
#include "screens/panels/main_menu_panel.h"
#include "screens/panels/star_animation.h"
#include "screens/panels/top_panel.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using framework::EventPayload;
using framework::UIBridge;
using framework::UIEvent;

std::int64_t HighScore() { return GameServices::GetHighScore().GetHighScore(); }
int StarCount() { return GameServices::GetStarService().GetStarCount(); }

}  // namespace

void UIManager::ListenToScores() {
  connections_ +=
      UIBridge::AddListener(framework::GameEvent::ScoreUpdate,
                            [this](const EventPayload& payload) { OnScoreUpdate(payload); });
  connections_ += UIBridge::AddListener(UIEvent::GameCleanStart,
                                        [this] { surpassed_previous_high_score_ = false; });
  connections_ += UIBridge::AddListener(UIEvent::LoadFromSave, [this] {
    // A saved score already above the record must not sound again. With a record of 1000, a
    // resumed 1200 sets the flag and stays silent, while 800 leaves the sound ready.
    surpassed_previous_high_score_ = target_score_ > HighScore();
  });

  connections_ += GameServices::GetHighScore().AddListener(
      [this](std::int64_t high_score) { OnTopScoreChange(high_score); });
  // Fills the label with the stored record at once, without waiting for a change.
  OnTopScoreChange(HighScore());

  // OnTopStarChange uses `lbl_star` without a null check, so it may be connected and called only
  // past this return.
  if (!IsStarSystemEnabled() || !lbl_star) return;
  connections_ +=
      GameServices::GetStarService().AddListener([this](int stars) { OnTopStarChange(stars); });
  OnTopStarChange(StarCount());
  const int reward = GameServices::GetGameConfig().GetInt("StarRewardPerAdVideo");
  MainMenuPanel::Instance().rewarded_video.text->text = "+" + std::to_string(reward);
  GameOverPanel::Instance().rewarded_video.text->text = "+" + std::to_string(reward);
}

void UIManager::RefreshMenu() {
  TopPanel& top = TopPanel::Instance();
  top.SetScore(HighScore());
  // Falls back to 0 when no challenge score is stored.
  top.SetChallengeScore(GameServices::GetDB().GetInt(AppDataKey::USER_CHALLENGE_SCORE_KEY, 0));
  if (!IsStarSystemEnabled()) return;
  top.SetStar(StarCount());
  GameOverPanel::Instance().SetStar(StarCount());
}

void UIManager::UpdateStar() {
  // The counter may be missing from the canvas, but the game-over panel gets the count regardless.
  if (lbl_star) lbl_star->text = std::to_string(StarCount());
  GameOverPanel::Instance().SetStar(StarCount());
}

void UIManager::OnTopScoreChange(std::int64_t high_score) {
  lbl_max_score->text = std::to_string(high_score);
  RefreshMenu();
}

void UIManager::OnTopStarChange(int stars) {
  lbl_star->text = std::to_string(stars);
  RefreshMenu();
}

void UIManager::OnScoreUpdate(const EventPayload& payload) {
  target_score_ = payload.Get<int>("score");
  // A score of 0 restarts the count and skips the star award.
  if (target_score_ == 0) {
    current_score_ = 0;
  } else if (IsStarSystemEnabled()) {
    // Has to run before updateScore, which raises `current_score_` to the new score. Going from
    // 340 to 360, the star service receives 340 and 360; afterwards it would receive 360 twice and
    // see no gain.
    AwardStars();
  }
  updateScore(target_score_);
}

void UIManager::AwardStars() {
  // The first score of a resumed game has earned its stars already.
  if (current_score_ == 0) current_score_ = target_score_;
  if (!GameServices::GetStarService().AddStarWithScore(current_score_, target_score_)) return;

  // A late A/B outcome can switch stars on under the canvas that has no counter for them.
  if (!lbl_star) return;
  StarAnimation::Create(star_animation_prefab)
      .StartAnimation(0, {.start_position = engine::Camera::Main().WorldToScreen({}),
                          .target_sprite = lbl_star_icon->Owner(),
                          .target_text = lbl_star->Owner(),
                          .move_time = 0.75f,
                          .use_particle = true});
}

void UIManager::updateScore(int score) {
  // Comes before `current_score_` is set, because the search for the next threshold starts from
  // the old score. Suppose a threshold of 1000, a record of 950 and a step from 900 to 1050: the
  // search from 950 finds 1000, and 1050 is posted. Starting from 1050 it would skip 1000 and post
  // nothing.
  PostAchievementProgress();
  lbl_score->text = std::to_string(score);
  current_score_ = score;
  scoreSoundCheck();
}

void UIManager::PostAchievementProgress() const {
  const auto& thresholds = contracts::kAchievementThresholds;
  // Finds the first threshold strictly above both the record and the previous score, which
  // requires the thresholds to be in ascending order. One that was already met exactly is not
  // found again, and past the last one there is nothing to post. The explicit type is needed
  // because the record is 64 bits wide and the score is an int.
  const auto next =
      std::ranges::upper_bound(thresholds, std::max<std::int64_t>(HighScore(), current_score_));
  if (next != thresholds.end() && target_score_ >= *next) {
    GameServices::GetGameService().PostProgress(target_score_);
  }
}

void UIManager::scoreSoundCheck() {
  if (current_screen_state_ == ScreenState::MAINMENU || surpassed_previous_high_score_) return;
  // The first record ever makes no sound, and neither does equalling one: with a record of 1000,
  // the sound comes at 1001.
  if (HighScore() == 0 || target_score_ <= HighScore()) return;
  GameServices::GetAudio().PlayEffect(contracts::Effect::kNewRecord);
  // Keeps later scores of the same game, which are also above the old record, from repeating the
  // sound.
  surpassed_previous_high_score_ = true;
}

}  // namespace duovex::screens
