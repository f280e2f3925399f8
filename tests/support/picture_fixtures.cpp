/*
 * Builds JPEG, PNG and SVG bytes in memory, and bitmaps to encode or compare. CompressJpeg drives
 * libjpeg and WritePng drives libpng; the other files are put together byte by byte from segments
 * or chunks. Most hand-made PNGs borrow the signature and header chunk of a properly encoded
 * picture, then add chunks through PutChunk, which works out lengths and CRCs. Bitmap pixels are
 * 0xAARRGGBB, row by row, so each encoder is told to expect BGRA bytes or the channels are
 * reordered first. Results are binary strings, and literals with null bytes in them need an
 * explicit length.
 */
#include "tests/support/picture_fixtures.h"

#include <png.h>
// jpeglib.h needs the standard types declared first.
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace duovex::test {
namespace {

// High byte first, as JPEG stores segment lengths and frame sizes. Only the low 16 bits are kept,
// so a value must stay below 65,536.
void Put16(std::string& out, int value) {
  out += static_cast<char>(value >> 8 & 0xFF);
  out += static_cast<char>(value & 0xFF);
}

std::string FrameHeader(int side, std::string_view marker = "\xFF\xC0", char precision = 8) {
  std::string frame(marker);
  // The length counts itself, the precision, both sides, the component count and three bytes for
  // the component: 2 + 1 + 4 + 1 + 3 = 11. With its marker the whole header takes 13 bytes, which
  // DecoyJpeg's offsets build on.
  Put16(frame, 11);
  frame += precision;
  Put16(frame, side);
  Put16(frame, side);
  // One component with identifier 1, sampled 1 by 1, using quantising table 0. TablesAndBlankScan
  // names the same identifier and table, so these must change together.
  frame += std::string("\x01\x01\x11\x00", 4);
  return frame;
}

// One code of one bit, for one symbol: 0, which is the difference 0 for DC and the block's end for
// AC. Every block then takes two zero bits.
std::string OneCodeTable(char table_class) {
  std::string table = "\xFF\xC4";
  // The length counts itself, the class byte, the 16 counts and the one symbol, 20 in all. The
  // counts that follow give one code of length 1 and none of lengths 2 to 16.
  Put16(table, 2 + 1 + 16 + 1);
  table += table_class;
  table += '\x01';
  table += std::string(15, '\0');
  table += '\0';
  return table;
}

// After a frame header of one component: a flat quantising table, the one-bit code tables and a
// scan of blank blocks, to the file's end.
std::string TablesAndBlankScan() {
  std::string jpeg;
  jpeg += "\xFF\xDB";
  // 67 is the length field's 2 bytes, 1 for the table's precision and number, and 64 entries.
  // Entries of 1 leave coefficients unscaled.
  Put16(jpeg, 67);
  jpeg += '\0';
  jpeg += std::string(64, '\x01');
  jpeg += OneCodeTable('\x00') + OneCodeTable('\x10');
  jpeg += "\xFF\xDA";
  Put16(jpeg, 8);
  // One component, identifier 1, with DC and AC tables 0, then coefficients 0 to 63 at full
  // precision: a single sequential scan.
  jpeg += std::string("\x01\x01\x00\x00\x3F\x00", 6);
  // These 128 zero bits make 64 blocks at two bits each, which is just enough for 64 by 64 pixels.
  // A larger frame runs out of scan data here.
  jpeg += std::string(16, '\0');
  return jpeg + "\xFF\xD9";
}

void AppendToString(png_structp png, png_bytep data, png_size_t count) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), count);
}

// A PNG as libpng writes it; `write` sets the header and writes the rows.
std::string WritePng(const std::function<void(png_structp, png_infop)>& write) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // With no error handlers given, libpng reports a failure by jumping back to this point, so it
  // must be set before any call that writes. Both structures are freed before the exception
  // leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("The PNG could not be written.");
  }
  png_set_write_fn(png, &out, AppendToString, nullptr);
  write(png, info);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

