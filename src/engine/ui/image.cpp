/*
 * Draws a sprite or a rounded shape in the image's colour, cut down by its fill. A rounded shape
 * without a sprite is first offered to the painter's DrawRounded; if that declines, or the image
 * is tiled, sliced or a partial pie, Draw puts what shapes the pixels into a Recipe and draws the
 * Look made from it. Look::Share hands equal recipes one picture, which lasts as long as some
 * image holds it. Straight fills only narrow the painter's clip and leave the picture as it is,
 * while a radial fill is part of the recipe.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/engine_state.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/vector_drawing.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace duovex::engine {
namespace {

constexpr double kPi = std::numbers::pi;

void AddRoundedPath(cairo_t* cairo, Vec2 size, float radius, float inset) {
  // The radius is limited before the inset comes off, so inner and outer corners share their
  // centres and a rim is equally wide all round. For 100 by 40 with radius 30 and inset 4, r is 20
  // - 4 = 16 and near is 20, the same centre as without the inset.
  const double r = std::max(std::min({radius, size.x / 2, size.y / 2}) - inset, 0.f);
  const double near = inset + r;
  cairo_new_sub_path(cairo);
  cairo_arc(cairo, size.x - near, near, r, -kPi / 2, 0);
  cairo_arc(cairo, size.x - near, size.y - near, r, 0, kPi / 2);
  cairo_arc(cairo, near, size.y - near, r, kPi / 2, kPi);
  cairo_arc(cairo, near, near, r, kPi, kPi * 1.5);
  cairo_close_path(cairo);
}

// Builds a bitmap from another, given the source coordinate for each coordinate of the result.
template <class Map>
Bitmap Remap(const Bitmap& source, int width, int height, Map map) {
  // Columns map alike in every row, so they are worked out once. The map must return an index
  // inside the source, as nothing checks it here.
  std::vector<int> columns(width);
  for (int x = 0; x < width; ++x) columns[x] = map(x, width, source.Width());
  Bitmap result(width, height);
  std::uint32_t* out = result.Pixels().data();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row =
        source.Pixels().data() + map(y, height, source.Height()) * source.Width();
    for (const int column : columns) *out++ = row[column];
  }
  return result;
}

// Where each pixel lies around the centre, as a share of a turn clockwise from the top. A pie is
// redrawn many times at one size as it empties, so the shares for the last size are kept.
const std::vector<double>& TurnShares(int width, int height) {
  struct Shares {
    int width = 0;
    int height = 0;
    std::vector<double> of_pixels;
  };
  Shares& shares = Singleton<Shares>();
  // The reference returned is to shared storage, and its contents change with the next call for
  // another size.
  if (shares.width == width && shares.height == height) return shares.of_pixels;
  shares = {width, height, std::vector<double>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Taken at the pixel's centre, with x before y, so that the angle is 0 at the top and grows
      // clockwise.
      const double angle = std::atan2(x + 0.5 - width / 2.0, height / 2.0 - y - 0.5);
      // Angles left of the centre are negative: a quarter turn back is -0.25, which becomes 0.75.
      shares.of_pixels[y * width + x] = std::fmod(angle / (2 * kPi) + 1, 1);
    }
  }
  return shares.of_pixels;
}

void KeepSector(Bitmap& bitmap, float amount) {
  const std::vector<double>& shares = TurnShares(bitmap.Width(), bitmap.Height());
  std::uint32_t* pixel = bitmap.Pixels().data();
  for (const double share : shares) {
    // Clears only the top byte, the alpha, of pixels past the sector.
    if (share >= amount) *pixel &= 0xFFFFFF;
    ++pixel;
  }
}

// A pie is redrawn only when its rim moves by a pixel. The steps fall on the eighths, where the
// pie shows exactly its amount.
float VisibleSector(float amount, Vec2 pixels) {
  const float rim = static_cast<float>(kPi) * std::max(pixels.x, pixels.y);
  // At 100 pixels the rim is about 314, which gives 320 steps; 0.25 falls on step 80 exactly, and
  // 0.001 rounds to 0, so nothing is drawn.
  const float steps = 8 * std::max(1.f, std::ceil(rim / 8));
  return std::min(std::round(amount * steps) / steps, 1.f);
}

Rect FitInto(const Rect& box, Vec2 size) {
  // A size of 200 by 100 in a box of 100 by 100 is scaled by 0.5 to 100 by 50, centred. The size
  // must not be 0 on either side.
  return Rect::Around(box.Center(), size * std::min(box.width / size.x, box.height / size.y));
}

}  // namespace

struct Image::Look : Picture {
  // Whatever changes the pixels has to be a field here, or images that differ would share a
  // picture. The colour is left out because it is applied when drawing.
  struct Recipe {
    Sprite sprite;
    Mode mode;
    Vec2 size;
    float border;
    float radius;
    float outline;
    float sector;

    bool operator==(const Recipe&) const = default;
  };

  explicit Look(Recipe from) : recipe(std::move(from)) {}
  static std::shared_ptr<const Look> Share(const Recipe& recipe);

  Vec2 NaturalSize() const override { return recipe.size; }

  Bitmap Rasterize(int width, int height) const override {
    if (recipe.sector >= 1) return Paint(width, height);
    Bitmap bitmap = Whole(width, height);
    KeepSector(bitmap, recipe.sector);
    return bitmap;
  }

  Bitmap Paint(int width, int height) const {
    return recipe.sprite ? PaintSprite(width, height) : PaintShape(width, height);
  }

  // A pie is cut from its whole picture each time its rim moves, so the whole picture of the last
  // pie is kept.
  Bitmap Whole(int width, int height) const {
    struct Kept {
      Recipe recipe;
      Bitmap bitmap;
    };
    Kept& kept = Singleton<Kept>();
    Recipe whole = recipe;
    // Makes the comparison ignore how far the pie has emptied.
    whole.sector = 1;
    // There is one slot for all pies, so two of different looks or sizes drawn in turn each paint
    // their whole picture again.
    if (kept.recipe != whole || kept.bitmap.Width() != width || kept.bitmap.Height() != height)
      kept = {whole, Paint(width, height)};
    return kept.bitmap;
  }

  Bitmap PaintShape(int width, int height) const {
    return DrawWithCairo(width, height, 0xFFFFFF, [&](cairo_t* cairo) {
      cairo_scale(cairo, width / recipe.size.x, height / recipe.size.y);
      AddRoundedPath(cairo, recipe.size, recipe.radius, 0);
      if (recipe.outline > 0) AddRoundedPath(cairo, recipe.size, recipe.radius, recipe.outline);
      // Both paths run the same way round, so the winding rule would fill the middle; even-odd
      // leaves it open and only the rim is painted.
      cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
      cairo_set_source_rgb(cairo, 1, 1, 1);
      cairo_fill(cairo);
    });
  }

  Bitmap PaintSprite(int width, int height) const {
    const Picture& picture = *recipe.sprite.GetPicture();
    if (recipe.mode == Mode::Fit || recipe.mode == Mode::Stretch)
      return picture.Rasterize(width, height);

    // The width alone sets the scale for both directions, so tiles and corners keep their
    // proportions.
    const float scale = width / recipe.size.x;
    const auto pixels = [scale](float length) {
      // At least 1, since a tile of 0 pixels would make the remainder below divide by 0.
      return std::max(1, static_cast<int>(length * scale + 0.5f));
    };
    const Bitmap source =
        picture.Rasterize(pixels(picture.NaturalSize().x), pixels(picture.NaturalSize().y));
    if (recipe.mode == Mode::Tiled) {
      return Remap(source, width, height, [](int at, int, int period) { return at % period; });
    }
    return Remap(source, width, height,
                 [border = pixels(recipe.border)](int at, int length, int natural) {
                   // With a border of 10, a length of 100 and a source of 40, position 5 reads 5,
                   // 95 reads 35 and 50 reads 10 + 40 * 20 / 80 = 20. The last line is reached
                   // only when length exceeds both edges, so its divisor is positive.
                   const int edge = std::min({border, length / 2, natural / 2});
                   if (at < edge) return at;
                   if (at >= length - edge) return natural - (length - at);
                   return edge + (at - edge) * (natural - 2 * edge) / (length - 2 * edge);
                 });
  }

  Recipe recipe;
};

// Images that look alike share one picture, and with it the renderer's texture: a page of tiles
// needs one rim, not one for each tile.
std::shared_ptr<const Image::Look> Image::Look::Share(const Recipe& recipe) {
  struct Shared {
    std::vector<std::weak_ptr<const Look>> looks;
  };
  auto& looks = Singleton<Shared>().looks;
  // Weak entries let a picture go with its last user; sweeping out the expired ones first leaves
  // lock() a picture to return for each that remains.
  std::erase_if(looks, [](const auto& look) { return look.expired(); });
  for (const auto& known : looks) {
    if (auto look = known.lock(); look->recipe == recipe) return look;
  }
  auto look = std::make_shared<const Look>(recipe);
  looks.push_back(look);
  return look;
}

void Image::Draw(Painter& painter) {
  Rect rect = Owner().LocalRect();
  if (rect.Empty() || fill_amount <= 0) return;
  // Done before the fill, so that the share is cut from the fitted picture and not from the empty
  // bands beside it.
  if (sprite && mode == Mode::Fit) rect = FitInto(rect, sprite.NaturalSize());

  const float sector =
      fill == Fill::Radial ? VisibleSector(fill_amount, painter.PixelSize(rect)) : 1;
  if (sector <= 0) return;
  Rect filled = rect;
  if (fill != Fill::Radial)
    (fill == Fill::FromLeft ? filled.width : filled.height) *= std::min(fill_amount, 1.f);
  Painter within = filled == rect ? painter : painter.ClippedTo(filled);

  const bool plain_rounded = !sprite && (corner_radius > 0 || outline_width > 0) && sector >= 1;
  if (plain_rounded &&
      within.DrawRounded(rect, corner_radius, std::max(outline_width, 0.f), color, pieces_)) {
    return;
  }
  const bool composed =
      sprite ? mode == Mode::Sliced || mode == Mode::Tiled : corner_radius > 0 || outline_width > 0;
  std::shared_ptr<const Picture> picture = sprite.GetPicture();
  if (composed || sector < 1) {
    const Look::Recipe recipe{sprite,        mode,          rect.Size(), slice_border,
                              corner_radius, outline_width, sector};
    // The look is kept while its recipe stays equal, which spares the search through the shared
    // ones.
    if (!look_ || look_->recipe != recipe) look_ = Look::Share(recipe);
    picture = look_;
  }
  within.Draw(picture, rect, color);
}

std::optional<PixelRect> Image::ShownPixelSize(const Sprite& shown) const {
  // The outermost canvas sets the view, as it does when the frame is composed.
  const Canvas* outer = nullptr;
  for (const Object* at = &Owner(); at; at = at->Parent()) {
    // No stop at the first canvas found: the last one met on the way up is the outermost.
    if (const auto* canvas = at->Get<Canvas>()) outer = canvas;
  }
  if (!shown || !outer || outer->IsOffScreen() || !HasEngine()) return std::nullopt;
  const PixelRect viewport = State().window.Viewport();
  const Vec2 canvas = outer->Owner().Size();
  const Vec2 view{viewport.width / canvas.x, viewport.height / canvas.y};

  Rect rect = Owner().LocalRect();
  if (mode == Mode::Fit) rect = FitInto(rect, shown.NaturalSize());
  const Vec2 scale = view * Owner().WorldTransform().scale;
  // A mirrored object has a negative scale but still covers pixels: 300 units at scale -1 and a
  // view of 0.5 make 150.
  const Vec2 size = rect.Size() * Vec2{std::abs(scale.x), std::abs(scale.y)};
  // Rounded as a picture's size is when it is drawn.
  const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
  const PixelRect pixels{0, 0, round(size.x), round(size.y)};
  if (pixels.Empty()) return std::nullopt;
  return pixels;
}

}  // namespace duovex::engine
