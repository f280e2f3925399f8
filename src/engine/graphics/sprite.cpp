#include "engine/graphics/sprite.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "engine/engine_state.h"
#include "engine/graphics/image_library.h"
#include "engine/graphics/surface.h"
#include "engine/io/resources.h"
#include "support/text.h"

namespace duovex::engine {
namespace {

// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
  std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  const auto start = root.find(" " + attribute + "=");
  if (start == root.npos) return {};
  root.remove_prefix(std::min(root.size(), start + attribute.size() + 3));

  std::vector<float> numbers;
  for (const std::string& word :
       support::SplitNonEmpty(root.substr(0, root.find_first_of("\"'")), " ")) {
    std::from_chars(word.data(), word.data() + word.size(), numbers.emplace_back());
  }
  return numbers;
}

Vec2 SvgSize(std::string_view svg) {
  const auto width = RootNumbers(svg, "width");
  const auto height = RootNumbers(svg, "height");
  if (!width.empty() && !height.empty() && width[0] > 0 && height[0] > 0)
    return {width[0], height[0]};
  const auto box = RootNumbers(svg, "viewBox");
  return box.size() == 4 && box[2] > 0 && box[3] > 0 ? Vec2{box[2], box[3]} : Vec2{100, 100};
}

// Without the image library the game would be played blind, so the player is told what to install
// and the game ends. Said once.
void SayThePicturesCannotBeDrawn() {
  static std::once_flag said;
  std::call_once(said, [] {
    Runtime::QuitSaying(fmt::format(
        "Duovex cannot draw its pictures: SDL's image library is missing or incomplete.\n"
        "Install the package {} and start the game again.",
        ImageLibrary::kPackage));
  });
}

class SvgPicture : public Picture {
 public:
  explicit SvgPicture(std::string svg) : svg_(std::move(svg)), size_(SvgSize(svg_)) {}

  Vec2 NaturalSize() const override { return size_; }

  // Kept on disk between runs, when the engine has somewhere to keep it. A picture that cannot be
  // drawn is blank, and drawn again next time.
  Bitmap Rasterize(int width, int height) const override {
    const auto draw = [&] { return Draw(width, height); };
    Bitmap drawn = HasEngine() ? State().pictures.Get(svg_, width, height, draw) : draw();
    return drawn.Empty() ? Bitmap(width, height) : drawn;
  }

 private:
  // Empty when it fails.
  Bitmap Draw(int width, int height) const {
    const ImageLibrary* images = ImageLibrary::Get();
    if (!images) {
      SayThePicturesCannotBeDrawn();
      return {};
    }
    const std::string sized = WithSize(width, height);
    SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    if (!stream) return {};
    Bitmap drawn = TakeSurface(images->LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (drawn.Empty() || (drawn.Width() == width && drawn.Height() == height)) return drawn;
    return drawn.Scaled(width, height);
  }

  // SDL's own sizing keeps the proportions, so the size is written into the root element instead.
  // Of two attributes with one name the reader takes the later.
  std::string WithSize(int width, int height) const {
    const auto root = svg_.find("<svg");
    const auto end = svg_.find('>', root);
    if (end == svg_.npos) return "";
    return fmt::format(
        R"(<svg viewBox="0 0 {} {}"{} width="{}" height="{}" preserveAspectRatio="none"{})",
        size_.x, size_.y, svg_.substr(root + 4, end - root - 4), width, height, svg_.substr(end));
  }

  std::string svg_;
  Vec2 size_;
};

class BitmapPicture : public Picture {
 public:
  explicit BitmapPicture(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  Vec2 NaturalSize() const override {
    return {static_cast<float>(bitmap_.Width()), static_cast<float>(bitmap_.Height())};
  }
  Bitmap Rasterize(int width, int height) const override { return bitmap_.Scaled(width, height); }

 private:
  Bitmap bitmap_;
};

// A picture whose pixels at one size were drawn ahead, off the frame.
class PreparedPicture : public Picture {
 public:
  PreparedPicture(std::shared_ptr<const Picture> source, Bitmap pixels)
      : source_(std::move(source)), pixels_(std::move(pixels)) {}

  Vec2 NaturalSize() const override { return source_->NaturalSize(); }
  Bitmap Rasterize(int width, int height) const override {
    if (width == pixels_.Width() && height == pixels_.Height()) return pixels_;
    return source_->Rasterize(width, height);
  }

 private:
  std::shared_ptr<const Picture> source_;
  Bitmap pixels_;
};

// Lets all who load one resource share its textures.
struct LoadedSprites {
  std::map<std::string, Sprite, std::less<>> by_path;
};

Sprite ReadSprite(std::string_view path) {
  if (auto bytes = Resources::Read(path)) {
    if (path.ends_with(".svg")) return Sprite::FromSvg(std::move(*bytes));
    if (auto bitmap = Bitmap::Decode(*bytes)) return Sprite::FromBitmap(std::move(*bitmap));
  }
  Console::LogError("The picture " + std::string(path) + " is missing or unreadable.");
  return {};
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
  auto& loaded = Singleton<LoadedSprites>().by_path;
  const auto entry = loaded.find(path);
  return (entry != loaded.end() ? entry : loaded.emplace(path, ReadSprite(path)).first)->second;
}

Sprite Sprite::FromSvg(std::string svg) {
  return Sprite(std::make_shared<SvgPicture>(std::move(svg)));
}

Sprite Sprite::FromBitmap(Bitmap bitmap) {
  return bitmap.Empty() ? Sprite() : Sprite(std::make_shared<BitmapPicture>(std::move(bitmap)));
}

Offstage::Id Sprite::RasterizeOffstage(int width, int height,
                                       std::function<void(Sprite)> done) const {
  if (!picture_ || width <= 0 || height <= 0) return 0;
  // The picture is unchanging, so the offstage thread may read it while the frame draws it.
  return Offstage::Run<Bitmap>(
      [picture = picture_, width, height](const std::stop_token&) {
        return picture->Rasterize(width, height);
      },
      [picture = picture_, done = std::move(done)](Bitmap pixels) {
        done(Sprite(std::make_shared<PreparedPicture>(picture, std::move(pixels))));
      });
}

}  // namespace duovex::engine
