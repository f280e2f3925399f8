/*
 * Feeds ReadPicture whole files made in memory and checks the picture or the error that comes
 * back, often with the most memory held or the time taken on the way. The limits passed in set a
 * cap on the sides, a box to reduce into and whether a JPEG is taken. Reduced pictures are
 * compared with AreaMean of the full picture, which serves as the reference. Damaged files must
 * give an error and an empty picture, and a requested stop must end a read early.
 */
#include "engine/graphics/picture_reader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tests/support/held_memory.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/picture_measures.h"

namespace duovex::engine {
namespace {

using test::AreaMean;
using test::MeanOff;
using test::MostOff;
using testing::HasSubstr;

constexpr std::ptrdiff_t kMiB = 1 << 20;

TEST(PictureReader, RefusesWhatItWouldNotTakeBeforeAnyPixelIsAllocated) {
  std::string cut_png = Bitmap(40, 30, 0xFF00FF00).EncodePng();
  // The end chunk takes 12 bytes, so losing 30 removes it and reaches into what stands before it.
  cut_png.resize(cut_png.size() - 30);
  const struct {
    const char* what;
    std::string bytes;
    PictureLimits limits;
    // A part of the message is enough here. The sizes in MiB follow from two bytes for each
    // coefficient of a JPEG held whole: 2048 * 2048 * 2 is 8 MiB a channel, so four inks take 32
    // MiB and three full channels 24 MiB.
    const char* error;
  } cases[] = {
      {"decoy JPEG", test::DecoyJpeg(16384), {}, "16384 by 16384"},
      {"decoy JPEG at the cap", test::DecoyJpeg(2049), {.largest_side = 2048}, "2049 by 2049"},
      {"SVG behind a JPEG header", test::SvgBehindJpegHeader(200), {}, "JPEG"},
      {"SVG", "<svg width=\"8\" height=\"8\"></svg>", {}, "Neither a PNG nor a JPEG"},
      {"16-bit PNG over the cap", test::DeepPng(2049), {.largest_side = 2048}, "2049 by 2049"},
      {"JPEG where a PNG is due", test::EncodeJpeg(Bitmap(8, 8)), {.takes_jpeg = false}, "PNG"},
      {"PNG cut short", cut_png, {}, "damaged"},
      {"text claiming 2 GiB", test::PngClaimingChunk("tEXt", 0x7FFFFFFF), {}, "damaged"},
      {"zTXt claiming 1 GiB", test::PngClaimingChunk("zTXt", 1 << 30), {}, "damaged"},
      {"iTXt claiming 1 GiB", test::PngClaimingChunk("iTXt", 1 << 30), {}, "damaged"},
      {"sPLT claiming 1 GiB", test::PngClaimingChunk("sPLT", 1 << 30), {}, "damaged"},
      {"pCAL claiming 1 GiB", test::PngClaimingChunk("pCAL", 1 << 30), {}, "damaged"},
      {"sCAL claiming 1 GiB", test::PngClaimingChunk("sCAL", 1 << 30), {}, "damaged"},
      {"iCCP claiming 1 GiB", test::PngClaimingChunk("iCCP", 1 << 30), {}, "damaged"},
      {"progressive inks at the cap",
       test::ProgressiveInkJpeg(2048),
       {.largest_side = 2048, .fit_width = 920, .fit_height = 1200},
       "would take 32 MiB to decode, more than the 17 MiB it may"},
      {"progressive full colour at the cap",
       test::ProgressiveJpeg(Bitmap(2048, 2048, 0xFF3080C0), test::Chroma::k444),
       {.largest_side = 2048, .fit_width = 920, .fit_height = 1200},
       "would take 24 MiB to decode, more than the 17 MiB it may"},
      {"a scan for each colour, full colour at the cap",
       test::JpegInScans(Bitmap(2048, 2048, 0xFF3080C0), test::Scans::kColourByColour,
                         test::Chroma::k444),
       {.largest_side = 2048, .fit_width = 920, .fit_height = 1200},
       "would take 24 MiB to decode, more than the 17 MiB it may"},
      {"12 bits a sample", test::TwelveBitJpeg(16), {}, "The JPEG has 12 bits a sample"},
      {"190 scans",
       test::JpegInScans(Bitmap(16, 16, 0xFF3080C0), test::Scans::kCoefficientByCoefficient),
       {},
       "The JPEG has more than 100 scans"},
  };
  for (const auto& refused : cases) {
    PictureRead read;
    const std::ptrdiff_t most =
        test::MostHeldWhile([&] { read = ReadPicture(refused.bytes, refused.limits); });
    EXPECT_THAT(read.error, HasSubstr(refused.error)) << refused.what;
    EXPECT_TRUE(read.picture.Empty()) << refused.what;
    // A negative figure means that this build does not count allocations; the other checks still
    // hold then.
    if (most >= 0) {
      // At four bytes a pixel, a picture of 2048 by 2048 would take 16 MiB, so a peak below 1 MiB
      // shows that the refusal came before the pixels.
      EXPECT_LT(most, kMiB) << refused.what;
    }
  }
}

TEST(PictureReader, ReadsPngAndJpegAsEightBitsAChannel) {
  Bitmap drawn(5, 3, 0x80FF0000);
  // Index 7 is column 2 of row 1 in a picture 5 wide, so swapped sides or a wrong row length would
  // show.
  drawn.Pixels()[7] = 0xFF00FF00;
  // PNG loses nothing, so even the half-transparent red must come back bit for bit.
  EXPECT_EQ(ReadPicture(drawn.EncodePng(), {}).picture, drawn);
  EXPECT_EQ(ReadPicture(test::DeepPng(6), {}).picture, Bitmap(6, 6, 0x80808080));
  // Of the chunks beside the pixels, the palette's transparency is drawn.
  Bitmap palette(2, 1, 0xFFFF0000);
  // Alpha is 0 but the blue stays: the comparison covers the colour of pixels that cannot be seen.
  palette.Pixels()[1] = 0x000000FF;
  EXPECT_EQ(ReadPicture(test::PalettePng(), {}).picture, palette);

  const Bitmap photo = ReadPicture(test::EncodeJpeg(Bitmap(16, 8, 0xFF2080F0), 95), {}).picture;
  ASSERT_EQ(photo.Width(), 16);
  ASSERT_EQ(photo.Height(), 8);
  const Color pixel = photo.At(9, 5);
  // JPEG is lossy, so a channel may be off by 0.02, about 5 of 255 levels.
  EXPECT_NEAR(pixel.r, 0x20 / 255.f, 0.02);
  EXPECT_NEAR(pixel.b, 0xF0 / 255.f, 0.02);
  EXPECT_EQ(pixel.a, 1);

  for (const std::string& inks : {test::InkJpeg(8, 0, 255, 255, 0), test::ProgressiveInkJpeg(64)}) {
    const Bitmap print = ReadPicture(inks, {}).picture;
    ASSERT_FALSE(print.Empty());
    // The mask drops the low four bits of each channel: red must be at least 0xF0, green and blue
    // at most 0x0F.
    EXPECT_EQ(print.At(3, 3).ToRgb() & 0xF0F0F0, 0xF00000u) << "red ink on white";
  }
}

TEST(PictureReader, TakesAJpegHeldWholeAtTheCapWithItsColourAtHalfWidthOrHalfSize) {
  for (const test::Scans scans : {test::Scans::kProgressive, test::Scans::kColourByColour}) {
    for (const test::Chroma chroma : {test::Chroma::k420, test::Chroma::k422}) {
      // Held whole at two bytes a coefficient, k420 needs 8 + 2 + 2 = 12 MiB and k422 needs 8 + 4
      // + 4 = 16 MiB, both under the 17 MiB that the refusals above name.
      const std::string jpeg = test::JpegInScans(Bitmap(2048, 2048, 0xFF3080C0), scans, chroma);
      PictureRead read;
      const std::ptrdiff_t most = test::MostHeldWhile([&] {
        read = ReadPicture(jpeg, {.largest_side = 2048, .fit_width = 920, .fit_height = 1200});
      });
      EXPECT_EQ(read.error, "") << int(scans) << int(chroma);
      // The width binds: 2048 goes to 920 and the height follows to 920, inside the 1200 allowed.
      EXPECT_EQ(read.picture.Width(), 920) << int(scans) << int(chroma);
      if (most >= 0) {
        // The larger case holds 16 MiB of coefficients and 920 * 920 * 4 bytes of result, about
        // 3.2 MiB, which leaves less than 1 MiB for everything else.
        EXPECT_LT(most, 20 * kMiB) << int(scans) << int(chroma);
      }
    }
  }
  // The scans of a valid file, however many, are no damage.
  const Bitmap flat(16, 16, 0xFF3080C0);
  EXPECT_EQ(ReadPicture(test::JpegInScans(flat, test::Scans::kColourByColour), {}).error, "");
}

// Stored with red, green, blue and white in its top left, top right, bottom left and bottom right,
// as a camera held on its side or upside down stores what it sees.
TEST(PictureReader, TurnsAJpegAsItsCameraSaysBeforeTheCapsAndTheBox) {
  Bitmap quarters(64, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 64; ++x) {
      const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
      // The row half picks the pair and the column half the colour in it: x = 40, y = 20 gives 1 *
      // 2 + 1 = 3, white.
      quarters.Pixels()[std::size_t(y) * 64 + x] = colours[(y / 16) * 2 + x / 32];
    }
  }
  const std::string stored = test::EncodeJpeg(quarters, 95);
  constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
  const struct {
    // The EXIF value, 1 to 8. From 5 on, the sides change places: 6 turns the stored picture
    // clockwise, which brings the bottom left blue to the top left and the red to the top right.
    int orientation;
    // What is shown at the top left, the top right and the bottom left.
    std::uint32_t corners[3];
  } cases[] = {
      {1, {kRed, kGreen, kBlue}},   {2, {kGreen, kRed, kWhite}}, {3, {kWhite, kBlue, kGreen}},
      {4, {kBlue, kWhite, kRed}},   {5, {kRed, kBlue, kGreen}},  {6, {kBlue, kRed, kWhite}},
      {7, {kWhite, kGreen, kBlue}}, {8, {kGreen, kWhite, kRed}},
  };
  const auto near = [](Color shown, std::uint32_t colour) {
    const Color meant = Color::Rgb(colour);
    // Any two of the four colours differ by 2 in this sum, so 0.2 forgives JPEG losses without
    // mistaking one for another.
    return std::abs(shown.r - meant.r) + std::abs(shown.g - meant.g) + std::abs(shown.b - meant.b) <
           0.2;
  };
  for (const auto& [orientation, corners] : cases) {
    // The notes may be written in either byte order: Intel has the low byte first, Motorola the
    // high byte.
    for (const bool intel : {true, false}) {
      SCOPED_TRACE(testing::Message() << orientation << (intel ? " Intel" : " Motorola"));
      const std::string jpeg = test::WithOrientation(stored, orientation, intel);
      const bool upright = orientation <= 4;
      const Bitmap shown = ReadPicture(jpeg, {}).picture;
      ASSERT_EQ(shown.Width(), upright ? 64 : 32);
      ASSERT_EQ(shown.Height(), upright ? 32 : 64);
      // The samples lie a few pixels in from the edges, well inside their quarter whichever way
      // the picture is turned.
      const int right = shown.Width() - 4, bottom = shown.Height() - 4;
      EXPECT_TRUE(near(shown.At(3, 3), corners[0]));
      EXPECT_TRUE(near(shown.At(right, 3), corners[1]));
      EXPECT_TRUE(near(shown.At(3, bottom), corners[2]));

      // The box holds the picture as shown, each pixel the mean of the area it covers there.
      const Bitmap boxed = ReadPicture(jpeg, {.fit_width = 20, .fit_height = 64}).picture;
      ASSERT_EQ(boxed.Width(), 20);
      // Shown as 64 by 32 it fits as 20 by 10, and as 32 by 64 as 20 by 40. Fitting before the
      // turn would give 10 by 20 for the latter.
      ASSERT_EQ(boxed.Height(), upright ? 10 : 40);
      EXPECT_LE(MostOff(boxed, AreaMean(shown, 20, boxed.Height())), 1);
      // The longer side is 64 either way, so the cap of 48 always refuses; the message must name
      // the sides as shown, not as stored.
      EXPECT_THAT(ReadPicture(jpeg, {.largest_side = 48}).error,
                  HasSubstr(upright ? "64 by 32" : "32 by 64"));
    }
  }
  // Notes that say nothing of a turn, or nothing that can be read, leave the picture as stored.
  // Past the segment's start and "Exif", its notes begin 12 bytes in: their first block's place at
  // 16, its count of entries at 20 and the first entry's type at 24.
  const std::string on_its_side = test::WithOrientation(stored, 6);
  // In turn: two values outside 1 to 8, a first block placed far beyond the notes, a block with no
  // entries, and an entry of another type.
  for (const std::string& notes :
       {test::WithOrientation(stored, 9), test::WithOrientation(stored, 0),
        std::string(on_its_side).replace(16, 4, "\xF0\xFF\x00\x00", 4),
        std::string(on_its_side).replace(20, 2, "\x00\x00", 2),
        std::string(on_its_side).replace(24, 2, "\x04\x00", 2)}) {
    // Had the turn been applied, the width would be 32.
    EXPECT_EQ(ReadPicture(notes, {}).picture.Width(), 64);
  }
}

// Odd sizes, so that some of the interlaced passes are empty or short.
Bitmap Pattern(int width, int height) {
  Bitmap pattern(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red follows the column and green the row. As 37 and 91 are odd, neither repeats within 256
      // steps, so a pixel put in the wrong place shows. Column 1 of row 0 is 0xFF250000.
      pattern.Pixels()[std::size_t(y) * width + x] =
          0xFF000000u | std::uint32_t(x * 37 % 256) << 16 | std::uint32_t(y * 91 % 256) << 8;
    }
  }
  return pattern;
}

