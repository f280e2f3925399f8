#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "engine/core/device.h"
#include "engine/core/singleton.h"
#include "engine/graphics/vector_drawing.h"
#include "engine/text/font_maps.h"
#include "engine/text/line_breaks.h"
#include "support/unicode.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its pointers as offsets, which the leak checker takes for leaks; D-Bus keeps a
// buffer after SDL has unloaded it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace duovex::engine {
namespace {

using Kind = RichText::Span::Kind;

// Far more than a screen can show; it bounds the work that a text from outside can cause.
constexpr std::size_t kLongestText = 20'000;

// Fontconfig lists Quicksand's medium weight as a family of its own.
constexpr const char* kPlainFamilies = "Quicksand Medium,Quicksand,Noto Sans";
constexpr const char* kBoldFamilies = "Quicksand,Noto Sans";

// The sizes of the game's fonts laid out while noting.
struct {
  std::mutex mutex;
  bool on = false;
  std::vector<TextLayout::FontSize> sizes;
} noted;

void Note(TextLayout::FontSize size) {
  const std::lock_guard lock(noted.mutex);
  if (noted.on && std::ranges::find(noted.sizes, size) == noted.sizes.end()) {
    noted.sizes.push_back(size);
  }
}

// The scale that draws lines of this natural size into a box of whole pixels: the one from the
// coarsest grid of halvings that lands within half a pixel of the box on both axes. Cairo keeps a
// font with its glyphs for each scale that it draws text at, and the ratios of the rounded boxes
// differ for nearly every text, so a session's new scores would each add a font and its glyphs. A
// box stretched out of shape keeps its own ratios.
Vec2 DrawingScale(Vec2 natural, int width, int height) {
  const Vec2 exact{width / natural.x, height / natural.y};
  const double lowest = std::max((width - 0.5) / natural.x, (height - 0.5) / natural.y);
  const double highest = std::min((width + 0.5) / natural.x, (height + 0.5) / natural.y);
  for (double step = 1; lowest <= highest && step > 1e-6; step /= 2) {
    const double scale = std::ceil(lowest / step) * step;
    if (scale <= highest) return Vec2{1, 1} * static_cast<float>(scale);
  }
  return exact;
}

// Lays text out without hinting, so that it wraps alike at every window size.
std::shared_ptr<PangoContext> MakeContext(PangoFontMap* fonts,
                                          const std::string& locale = Device::Locale()) {
  std::shared_ptr<PangoContext> context(pango_font_map_create_context(fonts), g_object_unref);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context.get(), false);
  // Chooses between the Chinese, Japanese and Korean forms of shared characters.
  pango_context_set_language(context.get(), pango_language_from_string(locale.c_str()));
  return context;
}

// The system's fonts are read only once some text needs them.
struct FontContexts {
  PangoContext* Game() {
    if (!game && FontMaps::Game()) game = MakeContext(FontMaps::Game());
    return game.get();
  }
  PangoContext* System() {
    if (!system) system = MakeContext(FontMaps::System());
    return system.get();
  }

  std::shared_ptr<PangoContext> game;
  std::shared_ptr<PangoContext> system;
};

float ToPixels(int units) { return static_cast<float>(units) / PANGO_SCALE; }
int ToUnits(float pixels) { return static_cast<int>(pixels * PANGO_SCALE); }

PangoAttribute* ToAttribute(const RichText::Span& span) {
  const auto channel = [](float value) { return static_cast<guint16>(value * 65535); };
  if (span.kind == Kind::Bold) return pango_attr_weight_new(PANGO_WEIGHT_BOLD);
  if (span.kind != Kind::Color) return pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
  return pango_attr_foreground_new(channel(span.color.r), channel(span.color.g),
                                   channel(span.color.b));
}

const char* Families(const TextLayout::Request& request, bool bold) {
  if (!request.font_family.empty()) return request.font_family.c_str();
  return bold ? kBoldFamilies : kPlainFamilies;
}

