/*
 * Builds the rotate and undo buttons under one full-screen node, together with their tutorials and
 * the manager that finds both. Each button is a root object that carries the canvas and the
 * power-up component, with a child face for the visible parts, so the face can be hidden without
 * switching the component off. AddPowerUp fills two results at once: the View, through which the
 * power-up drives its parts, and the PowerUpLook, which goes back to the caller for colouring. The
 * power-ups are created last, because they need finished views and the manager needs their
 * addresses.
 */
#include "game/powerups/power_up_widgets.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/palette.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/rotate_power_up.h"
#include "game/powerups/undo_power_up.h"
#include "game/tutorial/canvas_orders.h"
#include "game/tutorial/tutorial_layout.h"

namespace duovex::game {
namespace {

using engine::Centered;
using engine::Image;
using engine::Object;
using engine::Sprite;
using engine::Vec2;
namespace palette = engine::palette;

// From the middle of the screen's lower edge; the buttons fit between that edge and the tray.
constexpr Vec2 kRotatePosition{-105, 76};
constexpr Vec2 kUndoPosition{105, 76};
// With halos this wide, each button ends 6 above the screen's lower edge (76 - 70), and 70 stay
// free between the two.
constexpr float kHaloSize = 140;
constexpr float kDiscSize = 120;
constexpr float kBadgeSize = 56;
// Measured from the middle of the disc. The badge spans 24 to 80 to the right, so it overlaps the
// disc, whose edge is at 60, and sticks out past it.
constexpr Vec2 kBadgeOffset{52, 36};
// A grey that reads as switched off on light and dark themes alike.
constexpr engine::Color kLockedVeil = engine::Color::Rgb(0xA4A8B0, 0.74f);

// A circle that lets the pointer through to the button behind it.
Image& AddDisc(Object& parent, std::string name, float size, engine::Color color,
               Vec2 offset = {}) {
  // A corner radius of half the size turns the square into a circle.
  Image& disc = AddShape(parent, std::move(name), Centered({size, size}, offset), color, size / 2);
  disc.raycast_target = false;
  return disc;
}

// The disc, the icon and the badges become siblings of this object under the face, not its
// children. They are added later and so lie over the halo.
PowerUpButton& AddHaloButton(Object& face, std::string name) {
  Object& object = engine::AddNode(face, std::move(name));
  object.Add<Image>(Sprite::Load("art/power_up_halo.svg"));
  return object.Add<PowerUpButton>();
}

Object& AddVideoBadge(Object& face, PowerUpLook& look) {
  look.w2e_background = &AddDisc(face, "W2eBadge", kBadgeSize, palette::kAccent, kBadgeOffset);
  Object& badge = look.w2e_background->Owner();
  // 50 across in a badge of 56, so the ring sits 3 inside the badge's edge.
  look.w2e_ring = &AddDisc(badge, "Ring", kBadgeSize - 6, engine::kWhite);
  look.w2e_ring->outline_width = 4;
  look.w2e_icon = &AddIcon(badge, "Icon", Centered({30, 30}), Sprite::Load("icons/play.svg"));
  badge.SetActive(false);
  return badge;
}

Object& AddFreeBadge(Object& face) {
  Object& badge = AddDisc(face, "FreeBadge", kBadgeSize, palette::kDanger, kBadgeOffset).Owner();
  AddText(badge, "Count", engine::Stretched(), "1", {.size = 38, .bold = true}, engine::kWhite);
  badge.SetActive(false);
  return badge;
}

BasePowerUp::View AddPowerUp(Object& parent, const std::string& name, Vec2 position,
                             std::string_view icon, PowerUpLook& look) {
  Object& root = AddNode(parent, name + "PowerUp",
                         engine::CenteredAt(engine::kBottom, position, {kHaloSize, kHaloSize}));
  Object& face = engine::AddNode(root, "Face");
  PowerUpButton& button = AddHaloButton(face, name + "Button");
  look.button = &button;
  look.background = &AddDisc(face, "Background", kDiscSize, palette::kAccent);
  look.icon = &AddIcon(face, "Icon", Centered({72, 72}), Sprite::Load(icon));

  // Added after the disc and the icon, so the veil covers both. A fill of 0.25 greys a quarter of
  // the circle, and 0 leaves it clear.
  Image& timer = AddDisc(face, "TimerFill", kDiscSize, kLockedVeil);
  timer.fill = Image::Fill::Radial;
  timer.fill_amount = 0;

  // The state's name is for whoever inspects the scene, not for the player.
  engine::Text& info = AddText(face, "Info", engine::Stretched(), "");
  info.Owner().SetActive(false);

  // Braced initialisers run in the order written, so the canvas is added before the badges, and
  // the badges end up above the veil.
  return {.canvas = root.Add<engine::Canvas>(CanvasOrder::kButtonAtRest),
          .face = face,
          .button = button,
          .timer_fill = timer,
          .w2e_badge = AddVideoBadge(face, look),
          .free_badge = AddFreeBadge(face),
          .info_text = info};
}

}  // namespace

PowerUpWidgets BuildPowerUps(Object& in_game_container) {
  PowerUpWidgets widgets;
  // The lambda writes to `widgets` by reference, so this relies on Build running it before
  // returning.
  engine::Build("PowerUps", &in_game_container, [&widgets](Object& root) {
    Place(root, engine::Stretched());
    const auto rotate =
        AddPowerUp(root, "Rotate", kRotatePosition, "icons/rotate.svg", widgets.rotate);
    const auto undo = AddPowerUp(root, "Undo", kUndoPosition, "icons/undo.svg", widgets.undo);
    // The tutorials get the same positions as the buttons, which is what makes their hands point
    // at the right spots.
    const TutorialWidgets tutorials = BuildTutorials(root, kRotatePosition, kUndoPosition);
    widgets.ftue_undo_header = &tutorials.undo_header;
    widgets.ftue_undo_accept_button = &tutorials.undo_accept_button;
    // The manager keeps plain pointers to the two components and never deletes them. Undo also
    // receives the rotate button's canvas, so rotate has to be built first.
    root.Add<PowerUpManager>(
        tutorials.handler,
        std::vector<BasePowerUp*>{&rotate.canvas.Owner().Add<RotatePowerUp>(rotate),
                                  &undo.canvas.Owner().Add<UndoPowerUp>(undo, rotate.canvas)});
  });
  return widgets;
}

}  // namespace duovex::game
