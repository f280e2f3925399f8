// The least a window with a line of shaped text costs: Pango lays the line out with the system's
// fonts, Cairo paints it, and the frame is presented once.
#include <pango/pangocairo.h>

#include "floor_window.h"

int main(int, char**) {
  SDL_Renderer* renderer = duovex::bench::OpenFloorWindow();
  if (!renderer) return 1;

  constexpr int kWidth = 540, kHeight = 80;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cairo = cairo_create(surface);
  PangoLayout* layout = pango_cairo_create_layout(cairo);
  PangoFontDescription* font = pango_font_description_from_string("Quicksand Bold 26px");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "Make room for more", -1);
  cairo_set_source_rgb(cairo, 0.3, 0.3, 0.35);
  cairo_move_to(cairo, 120, 20);
  pango_cairo_show_layout(cairo, layout);
  // Cairo may still hold drawing back, so it has to be flushed before the pixels are read directly
  // below.
  cairo_surface_flush(surface);

  // Both formats are 32-bit words in native byte order with alpha on top, so the pixels need no
  // conversion.
  SDL_Texture* text = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  // The row length comes from Cairo, which chooses it itself. The pixels are copied here, so the
  // surface can be destroyed before the wait.
  SDL_UpdateTexture(text, nullptr, cairo_image_surface_get_data(surface),
                    cairo_image_surface_get_stride(surface));
  SDL_SetTextureBlendMode(text, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0xF4, 0xEF, 0xE6, 0xFF);
  SDL_RenderClear(renderer);
  // As large as the texture, so nothing is scaled; (960 - 80) / 2 = 440 centres the strip in the
  // window's height.
  const SDL_Rect area{0, 440, kWidth, kHeight};
  SDL_RenderCopy(renderer, text, nullptr, &area);
  SDL_RenderPresent(renderer);

  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return duovex::bench::WaitForClose();
}