TEST(PictureReader, ReadsAnInterlacedPngAsTheSamePicture) {
  for (const auto& [width, height] : {std::pair(1, 1), {2, 3}, {5, 1}, {37, 23}, {64, 9}}) {
    const Bitmap drawn = Pattern(width, height);
    EXPECT_EQ(ReadPicture(test::InterlacedPng(drawn), {}).picture, drawn) << width << "x" << height;
    const PictureLimits box{.fit_width = 10, .fit_height = 10};
    // The plain file is the reference: the means must not depend on the order in which the rows
    // arrive.
    EXPECT_EQ(ReadPicture(test::InterlacedPng(drawn), box).picture,
              ReadPicture(drawn.EncodePng(), box).picture)
        << width << "x" << height;
  }
}

TEST(PictureReader, ReadsNothingOfThePixelsStreamPastTheLastRow) {
  for (const bool interlaced : {false, true}) {
    const Bitmap drawn = Pattern(37, 23);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadPicture(test::PngRunningOn(drawn, 4000, interlaced), {}).picture, drawn)
        << interlaced;
    // Inflating all of it would take seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1)) << interlaced;
  }
}

// Where the last row ends is no end of the file: the rest of its stream and chunks must hold.
TEST(PictureReader, RefusesAPngDamagedPastItsLastRow) {
  const Bitmap drawn = Pattern(37, 23);
  const std::string png = drawn.EncodePng();
  const std::string stream = test::PixelStream(png);
  // A zlib stream ends in a check value of four bytes; the body is all that comes before it.
  const std::string body = stream.substr(0, stream.size() - 4);
  const std::size_t third = stream.size() / 3;
  // The last part takes what the division leaves: 100 bytes would split into 33, 33 and 34.
  const std::vector<std::string> three = {stream.substr(0, third), stream.substr(third, third),
                                          stream.substr(2 * third)};
  std::string wrong_sum = stream.substr(stream.size() - 4);
  // One bit of the check value changes while the compressed rows stay intact, so only a reader
  // that goes on past the last row can notice.
  wrong_sum[3] ^= 1;
  // The last byte of the last pixel chunk's CRC stands before the end chunk's 12 bytes.
  const auto crc_broken = [](std::string file) {
    file[file.size() - 13] ^= 1;
    return file;
  };
  const std::string running_on = test::PngRunningOn(drawn, 64);
  // Short enough a run for its end to be read, and its check value.
  const std::string running_on_a_little = test::PngRunningOn(drawn, 1);
  std::string wrong_run = test::PixelStream(running_on_a_little);
  wrong_run.back() ^= 1;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"the CRC of the only chunk", crc_broken(png)},
      {"the CRC of the last of three", crc_broken(test::WithPixelChunks(png, three))},
      {"interlaced, the CRC of its chunk", crc_broken(test::InterlacedPng(drawn))},
      {"cut inside the last CRC", png.substr(0, png.size() - 12 - 2)},
      {"the check value wrong, in a chunk after the last row's",
       test::WithPixelChunks(png, {body, wrong_sum})},
      {"the check value missing", test::WithPixelChunks(png, {body})},
      {"running on a little, the check value wrong", test::WithPixelChunks(png, {wrong_run})},
      {"running on, then cut short", running_on.substr(0, running_on.size() / 2)},
      {"running on, its CRC broken", crc_broken(running_on)},
      {"the last 30 of 300 rows inverted", test::PngWithRowsInverted(Pattern(400, 300), 30)},
  };
  for (const auto& [what, bytes] : cases) {
    const PictureRead read = ReadPicture(bytes, {});
    EXPECT_EQ(read.error, "The PNG is damaged") << what;
    // Rows that were already read must not be handed out with the error.
    EXPECT_TRUE(read.picture.Empty()) << what;
  }

  // The same files undamaged.
  EXPECT_EQ(ReadPicture(running_on_a_little, {}).picture, drawn);
  const Bitmap band_source = Pattern(400, 300);
  // With no rows inverted the same helper gives a valid file, so the refusal above is due to the
  // inverted rows and not to how the file is built.
  EXPECT_EQ(ReadPicture(test::PngWithRowsInverted(band_source, 0), {}).picture, band_source);
  std::vector<std::string> three_and_an_empty_one = three;
  // A pixel chunk without data is valid in a PNG and must not be taken for the end of the stream.
  three_and_an_empty_one.emplace_back();
  for (const auto& chunks :
       {std::vector{body, stream.substr(stream.size() - 4)}, three, three_and_an_empty_one}) {
    EXPECT_EQ(ReadPicture(test::WithPixelChunks(png, chunks), {}).picture, drawn) << chunks.size();
  }
}

