/*
 * Finds a picture's texture by picture address, colour, width and height; on a miss it lends one
 * of nearby size or rasterises, tints and uploads a new one. Get and Keep stamp entries with the
 * current frame number. EndFrame spares the entries stamped in this frame, frees the older ones
 * beyond a budget and then advances the number, so it belongs after the frame's last Get or Keep.
 * Entries hold their picture weakly, so being cached does not keep a picture alive.
 */
#include "engine/graphics/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace duovex::engine {
namespace {

constexpr std::size_t kUnusedPixelBudget = 1'000'000;

// Multiplies the pixels by the colour, and says whether all are opaque.
bool Tint(Bitmap& bitmap, std::uint32_t rgb) {
  // The AND of all pixels, whose top byte stays 0xFF only if no pixel has a lower alpha. White
  // changes no pixel, so the loop then only gathers this.
  std::uint32_t common = 0xFFFFFFFF;
  const auto pixels = bitmap.Pixels();
  for (std::uint32_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
    const std::uint32_t p = *pixel;
    common &= p;
    if (rgb == 0xFFFFFF) continue;
    *pixel = (p & 0xFF000000) | (p >> 16 & 0xFF) * (rgb >> 16) / 255 << 16 |
             (p >> 8 & 0xFF) * (rgb >> 8 & 0xFF) / 255 << 8 | (p & 0xFF) * (rgb & 0xFF) / 255;
  }
  return common >> 24 == 0xFF;
}

}  // namespace

TextureCache::Found TextureCache::Get(const std::shared_ptr<const Picture>& picture,
                                      std::uint32_t rgb, int width, int height,
                                      bool may_approximate) {
  const Key key{picture.get(), rgb, width, height};
  const auto known = entries_.find(key);
  // A new picture can have the address of one that is gone.
  Entry* entry =
      known != entries_.end() && !known->second.picture.expired() ? &known->second : nullptr;
  bool exact = true;
  // A size that was lent a near texture last frame and is asked for again has stopped changing, so
  // it now gets a texture of its own.
  if (!entry && may_approximate && !approximated_before_.contains(key) && (entry = Near(key))) {
    approximated_.insert(key);
    exact = false;
  }
  if (!entry) entry = &(entries_[key] = Make(picture, key));
  entry->used_in = frame_;
  return {entry->texture.get(), exact, entry->opaque};
}

void TextureCache::Keep(const std::shared_ptr<const Picture>& picture, std::uint32_t rgb, int width,
                        int height) {
  const auto known = entries_.find({picture.get(), rgb, width, height});
  if (known != entries_.end()) known->second.used_in = frame_;
}

// The smallest texture of this picture and colour that needs little or no enlarging.
TextureCache::Entry* TextureCache::Near(const Key& key) {
  const auto [picture, rgb, width, height] = key;
  // Keys sort by picture, colour, width and then height, so this lands on the narrowest texture at
  // least three quarters as wide: for width 100, from 75 up. Height is not compared.
  const auto entry = entries_.lower_bound({picture, rgb, width * 3 / 4, 0});
  const bool usable = entry != entries_.end() && std::get<0>(entry->first) == picture &&
                      std::get<1>(entry->first) == rgb && !entry->second.picture.expired();
  return usable ? &entry->second : nullptr;
}

TextureCache::Entry TextureCache::Make(const std::shared_ptr<const Picture>& picture,
                                       const Key& key) const {
  const auto [address, rgb, width, height] = key;
  Bitmap bitmap = picture->Rasterize(width, height);
  Entry entry{.picture = picture, .opaque = Tint(bitmap, rgb)};
  if (SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, width, height)) {
    entry.texture.reset(texture, SDL_DestroyTexture);
    SDL_UpdateTexture(texture, nullptr, bitmap.Pixels().data(), width * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return entry;
}

void TextureCache::EndFrame() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });

  std::vector<std::pair<std::int64_t, Key>> unused;
  for (const auto& [key, entry] : entries_) {
    if (entry.used_in != frame_) unused.emplace_back(entry.used_in, key);
  }
  std::ranges::sort(unused, std::greater());
  std::size_t pixels = 0;
  for (const auto& [used_in, key] : unused) {
    // Newest come first, so the oldest fall beyond the budget. A 16 by 16 texture counts as 2048
    // pixels, not 256, which also limits the unused ones kept to 488.
    pixels += std::max(std::get<2>(key) * std::get<3>(key), 2048);
    if (pixels > kUnusedPixelBudget) entries_.erase(key);
  }

  approximated_before_ = std::exchange(approximated_, {});
  ++frame_;
}

}  // namespace duovex::engine
