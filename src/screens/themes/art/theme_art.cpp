/*
 * Turns a theme's design into sprites for blocks, cells, outline, scene, tile and preview. Square
 * is the common step: it loads a drawing and fills in the shades derived from one colour. The
 * preview reuses the same block and cell drawings, so it shows the squares that the theme has in
 * play.
 */
#include "screens/themes/art/theme_art.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "engine/core/device.h"
#include "screens/themes/art/svg_drawing.h"
#include "screens/themes/contrast.h"

namespace duovex::screens {
namespace {

using contracts::Type;
using engine::Screen;
using engine::Vec2;

constexpr Vec2 kBlockSize{96, 96};
constexpr Vec2 kTileSize{120, 120};

SvgDrawing Square(const std::string& name, const BlockDesign& blocks, engine::Color fill) {
  // The emblem goes in before the colours, so colour variables inside it are replaced by the calls
  // that follow.
  return SvgDrawing::Load(name)
      .Set("corner", std::to_string(blocks.corner))
      .Set("emblem", blocks.emblem)
      .Set("fill", fill)
      .Set("light", Mix(fill, engine::kWhite, 0.25f))
      .Set("pale", Mix(fill, engine::kWhite, 0.7f))
      .Set("shade", Mix(fill, engine::kBlack, 0.18f))
      .Set("deep", Mix(fill, engine::kBlack, 0.62f));
}

SvgDrawing Block(const ThemeDesign& design, Type type) {
  // Type 1 takes the first colour. Type::Empty is 0, so the subtraction wraps to a huge index and
  // at() throws, as it does for a type without a colour.
  return Square("blocks/" + design.blocks.style, design.blocks,
                design.blocks.colors.at(static_cast<std::size_t>(type) - 1));
}

SvgDrawing Cell(const ThemeDesign& design) {
  return Square("cell", design.blocks, design.palette.cell);
}

SvgDrawing PreviewBoard(const ThemeDesign& design) {
  // Block types by number, 0 for an empty cell.
  constexpr std::array<std::array<int, 4>, 4> kCells = {
      {{2, 0, 0, 1}, {2, 2, 0, 1}, {0, 5, 5, 1}, {3, 5, 5, 0}}};
  // Squares are 96 wide, which leaves a gap of 8 between them and makes the board 3 * 104 + 96 =
  // 408 on each side.
  constexpr float kPitch = 104;
  // Each kind of square is read and coloured once, however many cells show it.
  std::map<int, SvgDrawing> squares;
  SvgDrawing board;
  for (std::size_t y = 0; y < kCells.size(); ++y) {
    for (std::size_t x = 0; x < kCells[y].size(); ++x) {
      const auto type = static_cast<Type>(kCells[y][x]);
      // Inserts an empty drawing only for a number not met before, and `made` tells whether it
      // still has to be filled. The 16 cells need just five drawings: 0, 1, 2, 3 and 5.
      auto [square, made] = squares.try_emplace(kCells[y][x]);
      if (made) square->second = type == Type::Empty ? Cell(design) : Block(design, type);
      board.Add(square->second, {x * kPitch, y * kPitch});
    }
  }
  return board;
}

}  // namespace

engine::Sprite BlockSprite(const ThemeDesign& design, Type type) {
  return Block(design, type).ToSprite(kBlockSize);
}

engine::Sprite CellSprite(const ThemeDesign& design) { return Cell(design).ToSprite(kBlockSize); }

engine::Sprite OutlineSprite(const ThemeDesign& design) {
  return Square("outline", design.blocks, engine::kWhite).ToSprite(kBlockSize);
}

engine::Sprite SceneSprite(const ThemeDesign& design) {
  // A theme may have no scene; the empty sprite spares Load a name that matches no drawing.
  if (design.scene.empty()) return {};
  // No variables are set here, so a scene has to come with its own colours, or ToSprite throws.
  return SvgDrawing::Load("scenes/" + design.scene).ToSprite(Screen::kSize);
}

engine::Sprite TileSprite(const ThemeDesign& design) {
  if (design.tile.empty()) return {};
  // A tone between the background and the cell colour, so one tile drawing suits any palette.
  return SvgDrawing::Load("tiles/" + design.tile)
      .Set("tone", Mix(design.palette.background, design.palette.cell, 0.4f))
      .ToSprite(kTileSize);
}

engine::Sprite PreviewSprite(const ThemeDesign& design) {
  SvgDrawing preview = SvgDrawing::Rectangle(Screen::kSize, design.palette.background);
  if (!design.scene.empty()) preview.Add(SvgDrawing::Load("scenes/" + design.scene));
  // Added last to lie over the scene. At scale 2 the board is 816 wide and runs from 132 to 948
  // across and from 500 to 1316 down.
  return preview.Add(PreviewBoard(design), {132, 500}, 2).ToSprite(Screen::kSize);
}

}  // namespace duovex::screens
