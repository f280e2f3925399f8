#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"
#include "screens/manager/scene_singleton.h"

namespace duovex::screens {

// Has the UI's glyphs laid out in its first frame, so that no panel stalls on its first text. That
// waits until the frame that builds the UI has shown its first screen.
class RequestFontCharacters : public SceneSingleton<RequestFontCharacters> {
 public:
  struct Request {
    std::string_view characters;
    int size;
  };

  // Without a font it does nothing.
  explicit RequestFontCharacters(std::optional<engine::TextStyle> font) : font_(font) {}

  static std::vector<Request> RequestsFor(int screen_height);

 protected:
  void Start() override;

 private:
  std::optional<engine::TextStyle> font_;
};

}  // namespace duovex::screens
