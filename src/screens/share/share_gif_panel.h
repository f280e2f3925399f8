#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/motion/tween.h"
#include "engine/ui/text.h"
#include "screens/manager/scene_singleton.h"
#include "screens/share/share_panel.h"

namespace duovex::screens {

// Previews a GIF of the game in a loop and hands its file to the share sheet. No recorder is
// connected to it: whoever makes a GIF fills in `cache`, `path` and `generated`.
class ShareGifPanel : public SceneSingleton<ShareGifPanel, SharePanel> {
 public:
  void Show();
  // Only resets the panel to wait for frames.
  void GenerateGIF();
  void PlayPreview();
  void NextFrame();
  void ClearCache();

  // Stays true once a GIF has been asked for; closing then forgets the frames.
  bool Generating() const { return generating_; }

  void OnFacebookClick() override;
  void OnTwitterClick() override;
  void OnNativeShareClick() override;
  void OnCloseClick() override;

  engine::Text* percentage_text = nullptr;
  std::vector<engine::Sprite> cache;
  std::filesystem::path path;
  bool generated = false;

 private:
  bool generating_ = false;
  bool playing_ = false;
  std::size_t next_frame_ = 0;
  engine::TweenId gif_player_ = 0;
};

}  // namespace duovex::screens
