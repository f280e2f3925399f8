/*
 * Registers a builder for each theme that has a template path, and one for the GIF canvas. A
 * theme's builder loads its design and fills a ThemeDictionary on the given root with the colours
 * and sprites derived from it.
 */
#include "screens/themes/theme_templates.h"

#include <string>

#include "contracts/services/theme.h"
#include "contracts/themes/theme_dictionary.h"
#include "engine/scene/scene.h"
#include "screens/layout/theme_parts.h"
#include "screens/themes/art/derive_colors.h"
#include "screens/themes/art/theme_art.h"

namespace duovex::screens {
namespace {

using contracts::Theme;
using contracts::Type;

void BuildTheme(engine::Object& root, const ThemeDesign& design) {
  auto& dictionary = root.Add<contracts::ThemeDictionary>();
  dictionary.colors = DeriveColors(design.palette);
  // Block types are numbered from 1 without gaps: the loop ends at the first number that
  // IsBlockType turns down, so a type beyond a gap would get no sprite.
  for (int number = 1; contracts::IsBlockType(Type{number}); ++number) {
    dictionary.SetSprite(Type{number}, BlockSprite(design, Type{number}));
  }
  dictionary.block_stroke = OutlineSprite(design);
  dictionary.grid_base = CellSprite(design);
  dictionary.background_image_sprite = SceneSprite(design);
  dictionary.background_tile_sprite = TileSprite(design);
}

}  // namespace

void RegisterThemes() {
  engine::Templates::Register(contracts::ThemeDictionary().gif_canvas_prefab, BuildGifCanvas);
  for (const Theme theme : support::EnumValues<Theme>()) {
    const auto name = contracts::TemplatePathOf(theme);
    // A theme value without a path gets no template.
    if (!name) continue;
    engine::Templates::Register(
        std::string(contracts::kThemeFolderPath) + *name,
        [theme](engine::Object& root) { BuildTheme(root, ThemeDesign::Load(theme)); });
  }
}

}  // namespace duovex::screens
