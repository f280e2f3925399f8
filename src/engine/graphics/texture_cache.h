#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "engine/graphics/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace duovex::engine {

// Pictures rasterised at the size and in the colour they are shown, which makes drawing a plain
// copy.
class TextureCache {
 public:
  struct Found {
    SDL_Texture* texture;
    bool exact;
    bool opaque;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // With `may_approximate`, a size not asked for in the last frame is served by a near one, so a
  // picture that is growing or shrinking is not rasterised over and over.
  Found Get(const std::shared_ptr<const Picture>& picture, std::uint32_t rgb, int width, int height,
            bool may_approximate);

  // Counts a texture as used in this frame, if it is there.
  void Keep(const std::shared_ptr<const Picture>& picture, std::uint32_t rgb, int width,
            int height);

  // Frees the textures of pictures that are gone, and the oldest when too many lie unused.
  void EndFrame();

 private:
  // Picture, colour, width and height.
  using Key = std::tuple<const Picture*, std::uint32_t, int, int>;
  struct Entry {
    std::weak_ptr<const Picture> picture;
    std::shared_ptr<SDL_Texture> texture;
    bool opaque = false;
    std::int64_t used_in = 0;
  };

  Entry* Near(const Key& key);
  Entry Make(const std::shared_ptr<const Picture>& picture, const Key& key) const;

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::set<Key> approximated_;
  std::set<Key> approximated_before_;
  std::int64_t frame_ = 0;
};

}  // namespace duovex::engine
