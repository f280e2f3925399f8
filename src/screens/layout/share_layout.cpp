/*
 * Holds two builders for sharing a score. BuildSharePanel fills in the parts that share panels
 * have in common, and its caller may add more to the container box afterwards.
 * BuildScreenshotCanvas lays out a separate canvas of plate, grid background and captions that is
 * drawn behind the world, so the board can appear on top of it.
 */
#include "screens/layout/share_layout.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "screens/layout/panel_layouts.h"
#include "screens/share/vexlo_screenshot.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {

using engine::Centered;
using engine::Object;
using enum ThemeColor;

void BuildSharePanel(SharePanel& panel, std::string title, platform::IShareSheet& share_sheet) {
  // Only the address is kept, so the share sheet has to live as long as the panel may use it.
  panel.share_sheet = &share_sheet;
  panel.container = &AddContainer(panel.Owner());
  panel.background = &AddBackdrop(*panel.container);
  panel.buttons = &engine::AddNode(*panel.container, "Buttons");

  panel.container_box =
      &engine::AddShape(*panel.buttons, "ContainerBox", Centered({kColumnWidth + 96, 1120}),
                        engine::kWhite, kCardRadius);
  Object& box = panel.container_box->Owner();
  AddLabel(box, "Title", Centered({kColumnWidth, 110}, {0, 465}), std::move(title), 72,
           Slot(ShareGIFPercentageTextColor));
  panel.preview = &engine::AddIcon(box, "Preview", Centered({kColumnWidth, 640}, {0, 60}), {});
  // Hidden because it has no sprite yet; it is to be activated once there is a picture.
  panel.preview->Owner().SetActive(false);

  // The four tiles differ only in slot, icon, caption and face colour. The face passed here
  // decides the ink alone and does not paint the button.
  const auto add_tile = [&box](int index, std::string name, std::string_view icon,
                               std::string caption, ThemeColor face) {
    return AddTile(box, std::move(name), TileSlot(index, 4, -407), icon, std::move(caption),
                   InkOn(face));
  };
  panel.close_button =
      add_tile(0, "CloseButton", "close", "Close", SharePictureCloseButtonUpColor).button;
  panel.facebook_button =
      add_tile(1, "FacebookButton", "thumb", "Facebook", SharePictureFacebookButtonUpColor).button;
  panel.twitter_button =
      add_tile(2, "TwitterButton", "chat", "Twitter", SharePictureTwitterButtonUpColor).button;
  const IconButton native =
      add_tile(3, "NativeShareButton", "share", "Share", SharePictureNativeShareButtonUpColor);
  panel.native_share_button = native.button;
  panel.native_share_image = native.icon;
}

// The camera sees the board on the left, over this canvas.
void BuildScreenshotCanvas(Object& root) {
  root.Add<engine::Canvas>().behind_world = true;
  Paint(engine::AddShape(root, "Plate", Centered(VexloScreenshot::kCanvasSize), engine::kWhite),
        Slot(PauseMenuScoreBackground));
  // The square spans x -501 to -53, and the widest text, 540 about x 255, starts at -15, so the
  // two stay 38 apart.
  root.Add<ScreenshotCanvasColorUpdater>(engine::AddShape(
      root, "GridBackground", Centered({448, 448}, {-277, -5}), engine::kWhite, 40));

  constexpr float kTextX = 255;
  const Ink ink = InkOn(PauseMenuScoreBackground);
  AddLabel(root, "Caption", Centered({520, 80}, {kTextX, 160}), "My Duovex score", 54, ink);
  // The score starts as a placeholder and may grow long, so it is kept from breaking into a second
  // line between the captions.
  AddLabel(root, "ScoreLabel", Centered({540, 230}, {kTextX, 0}), "0", 180, ink).style.wrap = false;
  AddLabel(root, "Challenge", Centered({520, 80}, {kTextX, -165}), "Can you beat it?", 54, ink);
}

}  // namespace duovex::screens
