#pragma once

#include <png.h>
// jpeglib.h needs the standard types declared first.
#include <jpeglib.h>
#include <cstdio>
// After jpeglib.h, for the codes of its messages.
#include <jerror.h>

#include "engine/io/lazy_library.h"

namespace duovex::engine {

// The PNG and JPEG libraries, opened when a picture is first read or written. Each checks at the
// start of every picture that it is the version the game was built with. Any thread may call.
struct PngLibrary {
  LazyLibrary library{"libpng16.so.16"};
  DUOVEX_LAZY_FUNCTION(library, png_, create_read_struct);
  DUOVEX_LAZY_FUNCTION(library, png_, create_write_struct);
  DUOVEX_LAZY_FUNCTION(library, png_, create_info_struct);
  DUOVEX_LAZY_FUNCTION(library, png_, destroy_read_struct);
  DUOVEX_LAZY_FUNCTION(library, png_, destroy_write_struct);
  DUOVEX_LAZY_FUNCTION(library, png_, get_error_ptr);
  DUOVEX_LAZY_FUNCTION(library, png_, get_io_ptr);
  DUOVEX_LAZY_FUNCTION(library, png_, set_read_fn);
  DUOVEX_LAZY_FUNCTION(library, png_, set_write_fn);
  DUOVEX_LAZY_FUNCTION(library, png_, set_user_limits);
  DUOVEX_LAZY_FUNCTION(library, png_, set_chunk_malloc_max);
  DUOVEX_LAZY_FUNCTION(library, png_, set_chunk_cache_max);
  DUOVEX_LAZY_FUNCTION(library, png_, set_keep_unknown_chunks);
  DUOVEX_LAZY_FUNCTION(library, png_, read_info);
  DUOVEX_LAZY_FUNCTION(library, png_, get_image_width);
  DUOVEX_LAZY_FUNCTION(library, png_, get_image_height);
  DUOVEX_LAZY_FUNCTION(library, png_, get_current_row_number);
  DUOVEX_LAZY_FUNCTION(library, png_, get_current_pass_number);
  DUOVEX_LAZY_FUNCTION(library, png_, get_IHDR);
  DUOVEX_LAZY_FUNCTION(library, png_, get_valid);
  DUOVEX_LAZY_FUNCTION(library, png_, set_strip_16);
  DUOVEX_LAZY_FUNCTION(library, png_, set_palette_to_rgb);
  DUOVEX_LAZY_FUNCTION(library, png_, set_expand_gray_1_2_4_to_8);
  DUOVEX_LAZY_FUNCTION(library, png_, set_tRNS_to_alpha);
  DUOVEX_LAZY_FUNCTION(library, png_, set_gray_to_rgb);
  DUOVEX_LAZY_FUNCTION(library, png_, set_add_alpha);
  DUOVEX_LAZY_FUNCTION(library, png_, set_bgr);
  DUOVEX_LAZY_FUNCTION(library, png_, set_interlace_handling);
  DUOVEX_LAZY_FUNCTION(library, png_, read_update_info);
  DUOVEX_LAZY_FUNCTION(library, png_, read_row);
  DUOVEX_LAZY_FUNCTION(library, png_, set_IHDR);
  DUOVEX_LAZY_FUNCTION(library, png_, write_info);
  DUOVEX_LAZY_FUNCTION(library, png_, write_row);
  DUOVEX_LAZY_FUNCTION(library, png_, write_end);

  // Null when the library or one of its functions is missing.
  static const PngLibrary* Get() { return OpenedLibrary<PngLibrary>(); }
};

struct JpegLibrary {
  LazyLibrary library{"libjpeg.so.62"};
  DUOVEX_LAZY_FUNCTION(library, jpeg_, std_error);
  DUOVEX_LAZY_FUNCTION(library, jpeg_, CreateDecompress);
  DUOVEX_LAZY_FUNCTION(library, jpeg_, destroy_decompress);
  DUOVEX_LAZY_FUNCTION(library, jpeg_, mem_src);
  DUOVEX_LAZY_FUNCTION(library, jpeg_, save_markers);
  DUOVEX_LAZY_FUNCTION(library, jpeg_, read_header);
  DUOVEX_LAZY_FUNCTION(library, jpeg_, start_decompress);
  DUOVEX_LAZY_FUNCTION(library, jpeg_, read_scanlines);

  // Null when the library or one of its functions is missing.
  static const JpegLibrary* Get() { return OpenedLibrary<JpegLibrary>(); }
};

}  // namespace duovex::engine
