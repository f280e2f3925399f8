/*
 * Draws the last board into cache_, previews it and shares it as a PNG. Show reuses a cached
 * picture and otherwise has GenerateScreenshot make one. Share encodes away from the frame, and
 * its callback passes the finished bytes to the share sheet.
 */
#include "screens/share/share_picture_panel.h"

#include <string>

#include "contracts/game/game_data.h"
#include "engine/core/console.h"
#include "engine/core/offstage.h"
#include "framework/util/game_consts.h"
#include "game/lifecycle/game.h"
#include "screens/share/vexlo_screenshot.h"

namespace duovex::screens {
namespace {

constexpr int kOwnPictureSide = 600;

}  // namespace

void SharePicturePanel::Show() {
  SetButtonsEnabled(static_cast<bool>(cache_));
  ShowScreenshot();
  // GenerateScreenshot enables the buttons itself once it has a picture; without a record it
  // returns early and they stay disabled.
  if (!cache_) GenerateScreenshot(kOwnPictureSide, kOwnPictureSide, std::nullopt, false);
  PopupRoot::Show(*buttons, false, 0);
}

void SharePicturePanel::GenerateScreenshot(int width, int height,
                                           std::optional<engine::Color> camera_background,
                                           bool only_generate) {
  const auto& record = game::Game::GetInstance()->GetLastBoardGameDataForScreenshot();
  if (!record) return;

  VexloScreenshot picture(width, height);
  picture.Score(record->starting_score);
  for (const auto& block : record->initial_blocks) picture.AddBlock(block.type, block.x, block.y);
  cache_ = engine::Sprite::FromBitmap(picture.GetScreenshot(camera_background));

  // Lets a caller fetch the picture through Cache() while the preview and the buttons stay as they
  // are.
  if (only_generate) return;
  ShowScreenshot();
  SetButtonsEnabled(true);
}

void SharePicturePanel::Share(const engine::Sprite& picture) {
  const engine::Vec2 size = picture.NaturalSize();
  // The picture is unchanging, so the offstage thread may read it while the frame draws it.
  engine::Offstage::Run<std::string>(
      [shown = picture.GetPicture(), size](const std::stop_token&) {
        // The task holds what GetPicture returned and a copy of the size, not the Sprite
        // reference, which may be gone by the time this runs.
        return shown->Rasterize(size.x, size.y).EncodePng();
      },
      lifetime_.Guard([this](std::string png) {
        share_sheet->ShareData(framework::GameConsts::ShareString(), "Image.png", std::move(png));
      }));
}

void SharePicturePanel::OnNativeShareClick() {
  if (cache_) Share(cache_);
}

void SharePicturePanel::OnFacebookClick() {
  if (cache_) engine::Console::Log("SharePicturePanel.OnFacebookClick");
}

void SharePicturePanel::OnTwitterClick() {
  if (cache_) engine::Console::Log("SharePicturePanel.OnTwitterClick");
}

}  // namespace duovex::screens