std::string DecoyJpeg(int side) {
  // A walk that reads the fill byte as a marker takes the next two bytes, 0xC0 and the 0x00 that
  // begins the frame's length, as a length of 49,152. That length starts at offset 4, after the
  // start marker and the supposed marker, so the walk lands on offset 49,156.
  constexpr std::size_t kDecoyAt = 2 + 2 + 49'152;
  std::string jpeg = "\xFF\xD8\xFF" + FrameHeader(side);
  const std::size_t comment_at = jpeg.size();
  const std::string decoy = FrameHeader(16);
  // A comment's length counts its own two bytes but not its marker. With the comment at 16, this
  // is 49,156 + 13 + 3 - 18 = 49,154, which still fits 16 bits; the decoy and three spaces of
  // padding end exactly where the comment does.
  const std::size_t comment_length = kDecoyAt + decoy.size() + 3 - (comment_at + 2);
  jpeg += "\xFF\xFE";
  Put16(jpeg, static_cast<int>(comment_length));
  jpeg.resize(kDecoyAt, ' ');
  jpeg += decoy;
  jpeg.resize(comment_at + 2 + comment_length, ' ');
  return jpeg + TablesAndBlankScan();
}

std::string TwelveBitJpeg(int side) {
  // An extended sequential frame, as baseline ones are of 8 bits only; each 8 by 8 block takes two
  // zero bits.
  std::string jpeg = "\xFF\xD8" + FrameHeader(side, "\xFF\xC1", 12);
  return jpeg + TablesAndBlankScan();
}

std::string SvgBehindJpegHeader(int rectangles) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2048" height="2048">)";
  for (int i = 0; i < rectangles; ++i) {
    // The multiplier gives each rectangle its own colour: the first is #000000, the second
    // #010203, the third #020406.
    svg += fmt::format(R"(<rect width="2048" height="2048" fill="#{:06x}" fill-opacity="0.5"/>)",
                       i * 0x010203 & 0xFFFFFF);
  }
  // After the start marker comes a frame marker with length 0x0111, precision 8 and both sides
  // 0x0101, or 257. The header breaks off there, and the SVG text follows directly.
  return std::string("\xFF\xD8\xFF\xC0\x01\x11\x08\x01\x01\x01\x01", 11) + svg + "</svg>";
}

std::string DeepPng(int side) {
  return WritePng([&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, side, side, 16, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Four channels of two bytes make 8 bytes a pixel. Both bytes of a sample are 0x80, so byte
    // order makes no difference, and the same row serves for the whole picture.
    const std::vector<png_byte> row(static_cast<std::size_t>(side) * 8, 0x80);
    for (int y = 0; y < side; ++y) png_write_row(png, row.data());
  });
}

namespace {

// A JPEG of four components a pixel in `colours`, whose rows `row` hands out one by one.
std::string CompressJpeg(int width, int height, J_COLOR_SPACE colours, int quality,
                         const std::function<JSAMPROW(int)>& row, Scans scans = Scans::kOne,
                         Chroma chroma = Chroma::k420) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before the compressor is created, since creating it can
  // already report an error. The standard one ends the process on a fatal error.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 4;
  info.in_color_space = colours;
  // The defaults depend on the input colour space, so that is set first, and everything below
  // adjusts what they chose.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // The light is sampled this much more finely than the colours; the defaults are 4:2:0's.
  if (chroma != Chroma::k420) {
    // Only the first component's factors change; the colours keep 1 by 1. The light at 2 by 1
    // gives 4:2:2, and at 1 by 1 gives 4:4:4. Ink pictures stay on the default argument, so their
    // own sampling is left alone.
    info.comp_info[0].h_samp_factor = chroma == Chroma::k444 ? 1 : 2;
    info.comp_info[0].v_samp_factor = 1;
  }
  std::vector<jpeg_scan_info> script;
  // Adds a scan of coefficients `first` to `last` of these components. The bit positions stay
  // zero, so each value is sent whole, with no later scan to refine it.
  const auto scan = [&](std::initializer_list<int> components, int first, int last) {
    jpeg_scan_info one{};
    one.comps_in_scan = static_cast<int>(components.size());
    std::copy(components.begin(), components.end(), one.component_index);
    one.Ss = first;
    one.Se = last;
    script.push_back(one);
  };
  if (scans == Scans::kProgressive) jpeg_simple_progression(&info);
  if (scans == Scans::kColourByColour) {
    for (int colour = 0; colour < info.num_components; ++colour) scan({colour}, 0, 63);
  }
  if (scans == Scans::kCoefficientByCoefficient) {
    // The DC values go first, all colours together, because libjpeg refuses AC scans of a
    // component whose DC has not been sent. An AC scan may hold only one component, hence the
    // loops: 1 + 3 * 63 = 190 scans.
    scan({0, 1, 2}, 0, 0);
    for (int colour = 0; colour < info.num_components; ++colour) {
      for (int coefficient = 1; coefficient < 64; ++coefficient)
        scan({colour}, coefficient, coefficient);
    }
  }
  // libjpeg keeps the pointer rather than a copy, so the script is attached once it is complete
  // and must live until compression finishes. For kProgressive it is empty, and the scans that
  // jpeg_simple_progression set up stay.
  if (!script.empty()) {
    info.scan_info = script.data();
    info.num_scans = static_cast<int>(script.size());
  }
  jpeg_start_compress(&info, TRUE);
  // Writing a row advances `next_scanline`, which is what ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows = row(static_cast<int>(info.next_scanline));
    jpeg_write_scanlines(&info, &rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The pointer and size are final only after jpeg_finish_compress, as the buffer may be replaced
  // while it grows. Destroying the compressor does not free it, so it is copied and freed here.
  std::string jpeg(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return jpeg;
}

}  // namespace

namespace {

// libjpeg's row type is not const, but compression only reads through it. The pointer refers into
// the picture, which must outlive the call.
JSAMPROW RowOf(const engine::Bitmap& picture, int y) {
  return reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(picture.Pixels().data()) +
                                    std::size_t(y) * picture.Width());
}

}  // namespace

