// PNG through libpng. Its errors come back by a jump to the point where the step began, so the
// steps keep no objects with destructors of their own.

#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/codec_libraries.h"
#include "engine/graphics/picture_formats.h"
#include "engine/graphics/row_reducer.h"

namespace duovex::engine {
namespace {

const PngLibrary* Png() { return PngLibrary::Get(); }

[[noreturn]] void Jump(png_structp png, png_const_charp /*message*/) {
  std::longjmp(*static_cast<std::jmp_buf*>(Png()->get_error_ptr(png)), 1);
}

void Quiet(png_structp, png_const_charp) {}

// The chunks that libpng may keep at once; every one it knows that is not drawn is skipped anyway.
constexpr png_uint_32 kMostCachedChunks = 32;

// What libpng may read past the last row to reach the end of the pixels' stream, of its chunk and
// of that chunk's CRC, where a sound file needs a few dozen bytes. libpng inflates all that it
// reads there, and a few kilobytes of a stream inflate to a few megabytes: one that runs on past
// this is inflated no further, and only its chunks' CRCs are checked.
constexpr std::size_t kMostReadPastLastRow = 4096;

constexpr std::size_t kSignatureLength = 8;

struct Source {
  std::string_view bytes;
  const std::stop_token* stop = nullptr;
  std::size_t at = 0;
  // Set once the header is read: what the rows are; then, past the last of them, what was read,
  // whether that met the bound, and whether libpng found the stream damaged there.
  bool reading_rows = false;
  bool interlaced = false;
  png_uint_32 height = 0;
  std::size_t read_past_last_row = 0;
  bool runs_on = false;
  bool damaged_past_last_row = false;
};

// Whether libpng has handed out the last row, and reads on only to finish the pixels' stream.
bool LastRowIsIn(png_structp png, const Source& source) {
  if (!source.reading_rows) return false;
  if (source.interlaced) return Png()->get_current_pass_number(png) >= 7;
  return Png()->get_current_row_number(png) >= source.height;
}

void ReadFromSource(png_structp png, png_bytep out, png_size_t count) {
  auto& source = *static_cast<Source*>(Png()->get_io_ptr(png));
  if (source.stop->stop_requested()) Jump(png, "stopped");
  if (LastRowIsIn(png, source)) {
    source.read_past_last_row += count;
    if (source.read_past_last_row > kMostReadPastLastRow) {
      source.runs_on = true;
      Jump(png, "runs on");
    }
  }
  if (source.bytes.size() - source.at < count) Jump(png, "cut short");
  std::memcpy(out, source.bytes.data() + source.at, count);
  source.at += count;
}

// Past the last row libpng no longer stops for a damaged stream, a wrong check value among them: it
// warns. Data that runs on past the rows is passed over, as libpng itself passes over it.
void NoteWarning(png_structp png, png_const_charp message) {
  auto* source = static_cast<Source*>(Png()->get_io_ptr(png));
  if (!source || !LastRowIsIn(png, *source)) return;
  const std::string_view said = message;
  if (said.ends_with("Extra compressed data") || said.ends_with("Too much image data")) return;
  source->damaged_past_last_row = true;
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Whether the chunk that holds `at`, libpng's place in the file, and every chunk of pixels after it
// are whole and match their CRCs.
bool PixelChunksFromHereHold(std::string_view bytes, std::size_t at) {
  for (std::size_t chunk = kSignatureLength; chunk < bytes.size();) {
    if (bytes.size() - chunk < 8) return chunk >= at;
    const std::string_view type = bytes.substr(chunk + 4, 4);
    if (chunk >= at && type != "IDAT") return true;
    const std::size_t end = chunk + 12 + BigEndian32(bytes, chunk);
    if (end > at) {
      if (end > bytes.size()) return false;
      const std::string_view body = bytes.substr(chunk + 4, end - 4 - (chunk + 4));
      const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
      if (crc != BigEndian32(bytes, end - 4)) return false;
    }
    chunk = end;
  }
  return true;
}

void AppendToString(png_structp png, png_bytep data, png_size_t count) {
  static_cast<std::string*>(Png()->get_io_ptr(png))->append(reinterpret_cast<char*>(data), count);
}

void Flush(png_structp) {}

class PngReader {
 public:
  PngReader(std::string_view bytes, const std::stop_token& stop) : source_{bytes, &stop} {
    if (!Png()) return;
    png_ = Png()->create_read_struct(PNG_LIBPNG_VER_STRING, &jump_, Jump, NoteWarning);
    if (png_) info_ = Png()->create_info_struct(png_);
    if (info_) Png()->set_read_fn(png_, &source_, ReadFromSource);
  }
  PngReader(const PngReader&) = delete;
  ~PngReader() {
    if (png_) Png()->destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
  }

  bool Opened() const { return info_ != nullptr; }

  // Reads up to the first row, and asks for every kind of row as 8-bit BGRA. No chunk may claim
  // more than the file holds, and every chunk but the picture's own is passed over unread.
  bool ReadHeader(png_uint_32 largest_side, png_uint_32& width, png_uint_32& height) {
    if (setjmp(jump_)) return false;
    Png()->set_user_limits(png_, largest_side, largest_side);
    Png()->set_chunk_malloc_max(png_, source_.bytes.size());
    Png()->set_chunk_cache_max(png_, kMostCachedChunks);
    Png()->set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    Png()->read_info(png_, info_);
    int depth = 0, kind = 0, interlace = 0;
    Png()->get_IHDR(png_, info_, &width, &height, &depth, &kind, &interlace, nullptr, nullptr);
    if (depth == 16) Png()->set_strip_16(png_);
    if (kind == PNG_COLOR_TYPE_PALETTE) Png()->set_palette_to_rgb(png_);
    if (kind == PNG_COLOR_TYPE_GRAY && depth < 8) Png()->set_expand_gray_1_2_4_to_8(png_);
    if (Png()->get_valid(png_, info_, PNG_INFO_tRNS)) Png()->set_tRNS_to_alpha(png_);
    if (kind == PNG_COLOR_TYPE_GRAY || kind == PNG_COLOR_TYPE_GRAY_ALPHA)
      Png()->set_gray_to_rgb(png_);
    Png()->set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
    Png()->set_bgr(png_);
    Png()->read_update_info(png_, info_);
    source_.interlaced = interlace != PNG_INTERLACE_NONE;
    source_.height = height;
    source_.reading_rows = true;
    return true;
  }

  // The size the header claims, when it was read as far as that.
  png_uint_32 ClaimedWidth() const { return Png()->get_image_width(png_, info_); }
  png_uint_32 ClaimedHeight() const { return Png()->get_image_height(png_, info_); }

  // False when the rows or what follows the last of them are damaged, or the reading was stopped.
  // An interlaced picture keeps its even rows until the last pass brings the odd ones, as only
  // that pass completes a row.
  bool ReadRows(RowReducer& into, const std::stop_token& stop) {
    row_.resize(static_cast<std::size_t>(into.Width()));
    if (source_.interlaced) even_rows_.resize(row_.size() * ((Height() + 1) / 2));
    if (!(source_.interlaced ? ReadPasses(into, stop) : ReadInOrder(into, stop))) return false;
    return !source_.damaged_past_last_row && PixelChunksFromHereHold(source_.bytes, source_.at);
  }

 private:
  Source source_;
  std::jmp_buf jump_{};
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
  std::vector<std::uint32_t> row_;
  std::vector<std::uint32_t> even_rows_;

  int Height() const { return static_cast<int>(Png()->get_image_height(png_, info_)); }
  png_bytep Row() { return reinterpret_cast<png_bytep>(row_.data()); }
  std::span<const std::uint32_t> EvenRow(int y) const {
    return std::span(even_rows_).subspan(row_.size() * (y / 2), row_.size());
  }

  // The next row into row_. The last one is in too when libpng was stopped at the bound past it.
  bool ReadRow() {
    if (setjmp(jump_)) return source_.runs_on;
    Png()->read_row(png_, Row(), nullptr);
    return true;
  }

  bool ReadInOrder(RowReducer& into, const std::stop_token& stop) {
    for (int y = 0; y < Height(); ++y) {
      if (stop.stop_requested() || !ReadRow()) return false;
      into.Add(row_);
    }
    return true;
  }

  // Each pass comes as a small picture of its own; libpng drops the passes that have no pixels.
  bool ReadPasses(RowReducer& into, const std::stop_token& stop) {
    const auto width = static_cast<png_uint_32>(row_.size());
    const auto height = static_cast<png_uint_32>(Height());
    for (int pass = 0; pass < 7; ++pass) {
      const png_uint_32 columns = PNG_PASS_COLS(width, pass), rows = PNG_PASS_ROWS(height, pass);
      if (columns == 0) continue;
      for (png_uint_32 row = 0; row < rows; ++row) {
        if (stop.stop_requested() || !ReadRow()) return false;
        const png_uint_32 y = PNG_ROW_FROM_PASS_ROW(row, pass);
        if (y % 2 == 1) {
          into.Add(EvenRow(static_cast<int>(y - 1)));
          into.Add(row_);
          continue;
        }
        std::uint32_t* even = even_rows_.data() + row_.size() * (y / 2);
        for (png_uint_32 x = 0; x < columns; ++x) even[PNG_COL_FROM_PASS_COL(x, pass)] = row_[x];
      }
    }
    if (height % 2 == 1) into.Add(EvenRow(static_cast<int>(height - 1)));
    return true;
  }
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
  PngReader reader(bytes, stop);
  if (!reader.Opened()) return {.error = "The PNG library is missing"};
  png_uint_32 width = 0, height = 0;
  const auto largest_side = static_cast<png_uint_32>(limits.largest_side);
  if (!reader.ReadHeader(largest_side, width, height)) {
    // libpng refuses a picture over the limit itself, and leaves the size it claims.
    std::string refusal = SizeRefusal(reader.ClaimedWidth(), reader.ClaimedHeight(), limits);
    if (reader.ClaimedWidth() > 0 && reader.ClaimedHeight() > 0 && !refusal.empty())
      return {.error = std::move(refusal)};
    return {.error = "The PNG's header is damaged"};
  }
  if (std::string refusal = SizeRefusal(width, height, limits); !refusal.empty())
    return {.error = std::move(refusal)};
  const Size shown = ShownSize(width, height, limits);
  RowReducer picture(static_cast<int>(width), static_cast<int>(height), shown.width, shown.height);
  if (!reader.ReadRows(picture, stop)) return {.error = "The PNG is damaged"};
  return {.picture = picture.Take()};
}

}  // namespace pictures

std::string WritePng(const Bitmap& picture) {
  if (picture.Empty()) return "";
  PngWriter writer;
  return writer.Write(picture) ? std::move(writer.Out()) : "";
}

}  // namespace duovex::engine
