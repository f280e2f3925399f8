/*
 * Keeps the trash can's visibility, bars and colours in step with the trash service. Game starts
 * and changes in the service both lead to OnPieceTrashUpdated, which first picks the mode and then
 * sets the bars, since the second step reads the mode. A full can may offer one refill: Click
 * spends it and puts up a placeholder for the video, and a tap on that placeholder gives the space
 * back.
 */
#include "screens/panels/trash_ui.h"

#include "contracts/services/game_services.h"
#include "contracts/services/igame_config.h"
#include "contracts/services/ipiece_trash.h"
#include "contracts/services/itheme_service.h"
#include "engine/motion/tween.h"
#include "framework/events/ui_bridge.h"
#include "screens/manager/ui_manager.h"
#include "screens/widgets/theme_paint.h"

namespace duovex::screens {
namespace {

using contracts::GameServices;
using framework::UIBridge;
using framework::UIEvent;
namespace tween = engine::tween;

// A full can shows as full for a moment before it makes way for the play symbol or disappears.
constexpr float kFullSeconds = 1.2f;
// Later than kFullSeconds by 0.1 seconds, the time that TrashCanAnimator takes to shrink its bars,
// so they are gone when the play symbol appears.
constexpr float kAfterFullSeconds = 1.3f;
constexpr float kHoverSeconds = 0.2f;

contracts::IPieceTrash& Trash() { return GameServices::GetPieceTrashService(); }
// A setting of zero turns the can off, and Configure and UpdateTrashCanFiller then keep the
// container hidden.
bool IsTrashCanEnabled() { return GameServices::GetGameConfig().GetInt("TrashCan") != 0; }
bool IsInGame() { return UIManager::Instance().CurrentScreenState() == ScreenState::GAME; }

}  // namespace

void TrashUI::Awake() {
  SceneSingleton::Awake();
  connections_ += UIBridge::AddListener(UIEvent::TrashDrop, [this] { Click(); });
  connections_ += UIBridge::AddListener(UIEvent::LoadFromSave, [this] { OnGameStart(false); });
  connections_ += UIBridge::AddListener(UIEvent::GameCleanStart, [this] { OnGameStart(true); });
}

void TrashUI::Start() {
  trash_button->on_click.connect([this] { Click(); });
  video_place_holder->on_click.connect([this] { VideoClick(); });
  // The two numbers are ignored because OnPieceTrashUpdated asks the service for its state afresh.
  connections_ += Trash().AddListener([this](int, int) { OnPieceTrashUpdated(); });
  connections_ += GameServices::GetThemeService().AddListener([this] { SetColors(false); });
  OnPieceTrashUpdated();
  video_place_holder->Owner().SetActive(false);
}

void TrashUI::OnGameStart(bool clean) {
  // Must be set before the update below, where ConfigurePlayVideo may read it.
  is_clean_start_ = clean;
  // Only a clean start makes the refill available again; a loaded game keeps what the service has.
  // During a game the update below uses it up at once if the can has space.
  if (clean) Trash().SetVideoAvailable();
  OnPieceTrashUpdated();
}

void TrashUI::OnPieceTrashUpdated() {
  // Outside a game the mode stays as it was, and the next call hides the container.
  if (IsInGame()) SetState(TrashUIState::GameLoaded);
  UpdateTrashCanFiller(Trash().GetUsedSpace());
}

void TrashUI::SetState(TrashUIState state) {
  const bool has_space = Trash().HasFreeSpace();
  if (has_space) Trash().UseVideo();
  if (state == TrashUIState::GameOver) return Configure(TrashStatus::Hide);
  Configure(has_space ? TrashStatus::Normal : TrashStatus::PlayVideo);
}

void TrashUI::Configure(TrashStatus mode) {
  // Comes before anything else, so that a delayed step from an earlier mode cannot show or hide
  // something against the new one.
  configure_step_.Renew();
  if (!IsTrashCanEnabled()) return trash_container->SetActive(false);

  mode_ = mode;
  if (mode == TrashStatus::PlayVideo) {
    ConfigurePlayVideo();
  } else {
    trash_container->SetActive(mode == TrashStatus::Normal);
    play_image->Owner().SetActive(false);
  }
  SetColors(false);
}

void TrashUI::ConfigurePlayVideo() {
  const auto later = [this](engine::Object& object, bool active) {
    tween::DelayedCall(Owner(), kAfterFullSeconds,
                       configure_step_.Guard([&object, active] { object.SetActive(active); }));
  };
  if (Trash().IsVideoAvailable()) {
    trash_container->SetActive(true);
    later(play_image->Owner(), true);
  } else if (is_clean_start_) {
    // After a clean start the can that has no refill left stays up for 1.3 seconds, so that its
    // full bars are seen. In a loaded game it goes at once.
    later(*trash_container, false);
  } else {
    trash_container->SetActive(false);
  }
}

void TrashUI::UpdateTrashCanFiller(int used) {
  fill_step_.Renew();
  if (!IsTrashCanEnabled()) return trash_container->SetActive(false);

  const bool used_up = mode_ == TrashStatus::PlayVideo && !Trash().IsVideoAvailable();
  // A full can without a refill keeps the visibility that ConfigurePlayVideo gave it: it stays up
  // during the delay, but once hidden it is not brought back.
  trash_container->SetActive(IsInGame() && (!used_up || trash_container->ActiveSelf()));

  // A count outside 0 to 3 leaves the bars as they are.
  if (used < 0 || used > TrashCanAnimator::kFull) return;
  animator->SetCount(used);
  if (used < TrashCanAnimator::kFull) return;
  // Clears the bars after the full can has been seen for 1.2 seconds. If the count changes before
  // that, the renewal above voids this step and the new bars stay.
  tween::DelayedCall(Owner(), kFullSeconds, fill_step_.Guard([this] { animator->SetCount(-1); }));
}

void TrashUI::Click() {
  // A drop on the can lands here as well as a tap. Either does something only while the can is
  // full and its refill is unspent.
  if (mode_ != TrashStatus::PlayVideo || !Trash().IsVideoAvailable()) return;
  // Spent before the placeholder goes up, so a second tap stops at the check above.
  Trash().UseVideo();
  UIManager::PublishUIEnable(true);
  video_place_holder->Owner().SetActive(true);
}

void TrashUI::VideoClick() {
  Trash().GiveFullSpace();
  // Takes back the true that Click published when it put up the placeholder.
  UIManager::PublishUIEnable(false);
  video_place_holder->Owner().SetActive(false);
}

void TrashUI::OnPointerEnter() {
  UIBridge::PublishEvent(UIEvent::TrashEnter);
  SetHovered(true);
}

void TrashUI::OnPointerExit() {
  UIBridge::PublishEvent(UIEvent::TrashExit);
  SetHovered(false);
}

void TrashUI::SetHovered(bool over) {
  const engine::Ease ease = over ? engine::Ease::OutQuad : engine::Ease::InQuad;
  const float scale = over ? 2 : 1;
  // The pointer can leave before the can has finished growing, so the running tween is dropped
  // first; otherwise two would pull at the same scale. The icons below need the same for their
  // positions.
  tween::Cancel(background->Owner());
  tween::Scale(background->Owner(), {scale, scale}, kHoverSeconds).SetEase(ease);
  for (engine::Image* icon : {play_image, trash_icon}) {
    tween::Cancel(icon->Owner());
    tween::MoveAnchored(icon->Owner(), over ? kOverPosition : kRestPosition, kHoverSeconds)
        .SetEase(ease);
  }
  SetColors(over);
}

void TrashUI::SetColors(bool over) {
  using enum ThemeColor;
  background->color = CurrentColor(over ? TrashButtonOverBGColor : TrashButtonBGColor);
  play_image->color = CurrentColor(over ? TrashButtonOverPlayIconColor : TrashButtonPlayIconColor);
  for (engine::Image* image : trash_images) {
    image->color = CurrentColor(over ? TrashButtonOverTrashIconColor : TrashButtonTrashIconColor);
  }
}

}  // namespace duovex::screens
