// PNG through libpng. Its errors come back by a jump to the point where the step began, so the
// steps keep no objects with destructors of their own.

#include <csetjmp>
#include <cstring>

#include "engine/graphics/codec_libraries.h"
#include "engine/graphics/picture_formats.h"

namespace duovex::engine {
namespace {

const PngLibrary* Png() { return PngLibrary::Get(); }

[[noreturn]] void Jump(png_structp png, png_const_charp /*message*/) {
  std::longjmp(*static_cast<std::jmp_buf*>(Png()->get_error_ptr(png)), 1);
}

void Quiet(png_structp, png_const_charp) {}

struct Source {
  std::string_view bytes;
  std::size_t at = 0;
};

void ReadFromSource(png_structp png, png_bytep out, png_size_t count) {
  auto& source = *static_cast<Source*>(Png()->get_io_ptr(png));
  if (source.bytes.size() - source.at < count) Jump(png, "cut short");
  std::memcpy(out, source.bytes.data() + source.at, count);
  source.at += count;
}

void AppendToString(png_structp png, png_bytep data, png_size_t count) {
  static_cast<std::string*>(Png()->get_io_ptr(png))->append(reinterpret_cast<char*>(data), count);
}

void Flush(png_structp) {}

class PngReader {
 public:
  explicit PngReader(std::string_view bytes) : source_{bytes} {
    if (!Png()) return;
    png_ = Png()->create_read_struct(PNG_LIBPNG_VER_STRING, &jump_, Jump, Quiet);
    if (png_) info_ = Png()->create_info_struct(png_);
    if (info_) Png()->set_read_fn(png_, &source_, ReadFromSource);
  }
  PngReader(const PngReader&) = delete;
  ~PngReader() {
    if (png_) Png()->destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  }

  bool Opened() const { return info_ != nullptr; }

  // Reads up to the first row, and asks for every kind of row as 8-bit BGRA.
  bool ReadHeader(png_uint_32& width, png_uint_32& height) {
    if (setjmp(jump_)) return false;
    Png()->read_info(png_, info_);
    int depth = 0, kind = 0;
    Png()->get_IHDR(png_, info_, &width, &height, &depth, &kind, nullptr, nullptr, nullptr);
    if (depth == 16) Png()->set_strip_16(png_);
    if (kind == PNG_COLOR_TYPE_PALETTE) Png()->set_palette_to_rgb(png_);
    if (kind == PNG_COLOR_TYPE_GRAY && depth < 8) Png()->set_expand_gray_1_2_4_to_8(png_);
    if (Png()->get_valid(png_, info_, PNG_INFO_tRNS)) Png()->set_tRNS_to_alpha(png_);
    if (kind == PNG_COLOR_TYPE_GRAY || kind == PNG_COLOR_TYPE_GRAY_ALPHA)
      Png()->set_gray_to_rgb(png_);
    Png()->set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    Png()->set_bgr(png_);
    passes_ = Png()->set_interlace_handling(png_);
    Png()->read_update_info(png_, info_);
    return true;
  }

  // False when the rows are damaged or the reading was stopped.
  bool ReadRows(Bitmap& into, const std::stop_token& stop) {
    if (setjmp(jump_)) return false;
    for (int pass = 0; pass < passes_; ++pass) {
      for (int y = 0; y < into.Height(); ++y) {
        if (stop.stop_requested()) return false;
        auto* row =
            reinterpret_cast<png_bytep>(into.Pixels().data() + std::size_t(y) * into.Width());
        Png()->read_row(png_, row, nullptr);
      }
    }
    return true;
  }

 private:
  Source source_;
  std::jmp_buf jump_{};
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  int passes_ = 1;
};

class PngWriter {
 public:
  PngWriter() {
    if (!Png()) return;
    png_ = Png()->create_write_struct(PNG_LIBPNG_VER_STRING, &jump_, Jump, Quiet);
    if (png_) info_ = Png()->create_info_struct(png_);
    if (info_) Png()->set_write_fn(png_, &out_, AppendToString, Flush);
  }
  PngWriter(const PngWriter&) = delete;
  ~PngWriter() {
    if (png_) Png()->destroy_write_struct(&png_, info_ ? &info_ : nullptr);
  }

  bool Write(const Bitmap& picture) {
    if (!info_ || setjmp(jump_)) return false;
    Png()->set_IHDR(png_, info_, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                    PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    Png()->write_info(png_, info_);
    Png()->set_bgr(png_);
    for (int y = 0; y < picture.Height(); ++y) {
      const auto* row = picture.Pixels().data() + std::size_t(y) * picture.Width();
      Png()->write_row(png_, reinterpret_cast<png_const_bytep>(row));
    }
    Png()->write_end(png_, info_);
    return true;
  }

  std::string& Out() { return out_; }

 private:
  std::string out_;
  std::jmp_buf jump_{};
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

namespace pictures {

PictureRead ReadPng(std::string_view bytes, const PictureLimits& limits,
                    const std::stop_token& stop) {
  PngReader reader(bytes);
  if (!reader.Opened()) return {.error = "The PNG library is missing"};
  png_uint_32 width = 0, height = 0;
  if (!reader.ReadHeader(width, height)) return {.error = "The PNG's header is damaged"};
  if (std::string refusal = SizeRefusal(width, height, limits); !refusal.empty())
    return {.error = std::move(refusal)};
  Bitmap picture(static_cast<int>(width), static_cast<int>(height));
  if (!reader.ReadRows(picture, stop)) return {.error = "The PNG is damaged"};
  return {.picture = std::move(picture)};
}

}  // namespace pictures

std::string WritePng(const Bitmap& picture) {
  if (picture.Empty()) return "";
  PngWriter writer;
  return writer.Write(picture) ? std::move(writer.Out()) : "";
}

}  // namespace duovex::engine
