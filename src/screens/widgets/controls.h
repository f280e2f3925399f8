#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "screens/widgets/theme_paint.h"

// The pieces that every panel is made of, so that all share one look.
namespace duovex::screens {

inline constexpr float kCardRadius = 64;
inline constexpr float kTileRadius = 44;
// Buttons stand in a column this wide: one wide button, or four tiles.
inline constexpr float kColumnWidth = 832;
inline constexpr float kGap = 24;
inline constexpr engine::Vec2 kTileSize{190, 210};
inline constexpr engine::Vec2 kWideButtonSize{kColumnWidth, 210};

// An icon of the family, by name: "star".
engine::Sprite Icon(std::string_view name);

// The logo, in one row or in two, whichever suits the place.
engine::Image& AddLogo(engine::Object& parent, const engine::Placement& placement);

// A button whose face is white until the theme manager or Paint colours it. Its tints leave the
// icon and the caption alone.
struct IconButton {
  engine::Button* button = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* caption = nullptr;

  engine::Object& Owner() const { return button->Owner(); }
};

// A bare face that dips while it is pressed.
engine::Button& AddFace(engine::Object& parent, std::string name,
                        const engine::Placement& placement, float corner_radius = kTileRadius);

// The icon above the caption.
IconButton AddTile(engine::Object& parent, std::string name, const engine::Placement& placement,
                   std::string_view icon, std::string caption, const Ink& ink);
// The icon beside the caption, both sized to suit the button's height.
IconButton AddWideButton(engine::Object& parent, std::string name,
                         const engine::Placement& placement, std::string_view icon,
                         std::string caption, const Ink& ink);
// A disc without a caption.
IconButton AddRoundButton(engine::Object& parent, std::string name,
                          const engine::Placement& placement, std::string_view icon,
                          const Ink& ink);

// Turn a tile into a wide button, and back. A wide button is arranged when it is next laid out.
void ArrangeAsTile(const IconButton& button);
void ArrangeAsWide(const IconButton& button);
// An icon that a wide button can show in place of its own, kept where its own is.
engine::Image& AddStandInIcon(const IconButton& button, std::string name, engine::Sprite sprite);

// The place of a tile in a centred row of `count`.
engine::Placement TileSlot(int index, int count, float y);

// Bold text in a theme's colour.
engine::Text& AddLabel(engine::Object& parent, std::string name, const engine::Placement& placement,
                       std::string text, float size, Ink ink,
                       engine::Align align = engine::Align::Center);

// Its active children side by side, in an object that is as wide as they are.
engine::Object& AddRow(engine::Object& parent, std::string name, const engine::Placement& placement,
                       float gap);
// A label for a row, always as wide as its text.
engine::Text& AddRowLabel(engine::Object& row, std::string name, std::string text, float size,
                          Ink ink);

// An icon with a number beside it, centred together however long the number is.
struct Counter {
  engine::Image* icon = nullptr;
  engine::Text* label = nullptr;
};
Counter AddCounter(engine::Object& parent, std::string name, const engine::Placement& placement,
                   std::string_view icon, float text_size, const Ink& ink);

// A panel's surface, with a rim that sets it off.
engine::Image& AddCard(engine::Object& parent, std::string name, const engine::Placement& placement,
                       ThemeColor surface = ThemeColor::mainBgColor);

// Covers the screen and keeps the pointer from what lies below.
engine::Image& AddBackdrop(engine::Object& parent);

// A child that covers its parent and starts inactive: a panel's container.
engine::Object& AddContainer(engine::Object& parent, std::string name = "Container");

}  // namespace duovex::screens
