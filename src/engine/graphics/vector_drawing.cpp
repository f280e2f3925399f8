/*
 * Runs a caller's Cairo painting straight into a bitmap's memory, then rewrites the pixels with
 * straight alpha.
 */
#include "engine/graphics/vector_drawing.h"

namespace duovex::engine {

Bitmap DrawWithCairo(int width, int height, std::uint32_t fringe_rgb,
                     const std::function<void(cairo_t*)>& paint) {
  Bitmap bitmap(width, height);
  const auto pixels = bitmap.Pixels();
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  paint(cairo);
  cairo_destroy(cairo);
  // Finishing the surface ends Cairo's use of the bitmap's memory, so the loop below reads
  // completed pixels.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);

  // Cairo's alpha is premultiplied.
  for (std::uint32_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
    // Dividing by alpha undoes the premultiplying: red 64 at alpha 128 becomes 64 * 255 / 128 =
    // 127. Alpha 0 is handled apart, as it cannot divide.
    const std::uint32_t p = *pixel;
    const std::uint32_t alpha = p >> 24;
    if (alpha == 0) {
      *pixel = fringe_rgb;
    } else if (alpha != 255) {
      *pixel = alpha << 24 | (p >> 16 & 0xFF) * 255 / alpha << 16 |
               (p >> 8 & 0xFF) * 255 / alpha << 8 | (p & 0xFF) * 255 / alpha;
    }
  }
  return bitmap;
}

}  // namespace duovex::engine
