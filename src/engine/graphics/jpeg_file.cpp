// JPEG through libjpeg. Its errors come back by a jump to the point where the step began, so the
// steps keep no objects with destructors of their own.

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/graphics/codec_libraries.h"
#include "engine/graphics/exif_turn.h"
#include "engine/graphics/picture_formats.h"
#include "engine/graphics/row_reducer.h"

namespace duovex::engine {
namespace {

const JpegLibrary* Jpeg() { return JpegLibrary::Get(); }

// A progressive picture is read whole, scan by scan, before its first row: a file of endless tiny
// scans would keep the reader busy for nothing. Ordinary ones have about ten.
constexpr int kMostScans = 100;

// The segment that holds a camera's notes, among them how its picture is to be turned, and how much
// of each such segment is kept: the turn stands among the first notes, a few hundred bytes in.
constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr unsigned kExifKept = 4096;

struct Errors {
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
};

[[noreturn]] void Jump(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr, int) {}

struct Progress {
  jpeg_progress_mgr manager{};
  const std::stop_token* stop = nullptr;
  bool too_many_scans = false;
};

void CheckProgress(j_common_ptr info) {
  auto& progress = *reinterpret_cast<Progress*>(info->progress);
  const auto* reading = reinterpret_cast<j_decompress_ptr>(info);
  if (reading->input_scan_number > kMostScans) progress.too_many_scans = true;
  if (progress.stop->stop_requested() || progress.too_many_scans) Jump(info);
}

// The largest of libjpeg's own reductions, 1/2, 1/4 or 1/8, that leaves the picture at least twice
// as large as it will be once scaled into the box. libjpeg's reduction is no mean of the area, and
// rings at edges; with twice the pixels left the mean that follows settles what is shown. The size
// is the picture's as shown, once turned.
unsigned ReductionFor(JDIMENSION width, JDIMENSION height, const PictureLimits& limits) {
  if (limits.fit_width <= 0 || limits.fit_height <= 0) return 1;
  const double scale =
      std::min(double(limits.fit_width) / width, double(limits.fit_height) / height);
  unsigned reduction = 1;
  while (reduction < 8 && 4 * reduction * scale <= 1) reduction *= 2;
  return reduction;
}

class JpegReader {
 public:
  JpegReader(std::string_view bytes, const std::stop_token& stop) : bytes_(bytes) {
    progress_.manager.progress_monitor = CheckProgress;
    progress_.stop = &stop;
  }
  JpegReader(const JpegReader&) = delete;
  ~JpegReader() {
    if (created_) Jpeg()->destroy_decompress(&info_);
  }

  bool ReadHeader() {
    if (setjmp(errors_.jump)) return false;
    info_.err = Jpeg()->std_error(&errors_.manager);
    errors_.manager.error_exit = Jump;
    errors_.manager.emit_message = Quiet;
    Jpeg()->CreateDecompress(&info_, JPEG_LIB_VERSION, sizeof(info_));
    created_ = true;
    // Past this libjpeg asks for a backing store, which it has none of, and gives up.
    info_.mem->max_memory_to_use = kMostJpegMemory;
    info_.progress = &progress_.manager;
    Jpeg()->mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()),
                    static_cast<unsigned long>(bytes_.size()));
    Jpeg()->save_markers(&info_, kExifMarker, kExifKept);
    if (Jpeg()->read_header(&info_, TRUE) != JPEG_HEADER_OK) return false;
    header_read_ = true;
    for (jpeg_saved_marker_ptr segment = info_.marker_list; segment; segment = segment->next) {
      if (segment->marker != kExifMarker) continue;
      turn_ = ExifTurn({reinterpret_cast<const char*>(segment->data), segment->data_length});
      break;
    }
    return true;
  }

  // Of a header that failed, the precision when that was what libjpeg does not read.
  int UnreadPrecision() const {
    return errors_.manager.msg_code == JERR_BAD_PRECISION ? errors_.manager.msg_parm.i[0] : 0;
  }

  // A progressive picture, and one that comes a colour at a time, in a scan for each, are held
  // whole, as coefficients, until their last row; the header is read up to the first scan.
  bool HeldWhole() const {
    return header_read_ && (info_.progressive_mode || info_.comps_in_scan < info_.num_components);
  }
  // What those coefficients take, two bytes for each sample, in whole blocks of the colours'
  // sampling; libjpeg's tables come on top.
  long HeldBytes() const {
    long bytes = 0;
    for (int i = 0; i < info_.num_components; ++i) {
      const jpeg_component_info& colour = info_.comp_info[i];
      const auto round_up = [](long count, long step) { return (count + step - 1) / step * step; };
      bytes += round_up(colour.width_in_blocks, colour.h_samp_factor) *
               round_up(colour.height_in_blocks, colour.v_samp_factor) * long{sizeof(JBLOCK)};
    }
    return bytes;
  }
  bool TooManyScans() const { return progress_.too_many_scans; }
  // The size as shown, once turned as the camera's notes say.
  Turn TurnToShow() const { return turn_; }
  JDIMENSION Width() const { return turn_.transpose ? info_.image_height : info_.image_width; }
  JDIMENSION Height() const { return turn_.transpose ? info_.image_width : info_.image_height; }