std::string EncodeJpeg(const engine::Bitmap& picture, int quality) {
  return CompressJpeg(picture.Width(), picture.Height(), JCS_EXT_BGRA, quality,
                      [&](int y) { return RowOf(picture, y); });
}

std::string ProgressiveJpeg(const engine::Bitmap& picture, Chroma chroma) {
  return JpegInScans(picture, Scans::kProgressive, chroma);
}

std::string JpegInScans(const engine::Bitmap& picture, Scans scans, Chroma chroma) {
  return CompressJpeg(
      picture.Width(), picture.Height(), JCS_EXT_BGRA, 90, [&](int y) { return RowOf(picture, y); },
      scans, chroma);
}

namespace {

std::string Inks(int side, std::uint8_t cyan, std::uint8_t magenta, std::uint8_t yellow,
                 std::uint8_t black, bool progressive) {
  // Each ink is stored as 255 minus its amount, so full ink is 0. The picture has one colour, so
  // one row is handed out for every line.
  std::vector<JSAMPLE> row;
  for (int x = 0; x < side; ++x) {
    row.insert(row.end(), {JSAMPLE(255 - cyan), JSAMPLE(255 - magenta), JSAMPLE(255 - yellow),
                           JSAMPLE(255 - black)});
  }
  return CompressJpeg(
      side, side, JCS_CMYK, 95, [&](int) { return row.data(); },
      progressive ? Scans::kProgressive : Scans::kOne);
}

}  // namespace

std::string InkJpeg(int side, std::uint8_t cyan, std::uint8_t magenta, std::uint8_t yellow,
                    std::uint8_t black) {
  return Inks(side, cyan, magenta, yellow, black, false);
}

// Full magenta and yellow without cyan or black: each stored pixel is 255, 0, 0, 255.
std::string ProgressiveInkJpeg(int side) { return Inks(side, 0, 255, 255, 0, true); }

// Builds a small TIFF block in the chosen byte order and inserts it as the first segment after the
// start marker. The input must begin with that two-byte marker.
std::string WithOrientation(const std::string& jpeg, int orientation, bool intel) {
  const auto put16 = [intel](std::string& out, int value) {
    const char high = static_cast<char>(value >> 8 & 0xFF), low = static_cast<char>(value & 0xFF);
    out += intel ? low : high;
    out += intel ? high : low;
  };
  std::string tiff = intel ? "II" : "MM";
  // Every number in the TIFF block follows the order named by its first two letters: 42 is 2A 00
  // after "II" and 00 2A after "MM".
  put16(tiff, 42);
  // IFD0 right after the header: one entry, the orientation as one SHORT, and no IFD after it.
  tiff += intel ? std::string("\x08\0\0\0", 4) : std::string("\0\0\0\x08", 4);
  put16(tiff, 1);
  put16(tiff, 0x0112);
  put16(tiff, 3);
  tiff += intel ? std::string("\x01\0\0\0", 4) : std::string("\0\0\0\x01", 4);
  put16(tiff, orientation);
  // A SHORT fills only the first two bytes of the entry's four-byte value field, so two bytes pad
  // it; the other four are the zero offset that ends the list of IFDs.
  tiff += std::string(2 + 4, '\0');
  const std::string exif = std::string("Exif\0\0", 6) + tiff;
  std::string segment = "\xFF\xE1";
  // The segment's length is high byte first whatever the TIFF's order, so this is Put16 and not
  // the local put16. It counts its own two bytes: 32 of data give 34.
  Put16(segment, static_cast<int>(exif.size() + 2));
  return jpeg.substr(0, 2) + segment + exif + jpeg.substr(2);
}

