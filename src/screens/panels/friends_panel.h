#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// One friend of the list.
class FriendScoreItem : public engine::Component {
 public:
  void init(std::string name, std::string score_text, const engine::Sprite& texture);
  // An empty texture hides the picture.
  void SetPicture(const engine::Sprite& texture);
  std::int64_t GetScore() const { return score; }

  engine::Text* name_label = nullptr;
  engine::Text* score_label = nullptr;
  engine::Image* picture = nullptr;
  std::int64_t score = 0;
};

// The friends page of the bottom menu. Nothing fills its list.
class FriendsPanel : public SceneSingleton<FriendsPanel> {
 public:
  void ResetScroll();
  void SetFriendsList() { ResetScroll(); }
  void ClearPrevious();

  engine::Image* background = nullptr;
  // The resource path of a FriendScoreItem's template.
  std::string friend_item;
  engine::Object* friends_grid = nullptr;
  engine::ScrollView* scroll_container = nullptr;
};

}  // namespace duovex::screens
