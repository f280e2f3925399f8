#include "screens/remote/promo_manager.h"

#include <algorithm>
#include <optional>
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

// Larger pictures would bloat the preferences, which hold their copies.
constexpr int kMaxPictureSide = 2048;

void Warn(const std::string& message) { engine::Console::LogWarning("[PromoManager] " + message); }

}  // namespace

void PromoManager::Start() {
  icon_.image = &main_menu_promo_button->Background();
  picture_.image = big_picture;
  container->SetActive(false);
  ButtonParent().SetActive(false);
  main_menu_promo_button->on_click.connect([this] { Show(); });
  close_button->on_click.connect([this] {
    if (is_shown_) onCancelClick();
  });
  url_button->on_click.connect([this] { onURLClick(); });
  image_container->SetLocalPosition({0, -2.f * engine::Screen::kHeight});
  if (PromoStore::IsNew()) {
    loadImage();
  } else {
    LoadCopies();
  }
}

void PromoManager::loadImage() {
  if (loaded_ && !PromoStore::IsNew()) return;
  // An older promotion's pictures must not lead to this one's address.
  icon_.ready = picture_.ready = false;
  ButtonParent().SetActive(false);
  Download(icon_, PromoStore::IconURL.Get());
  Download(picture_, PromoStore::PictureURL.Get());
}

void PromoManager::ShowMainMenuPromoButton(bool show) {
  engine::Object& button = main_menu_promo_button->Owner();
  tween::Cancel(button);
  if (show && PromoStore::IsNew()) {
    ButtonParent().SetActive(icon_.ready && picture_.ready);
    tween::MoveLocalY(button, 0, 0.6f).SetEase(engine::Ease::InOutBounce);
  } else {
    tween::MoveLocalY(button, -500, 0.5f).SetEase(engine::Ease::InBack).OnComplete([this] {
      ButtonParent().SetActive(false);
    });
  }
}

void PromoManager::Show() {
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

void PromoManager::Download(Slot& slot, const std::string& url) {
  if (url.empty()) return;
  if (!support::IsHttpUrl(url)) return Warn("Not a web address: " + url);
  loaded_ = true;
  engine::Http::Abort(slot.request);
  slot.request = engine::Http::DownloadPicture(
      url, Guard([this, &slot, url](std::optional<Bitmap> picture, const std::string& error) {
        if (!picture) return Warn("Could not download " + url + ": " + error);
        if (std::max(picture->Width(), picture->Height()) > kMaxPictureSide) {
          return Warn("The picture at " + url + " is too large");
        }
        slot.copy.Save(*picture);
        slot.Fill(std::move(*picture));
        UpdateButton();
      }));
}

void PromoManager::LoadCopies() {
  if (!icon_.copy.Exists() || !picture_.copy.Exists()) return;
  auto icon = icon_.copy.Load();
  auto picture = picture_.copy.Load();
  if (!icon || !picture) return Warn("The stored pictures are damaged");
  icon_.Fill(std::move(*icon));
  picture_.Fill(std::move(*picture));
  loaded_ = true;
  UpdateButton();
}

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

void PromoManager::Slot::Fill(Bitmap picture) {
  image->sprite = engine::Sprite::FromBitmap(std::move(picture));
  const engine::Vec2 size = image->sprite.NaturalSize();
  image->Owner().SetSize(size * std::min({1.f, room.x / size.x, room.y / size.y}));
  ready = true;
}

}  // namespace duovex::screens