std::string NoiseJpeg(int side, int quality, std::uint32_t seed) {
  engine::Bitmap noise(side, side);
  // The standard fixes this generator's sequence, so a seed gives the same pixels on every
  // platform.
  std::mt19937 random(seed);
  for (std::uint32_t& pixel : noise.Pixels()) pixel = 0xFF000000 | (random() & 0xFFFFFF);
  return EncodeJpeg(noise, quality);
}

namespace {

engine::Bitmap Drawn(int width, int height, const std::function<std::uint32_t(int, int)>& colour) {
  engine::Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.Pixels()[std::size_t(y) * width + x] = colour(x, y);
  }
  return picture;
}

}  // namespace

engine::Bitmap Stripes(int width, int height, bool down) {
  return Drawn(width, height,
               [down](int x, int y) { return (down ? x : y) % 2 ? 0xFFFFFFFFu : 0xFF000000u; });
}

engine::Bitmap SquaresAndDisc(int side) {
  return Drawn(side, side, [side](int x, int y) {
    // The left two fifths hold the squares: with a side of 100, columns 0 to 39.
    if (x * 5 < side * 2) return (x / 8 + y / 8) % 2 ? 0xFFF0F0F0u : 0xFF101010u;
    // Working in tenths of a pixel keeps the disc in whole numbers. Its centre is at 0.7 and 0.5
    // of the side and its radius is a quarter of it: for a side of 100, centre 70, 50 and radius
    // 25. The squares are taken in 64 bits so that large sides do not overflow.
    const std::int64_t dx = x * 10 - side * 7, dy = y * 10 - side * 5;
    return dx * dx + dy * dy < std::int64_t{side} * side * 25 / 4 ? 0xFFE03020u : 0xFF2040A0u;
  });
}

namespace {

// Appends the length, type, data and CRC. The length counts the data alone, while the CRC covers
// type and data but not the length.
void PutChunk(std::string& png, std::string_view type, std::string_view data) {
  const auto length = static_cast<std::uint32_t>(data.size());
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(length >> shift & 0xFF);
  const std::string body = std::string(type) + std::string(data);
  png += body;
  const auto crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(crc >> shift & 0xFF);
}

// The signature and the header chunk.
constexpr std::size_t kPngHeadLength = 8 + 25;

}  // namespace

std::string InterlacedPng(const engine::Bitmap& picture) {
  return WritePng([&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_bgr(png);
    // Adam7 takes seven passes, and libpng picks each pass's pixels itself, so every pass must be
    // given all the full-width rows again.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < picture.Height(); ++y) {
        const auto* row = picture.Pixels().data() + std::size_t(y) * picture.Width();
        png_write_row(png, reinterpret_cast<png_const_bytep>(row));
      }
    }
  });
}

namespace {

// Deflates what `in` holds into `out` up to a byte boundary, so that what follows can be appended.
void DeflateSome(z_stream& stream, std::vector<Bytef> in, std::string& out, int flush) {
  stream.next_in = in.data();
  stream.avail_in = static_cast<uInt>(in.size());
  Bytef buffer[1 << 14];
  // A full buffer may mean that more output is waiting, so deflate is called again until it leaves
  // some room.
  do {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    deflate(&stream, flush);
    out.append(reinterpret_cast<char*>(buffer), sizeof buffer - stream.avail_out);
  } while (stream.avail_out == 0);
}

// The rows as they go into the stream, unfiltered, pass by pass when interlaced.
std::vector<Bytef> StreamedRows(const engine::Bitmap& picture, bool interlaced) {
  const auto width = static_cast<png_uint_32>(picture.Width());
  const auto height = static_cast<png_uint_32>(picture.Height());
  std::vector<Bytef> rows;
  for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
    const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
    const png_uint_32 count = interlaced ? PNG_PASS_ROWS(height, pass) : height;
    // A pass without columns contributes nothing, not even filter bytes. In a picture 4 wide, for
    // instance, the second pass starts at column 4 and is empty.
    for (png_uint_32 row = 0; columns > 0 && row < count; ++row) {
      rows.push_back(0);
      const png_uint_32 y = interlaced ? PNG_ROW_FROM_PASS_ROW(row, pass) : row;
      for (png_uint_32 column = 0; column < columns; ++column) {
        const png_uint_32 x = interlaced ? PNG_COL_FROM_PASS_COL(column, pass) : column;
        const std::uint32_t pixel = picture.Pixels()[std::size_t(y) * width + x];
        // From 0xAARRGGBB to PNG's order of red, green, blue, alpha: 0xFF3080C0 becomes 30 80 C0
        // FF.
        for (const int shift : {16, 8, 0, 24}) rows.push_back(static_cast<Bytef>(pixel >> shift));
      }
    }
  }
  return rows;
}

}  // namespace

