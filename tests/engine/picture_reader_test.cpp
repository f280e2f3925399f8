#include "engine/graphics/picture_reader.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <cstdlib>

#include "tests/support/held_memory.h"
#include "tests/support/picture_fixtures.h"

namespace duovex::engine {
namespace {

using testing::HasSubstr;

constexpr std::ptrdiff_t kMiB = 1 << 20;

TEST(PictureReader, RefusesWhatItWouldNotTakeBeforeAnyPixelIsAllocated) {
  std::string cut_png = Bitmap(40, 30, 0xFF00FF00).EncodePng();
  cut_png.resize(cut_png.size() - 30);
  const struct {
    const char* what;
    std::string bytes;
    PictureLimits limits;
    const char* error;
  } cases[] = {
      {"decoy JPEG", test::DecoyJpeg(16384), {}, "16384 by 16384"},
      {"decoy JPEG at the cap", test::DecoyJpeg(2049), {.largest_side = 2048}, "2049 by 2049"},
      {"SVG behind a JPEG header", test::SvgBehindJpegHeader(200), {}, "JPEG"},
      {"SVG", "<svg width=\"8\" height=\"8\"></svg>", {}, "Neither a PNG nor a JPEG"},
      {"16-bit PNG over the cap", test::DeepPng(2049), {.largest_side = 2048}, "2049 by 2049"},
      {"JPEG where a PNG is due", test::EncodeJpeg(Bitmap(8, 8)), {.takes_jpeg = false}, "PNG"},
      {"PNG cut short", cut_png, {}, "damaged"},
  };
  for (const auto& refused : cases) {
    PictureRead read;
    const std::ptrdiff_t most =
        test::MostHeldWhile([&] { read = ReadPicture(refused.bytes, refused.limits); });
    EXPECT_THAT(read.error, HasSubstr(refused.error)) << refused.what;
    EXPECT_TRUE(read.picture.Empty()) << refused.what;
    if (most >= 0) {
      EXPECT_LT(most, kMiB) << refused.what;
    }
  }
}

TEST(PictureReader, ReadsPngAndJpegAsEightBitsAChannel) {
  Bitmap drawn(5, 3, 0x80FF0000);
  drawn.Pixels()[7] = 0xFF00FF00;
  EXPECT_EQ(ReadPicture(drawn.EncodePng(), {}).picture, drawn);
  EXPECT_EQ(ReadPicture(test::DeepPng(6), {}).picture, Bitmap(6, 6, 0x80808080));

  const Bitmap photo = ReadPicture(test::EncodeJpeg(Bitmap(16, 8, 0xFF2080F0), 95), {}).picture;
  ASSERT_EQ(photo.Width(), 16);
  ASSERT_EQ(photo.Height(), 8);
  const Color pixel = photo.At(9, 5);
  EXPECT_NEAR(pixel.r, 0x20 / 255.f, 0.02);
  EXPECT_NEAR(pixel.b, 0xF0 / 255.f, 0.02);
  EXPECT_EQ(pixel.a, 1);

  const Bitmap print = ReadPicture(test::InkJpeg(8, 0, 255, 255, 0), {}).picture;
  ASSERT_EQ(print.Width(), 8);
  EXPECT_EQ(print.At(3, 3).ToRgb() & 0xF0F0F0, 0xF00000u) << "red ink on white";
}

TEST(PictureReader, ScalesALargePictureIntoItsBoxAndStopsWhenAsked) {
  const std::string noise = test::NoiseJpeg(2048);
  PictureRead fitted;
  const std::ptrdiff_t most = test::MostHeldWhile(
      [&] { fitted = ReadPicture(noise, {.fit_width = 920, .fit_height = 1200}); });
  EXPECT_EQ(fitted.picture.Width(), 920);
  EXPECT_EQ(fitted.picture.Height(), 920);
  // Read at half its size, never whole.
  if (most >= 0) {
    EXPECT_LT(most, 2048 * 2048 * 4);
  }

  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(ReadPicture(noise, {}, stop.get_token()).error, "Stopped");
}

}  // namespace
}  // namespace duovex::engine
