#include "engine/graphics/uncovered.h"

#include <algorithm>

namespace duovex::engine {
namespace {

// The covers kept at once: a frame's few large cards and panels, not each small fill.
constexpr std::size_t kCovers = 4;

long Pixels(const PixelRect& rect) { return rect.Empty() ? 0 : long{rect.width} * rect.height; }

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return outer.Intersection(inner) == inner;
}

bool IsPlain(const DrawCommand& command) { return !command.picture && command.angle == 0; }

// What a plain fill paints for certain over anything under it.
bool Covers(const DrawCommand& command) { return IsPlain(command) && command.color.a >= 1; }

// `shown` without `cover`, as up to four strips: above, below, left and right.
Uncovered Without(const PixelRect& shown, const PixelRect& cover) {
  const PixelRect under = shown.Intersection(cover);
  const int right = shown.x + shown.width;
  const int bottom = shown.y + shown.height;
  const int under_right = under.x + under.width;
  const int under_bottom = under.y + under.height;
  Uncovered uncovered;
  for (const PixelRect& part :
       {PixelRect{shown.x, shown.y, shown.width, under.y - shown.y},
        PixelRect{shown.x, under_bottom, shown.width, bottom - under_bottom},
        PixelRect{shown.x, under.y, under.x - shown.x, under.height},
        PixelRect{under_right, under.y, right - under_right, under.height}}) {
    if (!part.Empty()) uncovered.parts[uncovered.count++] = part;
  }
  return uncovered;
}

Uncovered Whole(const PixelRect& within) { return {.parts = {within}, .count = 1}; }

}  // namespace

std::vector<Uncovered> Uncover(const DrawList& list, const PixelRect& target) {
  std::vector<Uncovered> shown(list.commands.size());
  // The largest covers among the commands after the one at hand, largest first.
  std::vector<PixelRect> covers;
  for (std::size_t i = list.commands.size(); i-- > 0;) {
    const DrawCommand& command = list.commands[i];
    const PixelRect within = command.clip.Intersection(target);
    const PixelRect painted =
        IsPlain(command) ? command.area.Intersection(within) : command.Reach().Intersection(within);
    if (painted.Empty() ||
        std::ranges::any_of(covers, [&](const auto& cover) { return Contains(cover, painted); })) {
      continue;
    }

    shown[i] = Whole(within);
    if (IsPlain(command)) {
      const auto most = std::ranges::max_element(
          covers, {}, [&](const PixelRect& cover) { return Pixels(cover.Intersection(painted)); });
      if (most != covers.end() && Pixels(most->Intersection(painted)) > 0) {
        shown[i] = Without(painted, *most);
      }
    }
    if (Covers(command)) {
      covers.push_back(painted);
      std::ranges::sort(covers, std::greater(), Pixels);
      if (covers.size() > kCovers) covers.pop_back();
    }
  }
  return shown;
}

}  // namespace duovex::engine
