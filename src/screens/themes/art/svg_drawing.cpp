/*
 * Treats theme drawings as text until the last moment. Load strips the root element, so Set can
 * replace variables and Add can nest one drawing in another by plain string work. ToSprite then
 * checks for leftover variables, expands the motifs and wraps everything in a new root.
 */
#include "screens/themes/art/svg_drawing.h"

#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/singleton.h"
#include "engine/io/resources.h"
#include "support/text.h"

namespace duovex::screens {
namespace {

// The text after the first `open`, up to the next `close`.
std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
  const std::size_t found = text.find(open);
  // A missing `open` is passed on as npos; adding to npos would wrap around and search from the
  // wrong place. An empty `open` matches at 0, so the result then starts at the beginning of the
  // text.
  const std::size_t end = found == text.npos ? found : text.find(close, found + open.size());
  if (end == text.npos)
    throw std::runtime_error(fmt::format("Theme art lacks {}...{}", open, close));
  return text.substr(found + open.size(), end - found - open.size());
}

std::string ReadMarkup(std::string_view name) {
  const std::string path = fmt::format("themes/{}.svg", name);
  const auto text = engine::Resources::Read(path);
  if (!text) throw std::runtime_error("Cannot read " + path);
  // The first ">" must be the end of the root tag, so nothing with a ">" in it, such as an XML
  // declaration, may precede <svg> in the file.
  return std::string(Between(*text, ">", "</svg>"));
}

struct Motifs {
  std::string markup = ReadMarkup("motifs");
};

// The SVG reader does not know <use>, so each one becomes a group that holds a copy of its motif.
std::string ExpandMotifs(std::string_view markup) {
  // Matched literally, so href has to be the first attribute and the spacing has to be the same.
  constexpr std::string_view kUse = "<use href=\"../motifs.svg#";
  std::string expanded;
  for (std::size_t at; (at = markup.find(kUse)) != markup.npos;) {
    const std::string_view rest = markup.substr(at + kUse.size());
    const std::string group = fmt::format("<g id=\"{}\">", Between(rest, "", "\""));
    // With `leaf" fill="red"/>` as the rest, the group sought is `<g id="leaf">` and the output is
    // `<g fill="red">`, the motif's content and `</g>`. The copy ends at the first `</g>`, so a
    // motif cannot contain groups, and it is not searched for further motifs.
    expanded += fmt::format("{}<g{}>{}</g>", markup.substr(0, at), Between(rest, "\"", "/>"),
                            Between(engine::Singleton<Motifs>().markup, group, "</g>"));
    markup = rest.substr(rest.find("/>") + 2);
  }
  return expanded.append(markup);
}

}  // namespace

SvgDrawing SvgDrawing::Load(std::string_view name) {
  SvgDrawing drawing;
  drawing.markup_ = ReadMarkup(name);
  return drawing;
}

SvgDrawing SvgDrawing::Rectangle(engine::Vec2 size, engine::Color color) {
  SvgDrawing drawing;
  drawing.markup_ =
      fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", size.x, size.y, color.ToHex());
  return drawing;
}

SvgDrawing& SvgDrawing::Set(std::string_view variable, std::string_view value) {
  // Plain text replacement: setting "fill" would also change the start of "$fillet", so no
  // variable's name should begin with another's.
  markup_ = support::ReplaceAll(markup_, fmt::format("${}", variable), value);
  return *this;
}

SvgDrawing& SvgDrawing::Set(std::string_view variable, engine::Color color) {
  return Set(variable, color.ToHex());
}

SvgDrawing& SvgDrawing::Add(const SvgDrawing& other, engine::Vec2 position, float scale) {
  // Copies the other drawing's markup as it is now. A later Set on this drawing reaches the copy
  // too, while later changes to `other` do not.
  markup_ += fmt::format(R"x(<g transform="translate({} {}) scale({})">{}</g>)x", position.x,
                         position.y, scale, other.markup_);
  return *this;
}

engine::Sprite SvgDrawing::ToSprite(engine::Vec2 size) const {
  if (support::Contains(markup_, "$")) {
    throw std::runtime_error(
        fmt::format("Theme art leaves ${} unset", Between(markup_, "$", "\"")));
  }
  // The viewBox equals the size, so one drawing unit is one unit of the sprite and the content is
  // not scaled to fit.
  return engine::Sprite::FromSvg(
      fmt::format(R"(<svg viewBox="0 0 {0} {1}" width="{0}" height="{1}" stroke-linecap="round" )"
                  R"(stroke-linejoin="round">{2}</svg>)",
                  size.x, size.y, ExpandMotifs(markup_)));
}

}  // namespace duovex::screens
