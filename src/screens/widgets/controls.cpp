/*
 * Builds the buttons, labels, rows, counters and cards that panels are assembled from, by adding
 * objects under a given parent. A captioned button is made with its icon and caption unplaced, and
 * ArrangeAsTile or ArrangeAsWide then places them. The tile arrangement takes effect at once,
 * while the wide one waits in a WideArrangement on the button until the next layout. Other small
 * components handle the dip of a pressed face and the width of a row's label.
 */
#include "screens/widgets/controls.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/text/text_layout.h"
#include "engine/ui/layout.h"
#include "screens/themes/contrast.h"

namespace duovex::screens {
namespace {

using engine::Centered;
using engine::Object;
using engine::Placement;
using engine::Vec2;

constexpr float kRimWidth = 6;

// Makes its object shrink a little under the finger.
class PressDip : public engine::PointerTarget {
 public:
  // Needs a Button on the same object, which AddFace provides. A button that is not interactable
  // does not dip.
  void OnPointerDown() override {
    if (Owner().Get<engine::Button>()->IsInteractable()) ScaleTo(0.96f);
  }
  // Not conditional, so a button that stops being interactable in mid-press still returns to full
  // size.
  void OnPointerUp() override { ScaleTo(1); }

 protected:
  // A button hidden in mid-press would otherwise still be shrunken when it next appears.
  void OnDisable() override {
    engine::tween::Cancel(tween_);
    Owner().SetUniformScale(1);
  }

 private:
  void ScaleTo(float scale) {
    // In a quick tap the release comes before the dip has ended, and two tweens would then drive
    // the same scale.
    engine::tween::Cancel(tween_);
    tween_ = engine::tween::Scale(Owner(), {scale, scale}, 0.06f).Id();
  }

  engine::TweenId tween_ = 0;
};

// Keeps a label as wide as its text, so that a row can close up around it.
class FitWidth : public engine::Layout {
 public:
  // Only the width follows the text; the height stays as it was placed.
  void Arrange() override {
    Owner().SetSize({Owner().Get<engine::Text>()->PreferredSize().x, Owner().Size().y});
  }
};

// Sets a wide button's icons beside its caption when the button is first laid out, which is when
// it first shows: measuring a caption costs a font look-up at each new size, and most buttons stay
// hidden at start. The caption is measured as it stood when the arrangement was asked for.
class WideArrangement : public engine::Layout {
 public:
  explicit WideArrangement(const IconButton& button) : button_(button) {}

  // The height is taken now along with the caption, so a button that is resized or given new text
  // afterwards needs another Ask. Asking again before the layout replaces the waiting request.
  void Ask() {
    height_ = button_.Owner().Size().y;
    caption_ = button_.caption->LayoutRequest();
  }
  void Cancel() { caption_.reset(); }
  void AddIcon(Object& icon) { stand_ins_.push_back(&icon); }

  void Arrange() override {
    if (!caption_) return;
    // Taking the request out makes the arrangement run once for each Ask; later layouts return at
    // the check above.
    const float text = engine::TextLayout(*std::exchange(caption_, std::nullopt)).Size().x;
    const float icon = height_ * 0.5f;
    const float gap = height_ * 0.14f;
    // Icon, gap and text are centred as one group. With a height of 210 and a text 300 wide, the
    // icon is 105 and the gap 29.4, so the icon's centre is at -164.7 and the caption's at 67.2.
    // The group then reaches from -217.2 to 217.2.
    const Placement icon_place = Centered({icon, icon}, {-(gap + text) / 2, 0});
    engine::Place(button_.icon->Owner(), icon_place);
    for (Object* stand_in : stand_ins_) engine::Place(*stand_in, icon_place);
    engine::Place(button_.caption->Owner(), Centered({text, height_}, {(gap + icon) / 2, 0}));
  }