TEST(PictureReader, ReducesIntoTheBoxByTheMeanOfWhatEachPixelCovers) {
  Bitmap halves(300, 200, 0xFFFF0000);
  for (int y = 0; y < 200; ++y) {
    // The right half is fully transparent, but blue underneath.
    for (int x = 150; x < 300; ++x) halves.Pixels()[std::size_t(y) * 300 + x] = 0x000000FF;
  }
  const Bitmap reduced =
      ReadPicture(halves.EncodePng(), {.fit_width = 2, .fit_height = 100}).picture;
  ASSERT_EQ(reduced.Width(), 2);
  // The width sets the scale: 300 to 2 is 1 to 150, and 200 / 150 = 1.33 rounds to one row.
  ASSERT_EQ(reduced.Height(), 1);
  EXPECT_EQ(reduced.Pixels()[0], 0xFFFF0000u);
  EXPECT_EQ(reduced.Pixels()[1], 0u) << "nothing but transparency";
  const Bitmap one = ReadPicture(halves.EncodePng(), {.fit_width = 1, .fit_height = 1}).picture;
  // Alpha averages to 127.5, rounded up to 0x80. The colour is weighted by alpha, so the red stays
  // at 0xFF instead of being halved.
  EXPECT_EQ(one.Pixels()[0], 0x80FF0000u) << "the transparent half lends no blue";
}

