#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/offstage.h"
#include "engine/graphics/bitmap.h"
#include "engine/io/http.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/manager/popup_root.h"
#include "screens/manager/scene_singleton.h"
#include "screens/remote/picture_copy.h"
#include "screens/remote/start_order.h"

namespace duovex::screens {

// The promotion of another app: an icon on the main menu that opens a large picture with a link.
// The pictures are downloaded while the promotion is new, and come from their copies after that.
// Its stored values are in PromoStore.
class PromoManager : public SceneSingleton<PromoManager, PopupRoot> {
 public:
  void loadImage();

  // The button only comes in for a promotion that is new.
  void ShowMainMenuPromoButton(bool show);

  // Opens the large picture, after which the promotion is no longer new.
  void Show();
  void onCancelClick();
  void onURLClick();

  bool IsShown() const { return is_shown_; }

  engine::Object* image_container = nullptr;
  // Its parent is what is shown and hidden.
  engine::Button* main_menu_promo_button = nullptr;
  engine::Image* big_picture = nullptr;
  engine::Button* close_button = nullptr;
  engine::Button* url_button = nullptr;

 protected:
  void Start() override;
  int StartOrder() const override { return kPromoStartOrder; }

 private:
  // One of the two pictures.
  struct Slot {
    PictureCopy copy;
    // A larger picture is scaled down to this.
    engine::Vec2 room;
    // The longest side taken from a server; a larger picture is refused unread.
    int largest_side = 0;
    engine::Image* image = nullptr;
    bool ready = false;
    // What this start has downloaded or is downloading.
    std::string url;
    engine::HttpRequestId request = 0;
    engine::Offstage::Id copying = 0;

    // At the picture's own size unless told another, within the room.
    void Fill(engine::Bitmap picture, std::optional<engine::Vec2> size = {});
    // A copy is kept no larger than it is shown.
    engine::PictureLimits CopyLimits() const;
  };

  void Download(Slot& slot, const std::string& url);
  void LoadCopies();
  void UpdateButton();
  engine::Object& ButtonParent() const;

  // An icon is scaled down from a few times its room at most; the large picture may be a photo.
  Slot icon_{{"promoIcon"}, {160, 160}, 512};
  Slot picture_{{"promoPicture"}, {920, 1200}, 2048};
  engine::Offstage::Id copies_ = 0;
  bool loaded_ = false;
  bool is_shown_ = false;
};

}  // namespace duovex::screens