 private:
  // A copy of the pointers, so the caller's IconButton need not outlive the call.
  IconButton button_;
  std::vector<Object*> stand_ins_;
  float height_ = 0;
  std::optional<engine::TextLayout::Request> caption_;
};

WideArrangement& WideArrangementOf(const IconButton& button) {
  auto* arrangement = button.Owner().Get<WideArrangement>();
  return arrangement ? *arrangement : button.Owner().Add<WideArrangement>(button);
}

engine::Image& AddPaintedIcon(Object& parent, const Placement& placement, std::string_view icon,
                              const Ink& ink) {
  engine::Image& image = engine::AddIcon(parent, "Icon", placement, Icon(icon));
  Paint(image, ink);
  return image;
}

// The icon and caption have empty placements and the caption's size is 0, so the caller must
// follow with ArrangeAsTile or ArrangeAsWide.
IconButton AddCaptionedButton(Object& parent, std::string name, const Placement& placement,
                              std::string_view icon, std::string caption, const Ink& ink) {
  engine::Button& face = AddFace(parent, std::move(name), placement);
  engine::Image& image = AddPaintedIcon(face.Owner(), {}, icon, ink);
  engine::Text& label = AddLabel(face.Owner(), "Caption", {}, std::move(caption), 0, ink);
  label.style.wrap = false;
  return {&face, &image, &label};
}

}  // namespace

engine::Sprite Icon(std::string_view name) {
  return engine::Sprite::Load("icons/" + std::string(name) + ".svg");
}

engine::Image& AddLogo(Object& parent, const Placement& placement) {
  // The row needs a place more than three times as wide as it is high: 832 by 210 takes it, while
  // 600 by 200, at exactly three, does not.
  const bool wide = placement.size_delta.x > 3 * placement.size_delta.y;
  return engine::AddIcon(parent, "Logo", placement,
                         engine::Sprite::Load(wide ? "art/logo_row.svg" : "art/logo.svg"));
}

engine::Button& AddFace(Object& parent, std::string name, const Placement& placement,
                        float corner_radius) {
  engine::Button& button =
      engine::AddButton(parent, std::move(name), placement, engine::kWhite, corner_radius);
  button.tint_children = false;
  button.Owner().Add<PressDip>();
  return button;
}

IconButton AddTile(Object& parent, std::string name, const Placement& placement,
                   std::string_view icon, std::string caption, const Ink& ink) {
  const IconButton tile =
      AddCaptionedButton(parent, std::move(name), placement, icon, std::move(caption), ink);
  ArrangeAsTile(tile);
  return tile;
}

IconButton AddWideButton(Object& parent, std::string name, const Placement& placement,
                         std::string_view icon, std::string caption, const Ink& ink) {
  const IconButton button =
      AddCaptionedButton(parent, std::move(name), placement, icon, std::move(caption), ink);
  ArrangeAsWide(button);
  return button;
}

// The corner radius is half the height, so only a square placement gives a disc. The caption stays
// null, so the result must not go to ArrangeAsTile or ArrangeAsWide, which both use it.
IconButton AddRoundButton(Object& parent, std::string name, const Placement& placement,
                          std::string_view icon, const Ink& ink) {
  const Vec2 size = placement.size_delta;
  engine::Button& face = AddFace(parent, std::move(name), placement, size.y / 2);
  return {&face, &AddPaintedIcon(face.Owner(), Centered(size * 0.55f), icon, ink)};
}

void ArrangeAsTile(const IconButton& button) {
  // A wide arrangement that is still waiting would otherwise undo these places at the next layout.
  if (auto* wide = button.Owner().Get<WideArrangement>()) wide->Cancel();
  const Vec2 size = button.Owner().Size();
  // The offsets are fixed and suit kTileSize: in a tile 210 high, the icon spans -22 to 74 and the
  // caption -83 to -33. Only the caption's width follows the button, 174 for a tile 190 wide.
  engine::Place(button.icon->Owner(), Centered({96, 96}, {0, 26}));
  engine::Place(button.caption->Owner(), Centered({size.x - 16, 50}, {0, -58}));
  button.caption->style.size = 34;
  button.caption->style.shrink_to_fit = true;
}

// The style must be set before Ask, which captures the caption for measuring. At a height of 210
// the text size is 79.8.
void ArrangeAsWide(const IconButton& button) {
  button.caption->style.size = button.Owner().Size().y * 0.38f;
  button.caption->style.shrink_to_fit = false;
  WideArrangementOf(button).Ask();
}

engine::Image& AddStandInIcon(const IconButton& button, std::string name, engine::Sprite sprite) {
  const Object& icon = button.icon->Owner();
  engine::Image& stand_in =
      engine::AddIcon(button.Owner(), std::move(name),
                      Centered(icon.Size(), icon.AnchoredPosition()), std::move(sprite));
  WideArrangementOf(button).AddIcon(stand_in.Owner());
  return stand_in;
}

// The index counts from 0. For four tiles the step is 190 + 24 = 214, which puts the centres at
// -321, -107, 107 and 321, and the row fills kColumnWidth exactly.
Placement TileSlot(int index, int count, float y) {
  return Centered(kTileSize, {(index - (count - 1) / 2.f) * (kTileSize.x + kGap), y});
}

engine::Text& AddLabel(Object& parent, std::string name, const Placement& placement,
                       std::string text, float size, Ink ink, engine::Align align) {
  engine::Text& label = engine::AddText(parent, std::move(name), placement, std::move(text),
                                        {.size = size, .bold = true, .align = align});
  Paint(label, std::move(ink));
  return label;
}

Object& AddRow(Object& parent, std::string name, const Placement& placement, float gap) {
  Object& row = engine::AddNode(parent, std::move(name), placement);
  row.Add<engine::StackLayout>(engine::StackLayout::Direction::Horizontal, gap);
  return row;
}

engine::Text& AddRowLabel(Object& row, std::string name, std::string text, float size, Ink ink) {
  // The width given here is only a start, as FitWidth replaces it; the height of 1.4 times the
  // text size remains.
  engine::Text& label = AddLabel(row, std::move(name), Centered({size, size * 1.4f}),
                                 std::move(text), size, std::move(ink));
  label.style.wrap = label.style.shrink_to_fit = false;
  label.Owner().Add<FitWidth>();
  return label;
}

Counter AddCounter(Object& parent, std::string name, const Placement& placement,
                   std::string_view icon, float text_size, const Ink& ink) {
  // The gap and the icon scale with the text: a size of 40 gives a gap of 10 and an icon of 44.
  Object& row = AddRow(parent, std::move(name), placement, text_size * 0.25f);
  engine::Image& image = AddPaintedIcon(row, Centered(Vec2{1, 1} * text_size * 1.1f), icon, ink);
  return {&image, &AddRowLabel(row, "Count", "0", text_size, ink)};
}

engine::Image& AddCard(Object& parent, std::string name, const Placement& placement,
                       ThemeColor surface) {
  engine::Image& card =
      engine::AddShape(parent, std::move(name), placement, engine::kWhite, kCardRadius);
  Paint(card, Slot(surface));

  engine::Image& rim =
      engine::AddShape(card.Owner(), "Rim", engine::Stretched(), engine::kWhite, kCardRadius);
  rim.outline_width = kRimWidth;
  // The rim stretches over the whole card, so it must not take the pointer from what it covers.
  rim.raycast_target = false;
  Paint(rim, [surface](const contracts::ThemeDictionary& theme) {
    return Mix(theme.Color(surface), theme.Color(ThemeColor::MainMenuScoreTextColor), 0.3f);
  });
  return card;
}

engine::Image& AddBackdrop(Object& parent) {
  return engine::AddShape(parent, "BackGround", engine::Stretched(), engine::kTransparent);
}

Object& AddContainer(Object& parent, std::string name) {
  Object& container = engine::AddNode(parent, std::move(name));
  container.SetActive(false);
  return container;
}

}  // namespace duovex::screens