TEST(PictureReader, AFinePatternComesOutAsTheMeanOfTheAreaEachPixelCovers) {
  Bitmap clear_and_colours = Pattern(205, 130);
  // Every third pixel becomes clear, which brings the weighting by alpha into most of the means.
  for (std::size_t i = 0; i < clear_and_colours.Pixels().size(); i += 3) {
    clear_and_colours.Pixels()[i] = 0;
  }
  const struct {
    const char* what;
    Bitmap picture;
  } cases[] = {
      {"stripes down", test::Stripes(205, 130, true)},
      {"stripes across", test::Stripes(205, 130, false)},
      {"colours through clear", clear_and_colours},
  };
  for (const auto& [what, picture] : cases) {
    const Bitmap reduced =
        ReadPicture(picture.EncodePng(), {.fit_width = 92, .fit_height = 92}).picture;
    ASSERT_EQ(reduced.Width(), 92) << what;
    // 130 * 92 / 205 is 58.3. Each pixel of the result covers about 2.23 source columns, so some
    // columns are shared between neighbours and must be split by area.
    ASSERT_EQ(reduced.Height(), 58) << what;
    EXPECT_LE(MostOff(reduced, AreaMean(picture, 92, 58)), 1) << what;
  }
}

TEST(PictureReader, AJpegThatItsLibraryReducesIsNoSofterThanTheAreaMean) {
  const std::string jpeg = test::EncodeJpeg(test::SquaresAndDisc(1000));
  // The reference comes from the same JPEG, so the losses of its encoding are on both sides of the
  // comparison.
  const Bitmap whole = ReadPicture(jpeg, {}).picture;
  // libjpeg reduces by eighths. These sides are 1.28 and 3.84 eighths of 1000, so its own
  // reduction cannot land on them and a second step has to finish the work.
  for (const int side : {160, 480}) {
    const Bitmap reduced = ReadPicture(jpeg, {.fit_width = side, .fit_height = side}).picture;
    ASSERT_EQ(reduced.Width(), side);
    const Bitmap mean = AreaMean(whole, side, side);
    // The mean catches softness spread over the picture, the bound after it a single bad spot.
    EXPECT_LE(MeanOff(reduced, mean), 0.5) << side;
    EXPECT_LE(MostOff(reduced, mean), 16) << side;
  }
}