std::string PngRunningOn(const engine::Bitmap& picture, int extra_mib, bool interlaced) {
  std::vector<Bytef> rows = StreamedRows(picture, interlaced);
  // The rows and a window of zeros; then one MiB of zeros deflated once, which reads the same
  // wherever it stands after a window of zeros, is repeated; then an empty last block.
  constexpr uInt kMiB = 1 << 20;
  // 32 KiB is the furthest back deflate can refer. With that much zero ahead of it, the MiB
  // deflated next refers only to zeros, so its bytes can be repeated.
  rows.resize(rows.size() + (1 << 15));
  z_stream stream{};
  deflateInit(&stream, 9);
  std::string stream_bytes;
  DeflateSome(stream, rows, stream_bytes, Z_SYNC_FLUSH);
  std::string mib_of_zeros;
  // The same stream carries on, so these bytes have no zlib header of their own. The sync flush
  // ends both pieces on a byte boundary, which lets them be joined as strings.
  DeflateSome(stream, std::vector<Bytef>(kMiB), mib_of_zeros, Z_SYNC_FLUSH);
  deflateEnd(&stream);
  uLong sum = adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size()));
  const std::vector<Bytef> zeros(kMiB);
  const uLong zeros_sum = adler32(adler32(0, nullptr, 0), zeros.data(), kMiB);
  for (int i = 0; i < extra_mib; ++i) {
    stream_bytes += mib_of_zeros;
    // Gives the checksum of the data so far with another MiB of zeros behind it, without going
    // over those bytes again.
    sum = adler32_combine(sum, zeros_sum, kMiB);
  }
  // A last block with fixed codes that holds only its end code: 10 bits, padded to two bytes. The
  // checksum follows, high byte first.
  stream_bytes += std::string("\x03\x00", 2);
  for (int shift = 24; shift >= 0; shift -= 8)
    stream_bytes += static_cast<char>(sum >> shift & 0xFF);

  // The header chunk has to agree with StreamedRows: 8-bit RGBA, the same size and the same
  // interlacing. That is why the interlaced case takes its head from InterlacedPng.
  std::string png =
      (interlaced ? InterlacedPng(picture) : picture.EncodePng()).substr(0, kPngHeadLength);
  PutChunk(png, "IDAT", stream_bytes);
  PutChunk(png, "IEND", "");
  return png;
}

namespace {

constexpr std::size_t kPngSignatureLength = 8;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Calls `each` with the type, the data and the offset of every whole chunk of the PNG.
void ForEachChunk(
    std::string_view png,
    const std::function<void(std::string_view, std::string_view, std::size_t)>& each) {
  // Length, type and CRC take 12 bytes even when a chunk is empty. A chunk that claims more than
  // the file holds ends the walk without a call, and CRCs are not checked.
  for (std::size_t at = kPngSignatureLength; at + 12 <= png.size();) {
    const std::size_t length = BigEndian32(png, at);
    if (at + 12 + length > png.size()) return;
    each(png.substr(at + 4, 4), png.substr(at + 8, length), at);
    at += 12 + length;
  }
}

}  // namespace

std::string PixelStream(std::string_view png) {
  std::string stream;
  ForEachChunk(png, [&](std::string_view type, std::string_view data, std::size_t) {
    if (type == "IDAT") stream += data;
  });
  return stream;
}

std::string WithPixelChunks(std::string_view png, const std::vector<std::string>& chunks) {
  std::string out(png.substr(0, kPngSignatureLength));
  bool placed = false;
  ForEachChunk(png, [&](std::string_view type, std::string_view data, std::size_t) {
    if (type != "IDAT") return PutChunk(out, type, data);
    // The first pixel chunk is replaced by all the new ones and later ones are dropped, so the new
    // chunks keep the old ones' place among the others. An empty list leaves the PNG without pixel
    // chunks.
    if (std::exchange(placed, true)) return;
    for (const std::string& chunk : chunks) PutChunk(out, "IDAT", chunk);
  });
  return out;
}

