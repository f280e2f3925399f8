#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/manager/popup_root.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::game {
class Board;
}

namespace duovex::screens {

// The offer to go on with a lost game after a rewarded video. The board decides when to make it.
// It closes by itself when that board is destroyed.
class ContinueGamePanel : public SceneSingleton<ContinueGamePanel, PopupRoot> {
 public:
  void SetBoardParameters(game::Board& board);

  void Show();
  void Hide();
  // True until the offer is answered.
  bool IsShown() const { return is_shown_; }

  void EnableButtons();
  void DisableButtons();
  // Picks the wording and the icon that the game configuration asks for.
  void ToggleAbTest();

  engine::Object* buttons_container = nullptr;
  engine::Button* confirm_button = nullptr;
  engine::Button* back_button = nullptr;
  engine::Image* confirm_icon_checkmark = nullptr;
  engine::Image* confirm_icon_video = nullptr;
  engine::Text* text_short = nullptr;
  engine::Text* text_long = nullptr;
  engine::Object* continue_game_bottom_panel = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool IsOpen() const { return is_shown_ && board_; }
  void onConfirmClick();
  void onBackClick();
  void RewardedReceived();
  void SendFunnelStep(const std::string& step);

  bool is_shown_ = false;
  engine::Handle<game::Board> board_;
};

}  // namespace duovex::screens