TEST(PictureReader, ReadsALargePngIntoItsBoxNeverWhole) {
  const Bitmap flat(2048, 2048, 0xFF3080C0);
  constexpr PictureLimits kBox{.largest_side = 2048, .fit_width = 920, .fit_height = 1200};
  const std::ptrdiff_t shown = 920 * 920 * 4;
  // An interlaced picture's even rows wait for its last pass.
  for (const auto& [bytes, most_allowed] :
       {std::pair(flat.EncodePng(), shown + kMiB), {test::InterlacedPng(flat), shown + 9 * kMiB}}) {
    PictureRead read;
    const std::ptrdiff_t most = test::MostHeldWhile([&] { read = ReadPicture(bytes, kBox); });
    EXPECT_EQ(read.picture, Bitmap(920, 920, 0xFF3080C0));
    if (most >= 0) {
      EXPECT_LT(most, most_allowed);
    }
  }
}

TEST(PictureReader, InflatesNoChunkThatIsNotDrawn) {
  const std::string bomb = test::TextBombPng(64, 24, 4 << 20);
  PictureRead read;
  const std::ptrdiff_t most = test::MostHeldWhile([&] { read = ReadPicture(bomb, {}); });
  EXPECT_EQ(read.picture, Bitmap(64, 64, 0xFF3080C0));
  if (most >= 0) {
    // The picture itself takes only 64 * 64 * 4 bytes, 16 KiB.
    EXPECT_LT(most, kMiB);
  }
}