  bool Start(unsigned reduction) {
    if (setjmp(errors_.jump)) return false;
    cmyk_ = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = cmyk_ ? JCS_CMYK : JCS_EXT_BGRA;
    info_.scale_num = 1;
    info_.scale_denom = reduction;
    return Jpeg()->start_decompress(&info_) != 0;
  }

  JDIMENSION OutputWidth() const { return info_.output_width; }
  JDIMENSION OutputHeight() const { return info_.output_height; }
  // Whether the last step failed for want of memory.
  bool OutOfMemory() const {
    return errors_.manager.msg_code == JERR_NO_BACKING_STORE ||
           errors_.manager.msg_code == JERR_OUT_OF_MEMORY;
  }

  // False when the rows are damaged past what libjpeg mends, or the reading was stopped.
  bool ReadRows(RowReducer& into, const std::stop_token& stop) {
    row_.resize(info_.output_width);
    return ReadRowsInto(into, stop);
  }

 private:
  std::string_view bytes_;
  jpeg_decompress_struct info_{};
  Errors errors_;
  Progress progress_;
  bool created_ = false;
  bool header_read_ = false;
  bool cmyk_ = false;
  Turn turn_;
  std::vector<std::uint32_t> row_;

  bool ReadRowsInto(RowReducer& into, const std::stop_token& stop) {
    if (setjmp(errors_.jump)) return false;
    auto* row = reinterpret_cast<JSAMPROW>(row_.data());
    while (info_.output_scanline < info_.output_height) {
      if (stop.stop_requested()) return false;
      if (Jpeg()->read_scanlines(&info_, &row, 1) != 1) return false;
      if (cmyk_) InkToLight(row, static_cast<int>(row_.size()));
      into.Add(row_);
    }
    return true;
  }

  // Four inks a pixel, in place, to BGRA. Adobe's files store the inks inverted, others do not.
  void InkToLight(JSAMPROW row, int width) const {
    const int flip = info_.saw_Adobe_marker ? 0 : 255;
    for (JSAMPROW pixel = row; pixel < row + 4 * width; pixel += 4) {
      const int cyan = pixel[0] ^ flip, magenta = pixel[1] ^ flip, yellow = pixel[2] ^ flip;
      const int black = pixel[3] ^ flip;
      pixel[0] = static_cast<JSAMPLE>(yellow * black / 255);
      pixel[1] = static_cast<JSAMPLE>(magenta * black / 255);
      pixel[2] = static_cast<JSAMPLE>(cyan * black / 255);
      pixel[3] = 0xFF;
    }
  }
};

}  // namespace

namespace pictures {

namespace {

std::string Refusal(const JpegReader& reader, const char* otherwise) {
  if (reader.TooManyScans())
    return fmt::format("The JPEG has more than {} scans, which are not read", kMostScans);
  return otherwise;
}

PictureRead Decode(JpegReader& reader, const PictureLimits& limits, const std::stop_token& stop) {
  if (!reader.ReadHeader()) {
    if (const int precision = reader.UnreadPrecision())
      return {.error =
                  fmt::format("The JPEG has {} bits a sample, and only 8 are read", precision)};
    return {.error = "The JPEG's header is damaged"};
  }
  if (std::string refusal = SizeRefusal(reader.Width(), reader.Height(), limits); !refusal.empty())
    return {.error = std::move(refusal)};
  if (!reader.Start(ReductionFor(reader.Width(), reader.Height(), limits))) {
    if (!reader.OutOfMemory()) return {.error = Refusal(reader, "The JPEG cannot be read")};
    if (!reader.HeldWhole()) {
      return {.error = fmt::format("The JPEG would take more than {} MiB to decode",
                                   kMostJpegMemory >> 20)};
    }
    constexpr long kMiB = 1L << 20;
    return {.error =
                fmt::format("The JPEG would take {} MiB to decode, more than the {} MiB it may",
                            (reader.HeldBytes() + kMiB - 1) / kMiB, kMostJpegMemory / kMiB)};
  }
  // libjpeg's reduction leaves it no smaller than shown; the rest is averaged away row by row, into
  // the shown size as the stored rows have it, and the picture turned on the way.
  const Size shown = ShownSize(reader.Width(), reader.Height(), limits);
  const Turn turn = reader.TurnToShow();
  RowReducer picture(static_cast<int>(reader.OutputWidth()),
                     static_cast<int>(reader.OutputHeight()),
                     turn.ShownWidth(shown.width, shown.height),
                     turn.ShownHeight(shown.width, shown.height), turn);
  if (!reader.ReadRows(picture, stop)) return {.error = Refusal(reader, "The JPEG is damaged")};
  return {.picture = picture.Take()};
}

}  // namespace

PictureRead ReadJpeg(std::string_view bytes, const PictureLimits& limits,
                     const std::stop_token& stop) {
  if (!Jpeg()) return {.error = "The JPEG library is missing"};
  bool held_whole = false;
  PictureRead read;
  {
    JpegReader reader(bytes, stop);
    read = Decode(reader, limits, stop);
    held_whole = reader.HeldWhole();
  }
  if (held_whole) ReturnFreedMemory();
  return read;
}

}  // namespace pictures
}  // namespace duovex::engine
