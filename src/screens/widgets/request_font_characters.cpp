/*
 * Measures sets of characters in a temporary text object, so that their glyphs have been laid out
 * at the listed sizes before a panel needs them. The screen's height decides the sets and sizes.
 */
#include "screens/widgets/request_font_characters.h"

#include <string>

#include "engine/core/device.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace duovex::screens {
namespace {

constexpr std::string_view kNumbers = "0123456789full:-";
constexpr std::string_view kMainText =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789:!?;.,'+%&()=*<>|_-"
    "üğşçöÜĞŞİÇÖı";
constexpr std::string_view kNewHighScore = "NewHighScore ";

}  // namespace

// The bounds are inclusive: a height of 480 takes the first list, 481 to 1280 the second, and
// anything above the third.
std::vector<RequestFontCharacters::Request> RequestFontCharacters::RequestsFor(int screen_height) {
  if (screen_height <= 480) return {{kNumbers, 26}, {kMainText, 22}, {kNewHighScore, 40}};
  if (screen_height <= 1280) {
    return {{kNumbers, 64}, {kNumbers, 56}, {kMainText, 34}, {kNewHighScore, 80}};
  }
  return {{kMainText, 100}, {kNumbers, 80}, {kMainText, 60}};
}

void RequestFontCharacters::Start() {
  if (!font_) return;

  engine::Text& scratch = engine::AddText(Owner(), "Glyphs", engine::Stretched(), "", *font_);
  for (const auto& [characters, size] : RequestsFor(engine::Screen::kHeight)) {
    scratch.text = characters;
    scratch.style.size = size;
    // The result is dropped, as the call is made for the layout work behind it.
    scratch.PreferredSize();
  }
  scratch.Owner().Destroy();
}

}  // namespace duovex::screens