TEST(PictureReader, AStopEndsTheHeadersReadAtTheNextReadOfTheFile) {
  // 48 MiB of notes before the first row, which libpng passes over but must still read.
  const std::string notes = test::PngBehindChunks(8, "noTe", std::string(1 << 20, 'n'), 48);
  const auto seconds = [&](const std::stop_token& stop) {
    const auto began = std::chrono::steady_clock::now();
    // A default token can never be stopped, so its read must succeed; the other token has its stop
    // already requested, so that read must fail.
    EXPECT_EQ(ReadPicture(notes, {}, stop).error.empty(), !stop.stop_possible());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  };
  const double whole = seconds({});
  std::stop_source stop;
  stop.request_stop();
  // The faster of two runs, so that one chance delay does not decide the comparison.
  const double stopped = std::min({seconds(stop.get_token()), seconds(stop.get_token())});
  EXPECT_LT(stopped * 10, whole);
}

TEST(PictureReader, ScalesALargePictureIntoItsBoxAndStopsWhenAsked) {
  const std::string noise = test::NoiseJpeg(2048);
  PictureRead fitted;
  const std::ptrdiff_t most = test::MostHeldWhile(
      [&] { fitted = ReadPicture(noise, {.fit_width = 920, .fit_height = 1200}); });
  EXPECT_EQ(fitted.picture.Width(), 920);
  EXPECT_EQ(fitted.picture.Height(), 920);
  // Read by libjpeg a few rows at a time, and averaged into the box row by row.
  if (most >= 0) {
    // That is about 4.2 MiB, where the whole picture would take 16 MiB.
    EXPECT_LT(most, 920 * 920 * 4 + kMiB);
  }

  std::stop_source stop;
  stop.request_stop();
  // The stop is requested before the read begins, and is reported as an error of its own, not as
  // damage.
  EXPECT_EQ(ReadPicture(noise, {}, stop.get_token()).error, "Stopped");
}

}  // namespace
}  // namespace duovex::engine
