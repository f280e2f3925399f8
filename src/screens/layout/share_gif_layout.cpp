/*
 * Builds the replay's share panel by extending the common one with a text for the progress
 * percentage.
 */
#include "engine/ui/widgets.h"
#include "screens/layout/share_layout.h"
#include "screens/layout/theme_parts.h"
#include "screens/share/share_gif_panel.h"

namespace duovex::screens {

void BuildShareGifPanel(engine::Object& popups, platform::IShareSheet& share_sheet) {
  auto& panel = engine::AddNode(popups, "ShareGifPanel").Add<ShareGifPanel>();
  BuildSharePanel(panel, "Share your replay", share_sheet);
  // BuildSharePanel must run first, as it sets container_box. The text lies over the preview's
  // area.
  panel.percentage_text = &AddText(panel.container_box->Owner(), "PercentageText",
                                   engine::Centered({400, 120}), "", {.size = 84, .bold = true});
}

}  // namespace duovex::screens
