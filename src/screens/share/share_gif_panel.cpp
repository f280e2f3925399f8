/*
 * Loops the cached frames in the preview through a delayed call that rearms itself: NextFrame
 * shows one frame and schedules the next, until OnCloseClick clears playing_ and cancels the
 * pending call.
 */
#include "screens/share/share_gif_panel.h"

#include "engine/core/console.h"
#include "framework/util/game_consts.h"

namespace duovex::screens {
namespace {

constexpr float kFrameSeconds = 0.2f;

}  // namespace

void ShareGifPanel::Show() {
  SetButtonsEnabled(!cache.empty());
  if (cache.empty()) {
    GenerateGIF();
  } else {
    PlayPreview();
  }
  PopupRoot::Show(*buttons, false, 0);
}

void ShareGifPanel::GenerateGIF() {
  ClearCache();
  generating_ = true;
  SetPreview({});
}

void ShareGifPanel::PlayPreview() {
  next_frame_ = 0;
  playing_ = true;
  NextFrame();
}

void ShareGifPanel::NextFrame() {
  if (!playing_) return;
  // Wraps before reading, so three frames give the indices 0, 1, 2, 0. With an empty cache the
  // loop keeps ticking and picks up frames that are added later.
  if (next_frame_ >= cache.size()) next_frame_ = 0;
  if (!cache.empty()) SetPreview(cache[next_frame_++]);
  // Leaves a single pending call when PlayPreview restarts a running loop; two would double the
  // pace.
  engine::tween::Cancel(gif_player_);
  gif_player_ = engine::tween::DelayedCall(Owner(), kFrameSeconds, [this] { NextFrame(); }).Id();
}

void ShareGifPanel::ClearCache() {
  generated = false;
  cache.clear();
  path.clear();
}

void ShareGifPanel::OnFacebookClick() {
  if (generated) engine::Console::Log("ShareGifPanel.OnFacebookClick");
}

void ShareGifPanel::OnTwitterClick() {
  if (generated) engine::Console::Log("ShareGifPanel.OnTwitterClick");
}

void ShareGifPanel::OnNativeShareClick() {
  if (generated) share_sheet->ShareFile(framework::GameConsts::ShareString(), path);
}

void ShareGifPanel::OnCloseClick() {
  playing_ = false;
  engine::tween::Cancel(gif_player_);
  if (generating_) ClearCache();
  SharePanel::OnCloseClick();
}

}  // namespace duovex::screens