std::atomic<std::int64_t> layouts_made = 0;

// How many threads are loading the game's fonts, which layouts wait for.
struct {
  std::mutex mutex;
  std::condition_variable ended;
  int loading = 0;
} fonts_loading;

void AwaitFontsLoaded() {
  std::unique_lock lock(fonts_loading.mutex);
  fonts_loading.ended.wait(lock, [] { return fonts_loading.loading == 0; });
}

RichText ReadContent(const TextLayout::Request& request) {
  std::string text = support::ToValidUtf8(std::string_view(request.text).substr(0, kLongestText));
  std::erase(text, '\0');
  return request.style.rich ? RichText::Parse(text) : RichText{text};
}

}  // namespace

TextLayout::TextLayout(Request request)
    : request_(std::move(request)), content_(ReadContent(request_)) {
  ++layouts_made;
  AwaitFontsLoaded();
  auto& contexts = Singleton<FontContexts>();
  PangoContext* game = request_.font_family.empty() ? contexts.Game() : nullptr;
  system_fonts_ = !game;
  Lay(game ? game : contexts.System());
  if (game && pango_layout_get_unknown_glyphs_count(layout_.get()) > 0) {
    system_fonts_ = true;
    Lay(contexts.System());
  }
}

void TextLayout::LoadGameFonts(const std::string& locale, const std::vector<FontSize>& sizes) {
  PangoFontMap* fonts = FontMaps::Game();
  if (!fonts) return;
  // A context like the one text is laid out with, so that the map keeps the fonts for that one.
  const std::shared_ptr<PangoContext> context = MakeContext(fonts, locale);
  std::vector<FontSize> all{{false, 40}, {true, 40}};
  all.insert(all.end(), sizes.begin(), sizes.end());
  for (const auto [bold, size] : all) {
    const std::shared_ptr<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, bold ? kBoldFamilies : kPlainFamilies);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), "Duovex 0123456789", -1);
    pango_layout_get_unknown_glyphs_count(layout.get());
  }
}

TextLayout::FontsLoading::FontsLoading() {
  const std::lock_guard lock(fonts_loading.mutex);
  ++fonts_loading.loading;
}

TextLayout::FontsLoading::~FontsLoading() {
  {
    const std::lock_guard lock(fonts_loading.mutex);
    --fonts_loading.loading;
  }
  fonts_loading.ended.notify_all();
}

void TextLayout::NoteSizes(bool on) {
  const std::lock_guard lock(noted.mutex);
  if (on) noted.sizes.clear();
  noted.on = on;
}

std::vector<TextLayout::FontSize> TextLayout::NotedSizes() {
  const std::lock_guard lock(noted.mutex);
  return noted.sizes;
}

std::int64_t TextLayout::MadeSoFar() { return layouts_made; }

void TextLayout::Lay(PangoContext* context) {
  layout_.reset(pango_layout_new(context), g_object_unref);
  const TextStyle& style = request_.style;
  PangoLayout* layout = layout_.get();
  pango_layout_set_text(layout, content_.text.data(), static_cast<int>(content_.text.size()));
  pango_layout_set_alignment(layout, static_cast<PangoAlignment>(style.align));
  if (style.wrap && request_.box.x > 0) pango_layout_set_width(layout, ToUnits(request_.box.x));
  SetAttributes(true);

  // A word is broken only when a smaller size does not help.
  float size = style.size;
  SetFontSize(size);
  while (style.shrink_to_fit && Overflows() && size > style.size / 2) {
    size = std::max(size * 0.94f, style.size / 2);
    SetFontSize(size);
  }
  if (Overflows()) {
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    SetFontSize(size);
  }
  // Now only a Korean word can be wider than a line.
  if (TooWide()) {
    SetAttributes(false);
    SetFontSize(size);
  }
}

