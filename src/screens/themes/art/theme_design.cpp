/*
 * Reads a theme's JSON file into a ThemeDesign. Load parses the text, hands the palette and the
 * blocks to small readers, and puts the file's path in front of the message when one of these
 * steps throws.
 */
#include "screens/themes/art/theme_design.h"

#include <cstddef>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/resources.h"
#include "support/json.h"

namespace duovex::screens {
namespace {

using support::JsonValue;

engine::Color ReadColor(const JsonValue& value) {
  if (const auto color = engine::Color::Parse(value.get<std::string>())) return *color;
  throw std::runtime_error(value.dump() + " is not a colour");
}

ThemePalette ReadPalette(const JsonValue& json) {
  const auto color = [&](const char* key) { return ReadColor(json.at(key)); };
  // The values fill ThemePalette by position, and all of them are colours, so the compiler does
  // not notice two that are swapped.
  return {color("background"), color("cell"), color("ink"),   color("play"),
          color("panel"),      color("warm"), color("alert"), color("star")};
}

BlockDesign ReadBlocks(const JsonValue& json) {
  BlockDesign blocks{json.at("style"), json.value("emblem", ""), json.at("corner"), {}};
  // Asks for as many colours as the array holds, nine: a shorter list in the file throws, and
  // entries past the ninth are ignored.
  for (std::size_t i = 0; i < blocks.colors.size(); ++i) {
    blocks.colors[i] = ReadColor(json.at("colors").at(i));
  }
  return blocks;
}

}  // namespace

ThemeDesign ThemeDesign::Load(contracts::Theme theme) {
  const std::string path = "themes/" + contracts::TemplatePathOf(theme).value() + ".json";
  try {
    const auto text = engine::Resources::Read(path);
    if (!text) throw std::runtime_error("the file is missing");
    const JsonValue json = JsonValue::parse(*text);
    return {json.at("title"), ReadPalette(json.at("palette")), ReadBlocks(json.at("blocks")),
            json.value("tile", ""), json.value("scene", "")};
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Cannot load {}: {}", path, error.what()));
  }
}

}  // namespace duovex::screens
