#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

struct _PangoContext;
struct _PangoLayout;

namespace duovex::engine {

// Text shaped and wrapped for a box by Pango. Its points count from the top left corner of the
// lines, with y down.
class TextLayout : public Picture {
 public:
  struct Request {
    std::string text;
    TextStyle style;
    // A height of 0 sets no limit.
    Vec2 box;
    Color color;
    std::string font_family{};

    bool operator==(const Request&) const = default;
  };

  explicit TextLayout(Request request);

  // A size of the game's fonts as a layout asks for it.
  struct FontSize {
    bool bold = false;
    int size = 0;

    auto operator<=>(const FontSize&) const = default;
  };

  // How many layouts the process has made; each new size of a font costs Pango a look-up.
  static std::int64_t MadeSoFar();
  // Opens and shapes with the game's fonts for `locale`, also at each of `sizes`, so that the first
  // text finds them loaded. Any thread may call while no other lays text out.
  static void LoadGameFonts(const std::string& locale, const std::vector<FontSize>& sizes = {});
  // While one lives, a layout being made or drawn waits until it ends: a thread that loads the
  // game's fonts holds one, made before that thread starts, so that text meanwhile does not use
  // Pango beside it.
  class FontsLoading {
   public:
    FontsLoading();
    ~FontsLoading();
    FontsLoading(const FontsLoading&) = delete;
    FontsLoading& operator=(const FontsLoading&) = delete;
  };
  // While on, the sizes of the game's fonts that layouts ask for are noted, in order; turning it on
  // forgets those noted before.
  static void NoteSizes(bool on);
  static std::vector<FontSize> NotedSizes();

  const Request& Source() const { return request_; }
  // The room the lines take.
  Vec2 Size() const { return lines_.Size(); }
  // The picture reaches this far beyond the lines on each side, for glyphs that overhang.
  float Margin() const { return request_.style.size / 4; }
  bool Overflows() const;
  // The text of each line as laid out, tags taken out, with the space or line end that closes it.
  std::vector<std::string> Lines() const;
  // Whether the game's own fonts lacked a glyph, so that every installed font was searched.
  bool UsesSystemFonts() const { return system_fonts_; }

  std::optional<std::string> LinkAt(Vec2 point) const;
  std::optional<Vec2> LinkPosition(const std::string& id) const;

  Vec2 NaturalSize() const override { return Size() + Vec2{2, 2} * Margin(); }
  Bitmap Rasterize(int width, int height) const override;

 private:
  // Shapes and sizes the text with the fonts of the context.
  void Lay(_PangoContext* context);
  void SetAttributes(bool whole_korean_words);
  void SetFontSize(float size);
  bool TooWide() const;

  Request request_;
  RichText content_;
  std::shared_ptr<_PangoLayout> layout_;
  // Within Pango's own box.
  Rect lines_;
  bool system_fonts_ = false;
};

}  // namespace duovex::engine
