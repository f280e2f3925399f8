/*
 * Runs the promotion's button and panel, and fills the icon and the large picture from the network
 * or from stored copies. Start chooses the source: a new promotion goes through loadImage and
 * Download, an opened one through LoadCopies. Both ways end in Slot::Fill, which marks a slot
 * ready, and in UpdateButton, which shows the button once both slots are. Downloads are chained,
 * the icon first and the picture after it, and each one also saves a copy for later starts.
 */
#include "screens/remote/promo_manager.h"

#include <algorithm>
#include <optional>
#include <stop_token>
#include <utility>

#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "screens/remote/promo_store.h"
#include "support/text.h"

namespace duovex::screens {
namespace {

namespace tween = engine::tween;
using engine::Bitmap;

void Warn(const std::string& message) { engine::Console::LogWarning("[PromoManager] " + message); }

}  // namespace

void PromoManager::Start() {
  icon_.image = &main_menu_promo_button->Background();
  picture_.image = big_picture;
  container->SetActive(false);
  ButtonParent().SetActive(false);
  main_menu_promo_button->on_click.connect([this] { Show(); });
  // Pressing close again after the panel has been dismissed must not hide it a second time.
  close_button->on_click.connect([this] {
    if (is_shown_) onCancelClick();
  });
  url_button->on_click.connect([this] { onURLClick(); });
  image_container->SetLocalPosition({0, -2.f * engine::Screen::kHeight});
  // A copy is shown only beside the other, so one kept alone is of no use to any promotion.
  if (icon_.copy.Exists() != picture_.copy.Exists()) {
    icon_.copy.Drop();
    picture_.copy.Drop();
  }
  if (PromoStore::IsNew()) {
    loadImage();
  } else {
    LoadCopies();
  }
}

void PromoManager::loadImage() {
  // Once pictures have been requested or copies found, only a newer promotion is worth another
  // load.
  if (loaded_ && !PromoStore::IsNew()) return;
  // They would be an older promotion's.
  engine::Offstage::Cancel(std::exchange(copies_, 0));
  Download(icon_, PromoStore::IconURL.Get());
  // Without its icon a promotion is never shown, so its picture waits for the icon.
  if (icon_.ready) Download(picture_, PromoStore::PictureURL.Get());
}

void PromoManager::ShowMainMenuPromoButton(bool show) {
  engine::Object& button = main_menu_promo_button->Owner();
  // A slide that is still running would compete with the new one for the button's height.
  tween::Cancel(button);
  if (show && PromoStore::IsNew()) {
    // The slide runs even while pictures are missing; UpdateButton can then switch the parent on
    // with the button already in place.
    ButtonParent().SetActive(icon_.ready && picture_.ready);
    tween::MoveLocalY(button, 0, 0.6f).SetEase(engine::Ease::InOutBounce);
  } else {
    // The parent is switched off only at the end, as the button would otherwise vanish before it
    // had slid out.
    tween::MoveLocalY(button, -500, 0.5f).SetEase(engine::Ease::InBack).OnComplete([this] {
      ButtonParent().SetActive(false);
    });
  }
}

void PromoManager::Show() {
  // This is what ends IsNew: with Version 4 and CurrentVersion 3 the promotion is new, and once
  // both are 4 it is not. The next start then turns to the copies.
  PromoStore::CurrentVersion.Set(PromoStore::Version.Get());
  PopupRoot::Show(*image_container, false, 0);
  is_shown_ = true;
}

void PromoManager::onCancelClick() {
  Hide(*image_container, false, 0, -1);
  is_shown_ = false;
}

void PromoManager::onURLClick() {
  const std::string url = PromoStore::AndroidURL.Get();
  if (support::IsHttpUrl(url) || url.starts_with("market://")) {
    engine::Runtime::OpenUrl(url);
  } else {
    Warn("Not a web or store address: " + url);
  }
}

// Each address once a start: the refreshed configuration often names what the stored one did.
void PromoManager::Download(Slot& slot, const std::string& url) {
  // An empty address is let through, so that it clears the slot below instead of leaving an older
  // picture ready.
  if (!url.empty() && url == slot.url) return;
  // An older promotion's pictures must not lead to this one's address.
  slot.ready = false;
  slot.url = url;
  ButtonParent().SetActive(false);
  // A late answer for the previous address would fill the slot with the wrong picture, and a late
  // encoding would store it as the copy.
  engine::Http::Abort(slot.request);
  engine::Offstage::Cancel(slot.copying);
  if (url.empty()) return;
  if (!support::IsHttpUrl(url)) return Warn("Not a web address: " + url);
  loaded_ = true;
  const engine::PictureLimits limits{.largest_side = slot.largest_side,
                                     .fit_width = static_cast<int>(slot.room.x),
                                     .fit_height = static_cast<int>(slot.room.y)};
  slot.request = engine::Http::DownloadPicture(
      url, limits,
      Guard([this, &slot, url](std::optional<Bitmap> picture, const std::string& error) {
        if (!picture) return Warn("Could not download " + url + ": " + error);
        // Save receives its own copy of the bitmap here, so it has to come before Fill, which
        // takes the original away.
        slot.copying = slot.copy.Save(*picture);
        slot.Fill(std::move(*picture));
        if (&slot == &icon_) Download(picture_, PromoStore::PictureURL.Get());
        UpdateButton();
      }));
}

void PromoManager::LoadCopies() {
  if (!icon_.copy.Exists() || !picture_.copy.Exists()) return;
  loaded_ = true;
  using Copies = std::optional<std::pair<Bitmap, Bitmap>>;
  // The texts and limits are captured by value, so the work done offstage reads neither the slots
  // nor the preferences.
  const auto read = [icon = icon_.copy.Stored(), icon_limits = icon_.CopyLimits(),
                     picture = picture_.copy.Stored(),
                     picture_limits = picture_.CopyLimits()](const std::stop_token&) -> Copies {
    auto icon_copy = PictureCopy::Read(icon, icon_limits);
    auto picture_copy = PictureCopy::Read(picture, picture_limits);
    if (!icon_copy || !picture_copy) return std::nullopt;
    return std::pair(std::move(*icon_copy), std::move(*picture_copy));
  };
  const auto fill = [this](Copies copies) {
    copies_ = 0;
    if (!copies) return Warn("The stored pictures are damaged");
    // The stored size is passed because a copy may have been shrunk to fit its text limit and
    // would otherwise appear too small.
    icon_.Fill(std::move(copies->first), icon_.copy.ShownSize());
    picture_.Fill(std::move(copies->second), picture_.copy.ShownSize());
    UpdateButton();
  };
  copies_ = engine::Offstage::Run<Copies>(read, Guard(fill));
}

// Apart from version 0, this only ever switches the button on; hiding it when a picture is
// replaced is left to Download.
void PromoManager::UpdateButton() {
  if (PromoStore::Version.Get() == 0) {
    ButtonParent().SetActive(false);
  } else if (icon_.ready && picture_.ready && !PromoStore::AndroidURL.Get().empty() &&
             !PromoStore::PictureURL.Get().empty()) {
    ButtonParent().SetActive(true);
  }
}

engine::Object& PromoManager::ButtonParent() const {
  return *main_menu_promo_button->Owner().Parent();
}

engine::PictureLimits PromoManager::Slot::CopyLimits() const {
  return {.largest_side = static_cast<int>(std::max(room.x, room.y)), .takes_jpeg = false};
}

void PromoManager::Slot::Fill(Bitmap picture, std::optional<engine::Vec2> shown) {
  image->sprite = engine::Sprite::FromBitmap(std::move(picture));
  // A stored size with a zero side is passed over, as the scaling below divides by both sides.
  const engine::Vec2 size =
      shown && shown->x > 0 && shown->y > 0 ? *shown : image->sprite.NaturalSize();
  // Shrinks to fit but never enlarges: 320 by 160 in a room of 160 by 160 gives min(1, 0.5, 1) =
  // 0.5, so 160 by 80, while 100 by 80 stays as it is.
  image->Owner().SetSize(size * std::min({1.f, room.x / size.x, room.y / size.y}));
  ready = true;
}

}  // namespace duovex::screens
