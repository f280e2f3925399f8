#include "engine/ui/canvas.h"
#include "screens/layout/panel_layouts.h"
#include "screens/panels/trash_ui.h"
#include "screens/widgets/controls.h"

namespace duovex::screens {
namespace {

using engine::Centered;
using engine::Object;
using engine::Vec2;
using enum ThemeColor;

constexpr float kDiscSize = 132;
constexpr Vec2 kIconSize{88, 88};

// The disc doubles under the pointer, about a pivot that keeps it centred on the moving icon.
engine::Image& AddDisc(Object& button) {
  constexpr Vec2 kTravel = TrashUI::kOverPosition - TrashUI::kRestPosition;
  const engine::Anchors anchors{.pivot = engine::kMiddle - kTravel / kDiscSize};
  return engine::AddShape(button, "Background",
                          {anchors, TrashUI::kRestPosition - kTravel, {kDiscSize, kDiscSize}},
                          engine::kWhite, kDiscSize);
}

void BuildCan(Object& button, TrashUI& trash) {
  trash.background = &AddDisc(button);
  trash.trash_icon = &engine::AddIcon(
      button, "TrashIcon", Centered(kIconSize, TrashUI::kRestPosition), Icon("trash_can"));
  Object& can = trash.trash_icon->Owner();
  engine::Image& lid = engine::AddIcon(can, "Lid", Centered(kIconSize), Icon("trash_lid"));
  trash.trash_images = {trash.trash_icon, &lid};

  trash.animator = &button.Add<TrashCanAnimator>();
  trash.animator->lid = &lid.Owner();
  for (int i = 0; i < TrashCanAnimator::kFull; ++i) {
    engine::Image& bar = engine::AddShape(
        can, "Bar", Centered({26.f + 2 * i, 10}, {0, 14.f * i - 22}), engine::kWhite, 4);
    bar.Owner().SetLocalScale({});
    trash.animator->bars[i] = &bar.Owner();
    trash.trash_images.push_back(&bar);
  }

  // Its pivot sits high, which centres the symbol in the can rather than in the whole icon.
  trash.play_image =
      &engine::AddIcon(button, "PlayImage",
                       {{.pivot = {0.5f, 0.7f}}, TrashUI::kRestPosition, {36, 36}}, Icon("play"));
  trash.play_image->Owner().SetActive(false);
}

// Stands in for the refill's video. A tap anywhere takes it.
engine::Button& AddVideoPlaceHolder(Object& parent) {
  engine::Button& cover =
      engine::AddButton(parent, "VideoPlaceHolder", engine::Stretched(), engine::kWhite, 0);
  cover.tint_children = false;
  Paint(cover, popupPanelBgColor, popupPanelBgColor);

  Object& card = AddCard(cover.Owner(), "Card", Centered({720, 480}), TrashTutorialBGColor).Owner();
  Paint(engine::AddIcon(card, "Icon", Centered({170, 170}, {0, 90}), Icon("video")),
        InkOn(TrashTutorialBGColor));
  AddLabel(card, "Text", Centered({600, 160}, {0, -100}), "Tap to empty\nthe trash can", 56,
           InkOn(TrashTutorialBGColor));
  cover.Owner().SetActive(false);
  return cover;
}

}  // namespace

void BuildTrash(Object& parent, UIManager& ui) {
  auto& trash = parent.AddChild("TrashUI").Add<TrashUI>();
  Object& container = AddContainer(*ui.in_game_container, "Trash");
  ui.trash_container = trash.trash_container = &container;
  // The canvas lets the pointer through during a drag, which is just when the can needs it.
  container.Add<engine::CanvasGroup>().ignore_parent_groups = true;

  Object& button =
      engine::AddNode(container, "TrashButton",
                      engine::CenteredAt(engine::kBottomLeft, {122, 48}, {kDiscSize, kDiscSize}));
  trash.trash_button = &button.Add<engine::Button>();
  trash.trash_button->tint_children = false;
  button.Add<TrashButton>();
  BuildCan(button, trash);

  trash.video_place_holder = &AddVideoPlaceHolder(*ui.in_game_container);
}

}  // namespace duovex::screens