void TextLayout::SetAttributes(bool whole_korean_words) {
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
  if (whole_korean_words) KeepKoreanWordsWhole(content_.text, attributes);
  for (const RichText::Span& span : content_.spans) {
    const auto apply = [&](PangoAttribute* attribute) {
      attribute->start_index = span.begin;
      attribute->end_index = span.end;
      pango_attr_list_insert(attributes, attribute);
    };
    apply(ToAttribute(span));
    if (span.kind == Kind::Bold) apply(pango_attr_family_new(Families(request_, true)));
  }
  pango_layout_set_attributes(layout_.get(), attributes);
  pango_attr_list_unref(attributes);
}

void TextLayout::SetFontSize(float size) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, Families(request_, request_.style.bold));
  pango_font_description_set_weight(font,
                                    request_.style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Whole sizes only: each new one costs Pango a font look-up.
  const float whole = std::max(std::round(size), 1.f);
  pango_font_description_set_absolute_size(font, ToUnits(whole));
  if (request_.font_family.empty()) Note({request_.style.bold, static_cast<int>(whole)});
  pango_layout_set_font_description(layout_.get(), font);
  pango_font_description_free(font);
  pango_layout_set_spacing(layout_.get(), ToUnits((request_.style.line_spacing - 1) * size));

  PangoRectangle logical;
  pango_layout_get_extents(layout_.get(), nullptr, &logical);
  lines_ = {ToPixels(logical.x), ToPixels(logical.y), ToPixels(logical.width),
            ToPixels(logical.height)};
}

std::vector<std::string> TextLayout::Lines() const {
  std::vector<std::size_t> starts;
  for (GSList* line = pango_layout_get_lines_readonly(layout_.get()); line; line = line->next) {
    starts.push_back(static_cast<PangoLayoutLine*>(line->data)->start_index);
  }
  starts.push_back(content_.text.size());
  std::vector<std::string> lines;
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    lines.push_back(content_.text.substr(starts[i], starts[i + 1] - starts[i]));
  }
  return lines;
}

bool TextLayout::TooWide() const { return request_.box.x > 0 && lines_.width > request_.box.x + 1; }

bool TextLayout::Overflows() const {
  const Vec2 box = request_.box;
  // The lines' height includes blank space above and below, which may stick out.
  return (box.x > 0 && lines_.width > box.x + 1) || (box.y > 0 && lines_.height > box.y + Margin());
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  int index = 0;
  point += lines_.Min();
  if (!pango_layout_xy_to_index(layout_.get(), ToUnits(point.x), ToUnits(point.y), &index,
                                nullptr)) {
    return std::nullopt;
  }
  const auto offset = static_cast<std::size_t>(index);
  for (const RichText::Span& span : content_.spans) {
    if (span.kind == Kind::Link && offset >= span.begin && offset < span.end) return span.link;
  }
  return std::nullopt;
}

std::optional<Vec2> TextLayout::LinkPosition(const std::string& id) const {
  for (const RichText::Span& span : content_.spans) {
    if (span.kind != Kind::Link || span.link != id || span.begin == span.end) continue;
    PangoRectangle glyph;
    pango_layout_index_to_pos(layout_.get(), static_cast<int>(span.begin), &glyph);
    return Vec2{ToPixels(glyph.x + glyph.width / 2), ToPixels(glyph.y + glyph.height / 2)} -
           lines_.Min();
  }
  return std::nullopt;
}

Bitmap TextLayout::Rasterize(int width, int height) const {
  // Drawing loads glyphs into the fonts that the loading thread may be filling.
  AwaitFontsLoaded();
  const Color color = request_.color;
  const Vec2 scale = DrawingScale(NaturalSize(), width, height);
  return DrawWithCairo(width, height, color.ToRgb(), [&](cairo_t* cairo) {
    cairo_scale(cairo, scale.x, scale.y);
    cairo_move_to(cairo, Margin() - lines_.x, Margin() - lines_.y);
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
    pango_cairo_show_layout(cairo, layout_.get());
  });
}

}  // namespace duovex::engine
