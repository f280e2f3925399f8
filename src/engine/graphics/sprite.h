#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/offstage.h"
#include "engine/graphics/bitmap.h"

namespace duovex::engine {

// Something unchanging that can be painted at any size.
class Picture {
 public:
  virtual ~Picture() = default;

  virtual Vec2 NaturalSize() const = 0;
  virtual Bitmap Rasterize(int width, int height) const = 0;
};

// A shared reference to a picture, cheap to copy; empty by default. Nothing is rasterised until it
// is drawn, and then at the size shown.
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

  // An SVG, PNG or JPEG resource such as "icons/star.svg". A missing one is logged and empty.
  static Sprite Load(std::string_view path);
  // The root element needs a viewBox, or a width and a height.
  static Sprite FromSvg(std::string svg);
  static Sprite FromBitmap(Bitmap bitmap);

  // Rasterises the picture at that size on the offstage thread, and hands `done`, in a later frame,
  // the sprite with those pixels in hand: drawn at that size it is a plain copy, and at any other
  // it is rasterised afresh. Nothing is handed over for an empty sprite. `done` must guard what it
  // refers to. Main thread only.
  Offstage::Id RasterizeOffstage(int width, int height, std::function<void(Sprite)> done) const;

  explicit operator bool() const { return picture_ != nullptr; }
  Vec2 NaturalSize() const { return picture_ ? picture_->NaturalSize() : Vec2{}; }
  const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }

  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<const Picture> picture_;
};

}  // namespace duovex::engine
