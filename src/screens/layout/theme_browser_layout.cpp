#include <array>
#include <optional>

#include "contracts/services/game_services.h"
#include "contracts/services/itheme_service.h"
#include "engine/core/device.h"
#include "engine/core/offstage.h"
#include "screens/layout/theme_parts.h"
#include "screens/themes/art/theme_art.h"
#include "screens/themes/contrast.h"
#include "screens/themes/theme_browser.h"
#include "screens/widgets/controls.h"
#include "support/lifetime.h"

namespace duovex::screens {
namespace {

using contracts::Theme;
using engine::At;
using engine::CenteredAt;
using engine::Object;
using engine::Stretched;
using engine::Vec2;
using enum Theme;

// Light and dark themes take turns, so that neighbours stand apart.
constexpr std::array<Theme, contracts::kThemeCount> kTileOrder = {
    DAY,           NIGHT,     SOFT,   SPACE,     SUMMER,    NEON,        CANDY,    UNDERWATER,
    AUTUMN,        DRAGONS,   WINTER, FOREST,    BEESHONEY, RETRO,       ICECREAM, HALLOWEEN,
    FLOWERGARDENS, CHRISTMAS, KIDS,   FOOTBALL,  DESERT,    ICE,         PINK,     COFFEE,
    MUSICNOTES,    PURPLE,    BABY,   LOVE,      OFFICE,    SCHOOLBOARD, WESTERN,  RACING,
    KITCHEN,       WOOD,      MOVIES, FIREPLACE, GARRAGE,   BLACK,       TIMECLOCK};

constexpr float kHeaderHeight = 210;
// The rim is wide enough to hide the square corners of the picture.
constexpr float kRim = 14;
constexpr Vec2 kPictureSize{297, 528};
constexpr Vec2 kCellSize = kPictureSize + Vec2{kRim - 1, kRim - 1} * 2;

// Dresses a tile in its own theme. That waits until the tile first appears, so starting the game
// reads only the theme in use. Its picture is built from the theme's design and drawn at the size
// it is shown on the offstage thread, ahead of need, and kept for the browses after: a frame that
// asks for it only queues that work, and a frame that shows it only copies its pixels. Until it
// comes, the tile shows the page's background in its place.
class TileLook : public engine::Component {
 public:
  ThemeSelector* tile = nullptr;
  engine::Image* picture = nullptr;
  engine::Image* pill = nullptr;
  engine::Text* title = nullptr;

  bool PreparePicture() {
    if (!source_) {
      if (building_) return false;
      // The design is read-only data, and the drawing is built from it alone.
      building_ = engine::Offstage::Run<engine::Sprite>(
          [theme = tile->theme](const std::stop_token&) {
            return PreviewSprite(ThemeDesign::Load(theme));
          },
          lifetime_.Guard([this](engine::Sprite built) {
            building_ = 0;
            source_ = std::move(built);
            if (source_) RasterizeAtShownSize();
          }));
      return true;
    }
    return RasterizeAtShownSize();
  }

 protected:
  void Awake() override {
    const ThemeDesign design = ThemeDesign::Load(tile->theme);
    const ThemePalette& palette = design.palette;
    title->text = design.title;
    title->color = Legible(palette.ink, palette.background, kTextContrast);
    tile->days_left_text->color = title->color;
    pill->color = Legible(palette.play, engine::kWhite);
  }

  void OnDestroy() override {
    engine::Offstage::Cancel(building_);
    engine::Offstage::Cancel(preparing_);
  }

 private:
  bool RasterizeAtShownSize() {
    const std::optional<engine::PixelRect> size = picture->ShownPixelSize(source_);
    if (!size || (asked_for_ && *asked_for_ == *size)) return false;
    asked_for_ = size;
    engine::Offstage::Cancel(preparing_);
    preparing_ = source_.RasterizeOffstage(size->width, size->height,
                                           lifetime_.Guard([this](engine::Sprite prepared) {
                                             preparing_ = 0;
                                             picture->sprite = std::move(prepared);
                                           }));
    return true;
  }

