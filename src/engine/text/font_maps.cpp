#include "engine/text/font_maps.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace duovex::engine {
namespace {

// The families that the text layout names, from the folders their packages install to, read from
// fontconfig's own caches.
constexpr const char* kGameFonts = R"(<fontconfig>
  <dir>/usr/share/fonts/truetype/quicksand</dir>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <acceptfont><glob>*/Quicksand-*</glob><glob>*/NotoSans-*</glob></acceptfont>
    <rejectfont><glob>/usr/share/fonts/truetype/noto/*</glob></rejectfont>
  </selectfont>
</fontconfig>)";

PangoFontMap* MapWith(FcConfig* config) {
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  FcConfigDestroy(config);
  return map;
}

PangoFontMap* MakeGameMap() {
  FcConfig* config = FcConfigCreate();
  const bool loaded = FcConfigParseAndLoadFromMemory(
                          config, reinterpret_cast<const FcChar8*>(kGameFonts), FcFalse) &&
                      FcConfigBuildFonts(config);
  const FcFontSet* fonts = loaded ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  if (!fonts || fonts->nfont == 0) {
    FcConfigDestroy(config);
    return nullptr;
  }
  // Pango has fontconfig initialised before it uses any map, which reads the whole system
  // configuration unless one is current already.
  FcConfigSetCurrent(config);
  return MapWith(config);
}

}  // namespace

PangoFontMap* FontMaps::Game() {
  static PangoFontMap* const map = MakeGameMap();
  return map;
}

PangoFontMap* FontMaps::System() {
  static PangoFontMap* const map = MapWith(FcInitLoadConfigAndFonts());
  return map;
}

}  // namespace duovex::engine
