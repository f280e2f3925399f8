#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"
#include "screens/manager/scene_singleton.h"
#include "screens/share/share_panel.h"
#include "support/lifetime.h"

namespace duovex::screens {

// Makes the picture of the last finished board, previews it and hands it to the share sheet.
class SharePicturePanel : public SceneSingleton<SharePicturePanel, SharePanel> {
 public:
  void Show();

  // Leaves the picture in Cache, or does nothing when no game has ended yet.
  void GenerateScreenshot(int width, int height, std::optional<engine::Color> camera_background,
                          bool only_generate);
  void ShowScreenshot() { SetPreview(cache_); }

  // Empty until a picture is made.
  const engine::Sprite& Cache() const { return cache_; }
  void SetCache(engine::Sprite picture) { cache_ = std::move(picture); }
  void ClearCache() { cache_ = {}; }

  // Opens the share sheet with a picture and the game's invitation, in a later frame: the PNG is
  // encoded on the offstage thread, as that takes most of a frame.
  void Share(const engine::Sprite& picture);

  void OnFacebookClick() override;
  void OnTwitterClick() override;
  void OnNativeShareClick() override;

 private:
  engine::Sprite cache_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::screens