  engine::Sprite source_;
  engine::Offstage::Id building_ = 0;
  std::optional<engine::PixelRect> asked_for_;
  engine::Offstage::Id preparing_ = 0;
  support::Lifetime lifetime_;
};

// The rim of the theme in use stands out.
Ink RimInk(Theme theme) {
  return [theme](const contracts::ThemeDictionary& current) {
    const bool in_use = contracts::GameServices::GetThemeService().GetCurrentTheme() == theme;
    return current.Color(in_use ? ThemeColor::MainMenuScoreCupIcon : ThemeColor::gridCubeColor);
  };
}

ThemeSelector& AddThemeTile(Object& grid, Theme theme) {
  engine::Button& whole =
      AddButton(grid, support::EnumName(theme), engine::Centered(kCellSize), engine::kTransparent);
  whole.tints.hovered = engine::kWhite;
  Object& root = whole.Owner();
  auto& tile = root.Add<ThemeSelector>();
  auto& look = root.Add<TileLook>();
  tile.theme = theme;
  tile.container_button = &whole;
  look.tile = &tile;
  tile.prepare_picture = [&look] { return look.PreparePicture(); };

  look.picture = &AddIcon(root, "Picture", engine::Centered(kPictureSize), {});
  engine::Image& rim = AddShape(root, "Rim", Stretched(), engine::kWhite, kTileRadius);
  rim.outline_width = kRim;
  Paint(rim, RimInk(theme));
  look.title = &AddText(root, "Title", CenteredAt(engine::kTop, {0, -100}, {270, 60}), "",
                        {.size = 42, .bold = true, .wrap = false});
  tile.days_left_text = &AddText(root, "DaysLeft", CenteredAt(engine::kTop, {0, -134}, {270, 32}),
                                 "", {.size = 24, .bold = true});

  tile.button = &AddButton(root, "Use", CenteredAt(engine::kBottom, {0, 116}, {280, 130}),
                           engine::kTransparent);
  look.pill = &AddShape(tile.button->Owner(), "Pill", engine::Centered({176, 72}), {}, 36);
  tile.use_label = &AddText(look.pill->Owner(), "Label", Stretched(), "Use",
                            {.size = 38, .bold = true}, engine::kWhite);
  return tile;
}

void AddHeader(ThemeBrowser& browser, Object& page) {
  Object& header = AddNode(page, "Header", At(engine::kTop, {}, {1000, kHeaderHeight}));
  AddLabel(header, "Title", At(engine::kLeft, {14, -10}, {700, 120}), "Themes", 84,
           Slot(ThemeColor::MainMenuScoreTextColor), engine::Align::Left);
  const IconButton close =
      AddRoundButton(header, "CloseButton", CenteredAt(engine::kRight, {-64, -10}, {128, 128}),
                     "close", Slot(ThemeColor::pauseButtonIconColor));
  Paint(*close.button, ThemeColor::pauseButtonUpColor, ThemeColor::pauseButtonDownColor);
  browser.close_button = close.button;
}

void AddTiles(ThemeBrowser& browser, Object& page) {
  browser.scroll_view = &AddScrollView(
      page, "Tiles", {Stretched().anchors, {0, -kHeaderHeight / 2}, {0, -kHeaderHeight}});
  Paint(*browser.scroll_view->Bar().Get<engine::Image>(),
        Slot(ThemeColor::MainMenuScoreTextColor, 0.4f));
  Object& grid = browser.scroll_view->Content();
  grid.Add<engine::GridLayout>(3, kCellSize, Vec2{16, 16}, kGap);
  for (const Theme theme : kTileOrder)
    browser.theme_selectors.push_back(&AddThemeTile(grid, theme));
}

}  // namespace

Object& BuildThemeBrowser(Object& popups) {
  auto& browser = engine::AddNode(popups, "ThemeBrowser").Add<ThemeBrowser>();
  browser.container = &AddContainer(browser.Owner(), "ThemeBrowserContainer");

  // Wherever the slide has got to, no tap reaches the panel underneath.
  AddShape(*browser.container, "Blocker", Stretched({0, -2 * engine::Screen::kHeight}),
           engine::kTransparent);

  // It reaches below the screen, because the slide overshoots.
  constexpr Vec2 kBackgroundSize = engine::Screen::kSize + Vec2{0, 300};
  Paint(AddShape(*browser.container, "Background", At(engine::kTop, {}, kBackgroundSize), {}),
        Slot(ThemeColor::mainBgColor));

  browser.theme_browser_panel = &AddNode(
      *browser.container, "Panel",
      {{engine::kTopLeft, engine::kTopRight, engine::kTop}, {}, {0, engine::Screen::kHeight}});
  Object& page = engine::AddNode(*browser.theme_browser_panel, "Page");
  browser.theme_browser_scroll_content = &page;
  AddHeader(browser, page);
  AddTiles(browser, page);
  return *browser.container;
}

}  // namespace duovex::screens
