#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"

// Pictures that a hostile server would send, made when a test or a benchmark needs them.
namespace duovex::test {

// A JPEG of `side` by `side` with next to no scan data, which a decoder fills in grey. A fill byte
// before its frame makes a walk of the markers that takes it for a marker of its own skip the real
// frame and find a 16 by 16 one hidden in a comment 49,152 bytes on.
std::string DecoyJpeg(int side);

// SVG art with `rectangles` full-canvas rectangles, behind the start of a JPEG frame header that
// claims 257 by 257.
std::string SvgBehindJpegHeader(int rectangles);

// A PNG of one colour, 16 bits a channel with alpha: a small file of many pixels.
std::string DeepPng(int side);

// Random pixels as a JPEG of that quality, from `seed`: at 2048 by 2048, about 1.2 MB.
std::string NoiseJpeg(int side, int quality = 35, std::uint32_t seed = 1);

std::string EncodeJpeg(const engine::Bitmap& picture, int quality = 90);

// How finely a JPEG keeps its colour: at half width and half height, at half width (as cameras
// write it), or at every pixel.
enum class Chroma { k420, k422, k444 };

// The picture as a progressive JPEG.
std::string ProgressiveJpeg(const engine::Bitmap& picture, Chroma chroma);

// How a JPEG's scans carry its colours: all in one scan; one after the other, a scan for each;
// progressively, as encoders do by default; or progressively, one coefficient of one colour a scan,
// 190 scans in all.
enum class Scans { kOne, kColourByColour, kProgressive, kCoefficientByCoefficient };
std::string JpegInScans(const engine::Bitmap& picture, Scans scans, Chroma chroma = Chroma::k420);

// A grey JPEG of `side` by `side`, at most 64, of 12 bits a sample.
std::string TwelveBitJpeg(int side);

// A progressive JPEG of four inks of one colour, `side` by `side`: well under a kilobyte, and a
// decoder that keeps the whole picture's coefficients holds 8 bytes a pixel.
std::string ProgressiveInkJpeg(int side);

// One-pixel stripes of black and white, down the picture or across it.
engine::Bitmap Stripes(int width, int height, bool down);

// Squares of 8 pixels on the left and a disc's edge on the right, `side` by `side`: what a
// reduction that blurs or rings shows.
engine::Bitmap SquaresAndDisc(int side);

// A PNG cut short after the header of a chunk of that type that claims `length` bytes.
std::string PngClaimingChunk(const char* type, std::uint32_t length);

// A `side` by `side` PNG of one colour behind `count` chunks of that type and data.
std::string PngBehindChunks(int side, std::string_view type, const std::string& data, int count);

// A `side` by `side` PNG behind `chunks` compressed text chunks that each inflate to `inflated`
// letters.
std::string TextBombPng(int side, int chunks, std::size_t inflated);

// A PNG of two pixels from a palette with transparency: opaque red and clear blue.
std::string PalettePng();

// The picture as an interlaced PNG.
std::string InterlacedPng(const engine::Bitmap& picture);

// The picture as a PNG whose pixel stream goes on past the last row: `extra_mib` MiB of zeros
// and a little more, at about a kilobyte for each MiB, in a stream that is otherwise sound.
std::string PngRunningOn(const engine::Bitmap& picture, int extra_mib, bool interlaced = false);

// The data of a PNG's pixel chunks, end to end: the pixels' stream.
std::string PixelStream(std::string_view png);

// The PNG with its pixels' stream in chunks of these data, in place of its own chunks of pixels.
std::string WithPixelChunks(std::string_view png, const std::vector<std::string>& chunks);

// The picture as a PNG whose pixels' stream keeps every row as it is, one stored block a row, in
// one chunk, and its check value in another, as when the stream ends at the end of a chunk; then
// the colours of its last `inverted_rows` rows are inverted in the file, as a damage in storage or
// transit would, which neither the first chunk's CRC nor the stream's check value then matches.
std::string PngWithRowsInverted(const engine::Bitmap& picture, int inverted_rows);

// The JPEG with an EXIF block after its start that gives `orientation`, 1 to 8 for the eight ways a
// camera turns or mirrors what it stores, in the byte order of Intel's processors or of Motorola's.
std::string WithOrientation(const std::string& jpeg, int orientation, bool intel = true);

// A JPEG of four inks of one colour, stored inverted with Adobe's marker as print files are.
std::string InkJpeg(int side, std::uint8_t cyan, std::uint8_t magenta, std::uint8_t yellow,
                    std::uint8_t black);

}  // namespace duovex::test