std::string PngWithRowsInverted(const engine::Bitmap& picture, int inverted_rows) {
  const std::vector<Bytef> rows = StreamedRows(picture, false);
  // The filter byte and four bytes a pixel. A stored block holds at most 65,535 bytes, so the
  // picture can be at most 16,383 pixels wide.
  const std::size_t row_length = 1 + std::size_t(picture.Width()) * 4;
  std::string stream = "\x78\x01";
  for (std::size_t at = 0; at < rows.size(); at += row_length) {
    const bool last = at + row_length == rows.size();
    stream += last ? '\x01' : '\x00';
    // A stored block gives its length and then the complement of it, both low byte first. With the
    // byte before them, which marks the last block, that is five bytes ahead of each row.
    for (const std::size_t length : {row_length, ~row_length}) {
      stream += static_cast<char>(length & 0xFF);
      stream += static_cast<char>(length >> 8 & 0xFF);
    }
    stream.append(reinterpret_cast<const char*>(rows.data()) + at, row_length);
  }
  const uLong sum = adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size()));
  std::string check_value;
  for (int shift = 24; shift >= 0; shift -= 8)
    check_value += static_cast<char>(sum >> shift & 0xFF);
  std::string png = picture.EncodePng().substr(0, kPngHeadLength);
  PutChunk(png, "IDAT", stream);
  PutChunk(png, "IDAT", check_value);
  PutChunk(png, "IEND", "");

  // Each row stands behind its block's five bytes and its filter's one; alpha is left as it was.
  const std::size_t stream_at = kPngHeadLength + 8 + 2;
  // `inverted_rows` must lie between 0 and the height; more would start at a negative row. The
  // chunks are already complete, so their CRCs keep describing the rows as they were.
  for (int y = picture.Height() - inverted_rows; y < picture.Height(); ++y) {
    const std::size_t row_at = stream_at + std::size_t(y) * (5 + row_length) + 5 + 1;
    for (std::size_t i = 0; i + 1 < row_length; ++i) {
      if (i % 4 != 3) png[row_at + i] = static_cast<char>(~png[row_at + i]);
    }
  }
  return png;
}

std::string PalettePng() {
  return WritePng([&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, 2, 1, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const png_color colours[] = {{255, 0, 0}, {0, 0, 255}};
    png_set_PLTE(png, info, colours, 2);
    const png_byte alphas[] = {255, 0};
    png_set_tRNS(png, info, alphas, 2, nullptr);
    // This writes the palette and transparency chunks ahead of the pixels, so both must be set by
    // now.
    png_write_info(png, info);
    const png_byte row[] = {0, 1};
    png_write_row(png, row);
  });
}

// The head is that of a valid 1 by 1 picture, so a reader gets as far as the claimed chunk. `type`
// must be four characters long.
std::string PngClaimingChunk(const char* type, std::uint32_t length) {
  std::string png = engine::Bitmap(1, 1).EncodePng().substr(0, kPngHeadLength);
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(length >> shift & 0xFF);
  return png + type;
}

std::string PngBehindChunks(int side, std::string_view type, const std::string& data, int count) {
  const std::string picture = engine::Bitmap(side, side, 0xFF3080C0).EncodePng();
  std::string png = picture.substr(0, kPngHeadLength);
  for (int i = 0; i < count; ++i) PutChunk(png, type, data);
  // The header chunk has to come first in a PNG, so the extra chunks go right behind it, before
  // the pixels. A `count` of 0 gives the plain picture.
  return png + picture.substr(kPngHeadLength);
}

std::string TextBombPng(int side, int chunks, std::size_t inflated) {
  const std::vector<Bytef> letters(inflated, 'a');
  std::vector<Bytef> packed(compressBound(static_cast<uLong>(inflated)));
  // Holds the buffer's capacity going in and the compressed size coming out; only that many bytes
  // are used.
  uLongf packed_length = packed.size();
  compress2(packed.data(), &packed_length, letters.data(), static_cast<uLong>(inflated), 9);
  // The keyword, the null that ends it and compression method 0 make 9 bytes. The text is
  // compressed once and the same data goes into every chunk.
  const std::string text = std::string("Comment\0\0", 9) +
                           std::string(reinterpret_cast<const char*>(packed.data()), packed_length);
  return PngBehindChunks(side, "zTXt", text, chunks);
}

}  // namespace duovex::test
