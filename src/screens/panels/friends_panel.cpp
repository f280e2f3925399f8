/*
 * Fills a friend's row with a name, a score text and a picture, and resets or empties the list
 * that holds the rows.
 */
#include "screens/panels/friends_panel.h"

#include <utility>

namespace duovex::screens {

void FriendScoreItem::init(std::string name, std::string score_text,
                           const engine::Sprite& texture) {
  SetPicture(texture);
  name_label->text = std::move(name);
  score_label->text = std::move(score_text);
}

void FriendScoreItem::SetPicture(const engine::Sprite& texture) {
  // The picture widget is optional; a row without one still gets its texts.
  if (!picture) return;
  picture->sprite = texture;
  picture->Owner().SetActive(static_cast<bool>(texture));
}

void FriendsPanel::ResetScroll() { scroll_container->SetOffset(0); }

void FriendsPanel::ClearPrevious() {
  for (engine::Object* row : friends_grid->Children()) row->Destroy();
}

}  // namespace duovex::screens
