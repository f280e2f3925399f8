#include "screens/widgets/request_font_characters.h"

#include <string>

#include "engine/core/device.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"

namespace duovex::screens {
namespace {

constexpr std::string_view kNumbers = "0123456789full:-";
constexpr std::string_view kMainText =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:!?;.,'+%&()=*<>|_-"
    "üğşçöÜĞŞİÇÖı";
constexpr std::string_view kNewHighScore = "NewHighScore ";
constexpr double kSettled = 1;

}  // namespace

std::vector<RequestFontCharacters::Request> RequestFontCharacters::RequestsFor(int screen_height) {
  if (screen_height <= 480) return {{kNumbers, 26}, {kMainText, 22}, {kNewHighScore, 40}};
  if (screen_height <= 1280) {
    return {{kNumbers, 64}, {kNumbers, 56}, {kMainText, 34}, {kNewHighScore, 80}};
  }
  return {{kMainText, 100}, {kNumbers, 80}, {kMainText, 60}};
}

void RequestFontCharacters::Awake() {
  SceneSingleton::Awake();
  if (font_) engine::StartRoutine(*this, LayOut(*font_));
}

// Once the screen that woke it has shown and settled, since its first frames need none of these
// sizes, and before a player is likely to have opened a panel.
engine::Routine RequestFontCharacters::LayOut(engine::TextStyle font) {
  co_await engine::RealSeconds(kSettled);
  font.shrink_to_fit = false;
  for (const auto& [characters, size] : RequestsFor(engine::Screen::kHeight)) {
    font.size = static_cast<float>(size);
    const engine::TextLayout glyphs(
        {std::string(characters), font, {Owner().Size().x, 0}, engine::kWhite});
  }
}

}  // namespace duovex::screens
