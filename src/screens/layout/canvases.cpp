/*
 * Registers a builder for each screen template under its resource path; a builder fills the root
 * object it is given when the template is instantiated. The main canvas comes in two variants from
 * one function, told apart by a flag for the star system. BuildCanvas creates UIManager and
 * MainMenuPanel first, then passes them through the section builders, which record their parts in
 * them. The splash stands apart: it is built directly on an object, not through a template.
 */
#include "screens/layout/canvases.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/palette.h"
#include "screens/layout/panel_layouts.h"
#include "screens/layout/share_layout.h"
#include "screens/layout/theme_parts.h"
#include "screens/panels/background_manager.h"
#include "screens/panels/star_animation.h"
#include "screens/share/share_picture_panel.h"
#include "screens/widgets/controls.h"
#include "screens/widgets/request_font_characters.h"

namespace duovex::screens {
namespace {

using engine::AddNode;
using engine::Centered;
using engine::Object;

// The power-ups and their tutorials take the orders from -1 to 4.
constexpr int kPopupOrder = 10;
// Above the popups at 10, so a flying star is not hidden by a panel; the splash at 90 covers both.
constexpr int kStarOrder = 50;
constexpr int kSplashOrder = 90;

// From the back to the front.
void BuildPopups(Object& canvas, UIManager& ui, MainMenuPanel& menu, bool stars,
                 platform::IShareSheet& share_sheet) {
  Object& popups = AddNode(canvas, "Popups");
  // A canvas of its own lifts the whole group above the power-ups and tutorials, whatever its
  // place among its siblings.
  popups.Add<engine::Canvas>(kPopupOrder);

  BuildContinuePanel(popups);
  BuildGameOverPanel(popups, ui, stars);
  // Its button lies over the game-over page, and under the other panels.
  BuildPromo(popups);
  BuildBottomMenu(popups, ui, menu);
  BuildSharePanel(AddNode(popups, "SharePicturePanel").Add<SharePicturePanel>(), "Share your board",
                  share_sheet);
  BuildShareGifPanel(popups, share_sheet);
  ui.theme_browser_container = &BuildThemeBrowser(popups);
  BuildCredits(popups, ui);
  BuildMessagePopup(popups);
  BuildAdFailPanel(popups);
}

void BuildCanvas(Object& canvas, bool stars, platform::IShareSheet& share_sheet) {
  canvas.Add<engine::Canvas>();
  canvas.Add<engine::CanvasGroup>();
  // Both components must exist before the sections below are built, since those take references to
  // them.
  auto& ui = canvas.Add<UIManager>();
  ui.ui_canvas = &canvas;
  // These two are template paths, registered in RegisterCanvases; nothing is instantiated from
  // them here.
  ui.background_canvas = kBackgroundPrefab;
  ui.star_animation_prefab = kStarAnimationPrefab;

  auto& menu = canvas.Add<MainMenuPanel>();
  BuildGameScreen(canvas, ui, menu, stars);
  BuildTrash(canvas, ui);
  BuildMainMenu(canvas, ui, menu, stars);
  BuildPopups(canvas, ui, menu, stars, share_sheet);
  BuildThemeManagers(canvas);
  canvas.Add<RequestFontCharacters>(engine::TextStyle{.bold = true});
}

void BuildBackground(Object& root) {
  // Drawn behind the world, so the board stays visible in front of it.
  root.Add<engine::Canvas>().behind_world = true;
  auto& manager = root.Add<BackgroundManager>();
  // The tile is added first and so lies under the picture. Both start without a sprite, and the
  // manager gets pointers to them.
  manager.tile = &engine::AddIcon(root, "Tile", engine::Stretched(), {});
  manager.tile->mode = engine::Image::Mode::Tiled;
  manager.background = &engine::AddIcon(root, "Background", engine::Stretched(), {});
  manager.background->mode = engine::Image::Mode::Stretch;
}

engine::ParticleSystem& AddBurst(Object& root, std::string name, std::string_view icon, int count,
                                 float size, float speed) {
  auto& burst = root.AddChild(std::move(name)).Add<engine::ParticleSystem>();
  burst.sprite = Icon(icon);
  burst.count = count;
  burst.size = size;
  // Speeds range from half the given one to the full one: the explosion's 420 gives 210 to 420,
  // and the sparks' 620 gives 310 to 620.
  burst.min_speed = speed / 2;
  burst.max_speed = speed;
  return burst;
}

void BuildStarAnimation(Object& root) {
  root.Add<engine::Canvas>(kStarOrder);
  auto& animation = root.Add<StarAnimation>();
  animation.star = &engine::AddIcon(root, "Star", Centered({170, 170}), Icon("star"));
  // Hidden at first, so a new instance does not show a still star in the middle of the screen.
  animation.star->Owner().SetActive(false);
  animation.explosion = &AddBurst(root, "Explosion", "star", 7, 40, 420);
  animation.sparks = &AddBurst(root, "Sparks", "sparkle", 12, 28, 620);
}

}  // namespace

// Must run before anything is created from these paths. The canvas builders keep a reference to
// the share sheet and use it each time they run, so it has to outlive the registered templates.
void RegisterCanvases(platform::IShareSheet& share_sheet) {
  const auto add = [](std::string_view path, engine::Templates::Builder builder) {
    engine::Templates::Register(std::string(path), std::move(builder));
  };
  add(kCanvasPrefab, [&share_sheet](Object& root) { BuildCanvas(root, false, share_sheet); });
  add(kStarCanvasPrefab, [&share_sheet](Object& root) { BuildCanvas(root, true, share_sheet); });
  add(kBackgroundPrefab, BuildBackground);
  add(kStarAnimationPrefab, BuildStarAnimation);
  add(kFriendItemPrefab, BuildFriendItem);
  add(kScreenshotCanvasPrefab, BuildScreenshotCanvas);
}

void BuildSplash(Object& root) {
  root.Add<engine::Canvas>(kSplashOrder);
  engine::AddShape(root, "Page", engine::Stretched(), engine::palette::kPage);
  // Measured from the middle, the logo spans 297 to -117 and the tagline -180 to -260, while a
  // note takes -350 to -490, so a note never pushes the others aside.
  AddLogo(root, Centered({608, 414}, {0, 90}));
  engine::AddText(root, "Tagline", Centered({kColumnWidth, 80}, {0, -220}), "Make room for more",
                  {.size = 52, .bold = true}, engine::palette::kMutedInk);
}

void SetSplashNote(Object& splash, std::string text) {
  // The old note goes before the check for empty text; the other way round, an empty text would
  // leave it standing.
  if (Object* note = splash.Find("Note")) note->Destroy();
  if (text.empty()) return;
  engine::AddText(splash, "Note", Centered({kColumnWidth, 140}, {0, -420}), std::move(text),
                  {.size = 40}, engine::palette::kMutedInk);
}

}  // namespace duovex::screens
