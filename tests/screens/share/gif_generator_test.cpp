/*
 * Writes small GIFs with the generator and decodes them again to check frames, delays, looping and
 * what is left on the disk. Adding frames only hands them over; the encoding runs as a routine
 * that moves on as the engine is stepped. BeginFinish starts that routine and records its progress
 * and its result, so each test steps the engine before it looks at them.
 */
#include "screens/share/gif/gif_generator.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/ui/widgets.h"
#include "support/files.h"
#include "tests/screens/share/decoded_gif.h"
#include "tests/support/engine_harness.h"

namespace duovex::screens {
namespace {

using engine::Bitmap;
using engine::Sprite;
using test::DecodedGif;
using testing::ElementsAre;

// Both are 8 by 6, the size that the first frame gives the whole file.
const Bitmap kRed(8, 6, 0xFFEF5351);
const Bitmap kWhite(8, 6, 0xFFFFFFFF);

class GifGeneratorTest : public testing::Test {
 protected:
  void Run(engine::Routine routine) { StartRoutine(engine::Scene::Root(), std::move(routine)); }

  void BeginFinish(GIFGenerator& gif) {
    Run(gif.Finish([this](float percent) { progress_.push_back(percent); },
                   [this](bool cancelled, const auto&) { cancelled_ = cancelled; }));
  }

  test::EngineHarness engine_;
  const std::filesystem::path path_ = engine_.DataFolder() / "out.gif";
  std::vector<float> progress_;
  // Empty until the final callback, which tells a missing report from a report of false.
  std::optional<bool> cancelled_;
};

TEST_F(GifGeneratorTest, WritesEachFrameWithItsOwnDelayOverALongerFile) {
  // Far longer than the GIF, so old bytes left behind would show after its closing semicolon.
  ASSERT_FALSE(support::WriteFileAtomically(path_, std::string(100'000, 'x')));
  GIFGenerator gif(path_, 200, GIFRepeat::REPEAT);
  gif.AddFrame(Sprite::FromBitmap(kRed), 200);
  gif.AddFrame(kWhite.EncodePng(), 200);
  // These bytes are no image, so the frame is dropped and the file ends up with four.
  gif.AddFrame("no picture", 200);
  // Twice the size of the first frame; it comes out at 8 by 6, equal to kWhite.
  gif.AddFrame(Sprite::FromBitmap(Bitmap(16, 12, 0xFFFFFFFF)), 50);
  gif.AddFrame(Sprite::FromBitmap(kRed), 1500);
  BeginFinish(gif);
  // Finish has begun, so this frame is refused with the log line expected below.
  gif.AddFrame(Sprite::FromBitmap(kRed), 200);
  engine_.Step(10);

  EXPECT_TRUE(engine_.Log().Contains("Can't add frame. Encoder closed file."));
  // One report at the start and one after each of the four frames, in steps of 25.
  EXPECT_THAT(progress_, ElementsAre(0, 25, 50, 75, 100));
  EXPECT_EQ(cancelled_, false);
  const DecodedGif decoded = DecodedGif::Read(path_).value();
  EXPECT_THAT(decoded.frames, ElementsAre(kRed, kWhite, kWhite, kRed));
  // Delays go in as milliseconds and are stored in hundredths of a second: 1500 becomes 150.
  EXPECT_THAT(decoded.delays, ElementsAre(20, 20, 5, 150));
  EXPECT_TRUE(decoded.loops);
  EXPECT_THAT(support::ReadFile(path_).value(),
              testing::AllOf(testing::StartsWith("GIF89a"), testing::EndsWith(";")));
}

TEST_F(GifGeneratorTest, PlaysOnceWithoutRepeat) {
  GIFGenerator gif(path_, 200, GIFRepeat::NO_REPEAT);
  gif.AddFrame(Sprite::FromBitmap(kRed), 200);
  BeginFinish(gif);
  engine_.Step(5);
  EXPECT_FALSE(DecodedGif::Read(path_).value().loops);
}

TEST_F(GifGeneratorTest, CancellingLeavesTheFileUnfinishedAndReportsNothing) {
  {
    // The block ends the generator's life before the file is read.
    GIFGenerator gif(path_, 200, GIFRepeat::REPEAT);
    gif.AddFrame(Sprite::FromBitmap(kRed), 200);
    gif.AddFrame(Sprite::FromBitmap(kRed), 200);
    BeginFinish(gif);
    // Cancelled before the engine takes a step, so only the first progress report has been made.
    Run(gif.Cancel());
    engine_.Step(5);
  }
  EXPECT_THAT(progress_, ElementsAre(0));
  EXPECT_FALSE(cancelled_.has_value());
  EXPECT_FALSE(DecodedGif::Read(path_));
}

TEST_F(GifGeneratorTest, ALinkAtItsNameIsReplacedNotWrittenThrough) {
  const test::TempFolder elsewhere;
  const auto outside = elsewhere.Path() / "private";
  ASSERT_FALSE(support::WriteFileAtomically(outside, "private"));
  // Writing through the link would change the file in the other folder. Afterwards the name has to
  // hold a plain file and that one its old text.
  std::filesystem::create_symlink(outside, path_);
  GIFGenerator gif(path_, 200, GIFRepeat::REPEAT);
  gif.AddFrame(Sprite::FromBitmap(kRed), 200);
  BeginFinish(gif);
  engine_.Step(5);
  EXPECT_EQ(cancelled_, false);
  EXPECT_EQ(support::ReadFile(outside), "private");
  EXPECT_TRUE(DecodedGif::Read(path_));
  EXPECT_FALSE(std::filesystem::is_symlink(path_));
}

TEST_F(GifGeneratorTest, AFileThatCannotBeWrittenIsNoSuccess) {
  GIFGenerator gif(engine_.DataFolder() / "missing" / "out.gif", 200, GIFRepeat::REPEAT);
  gif.AddFrame(Sprite::FromBitmap(kRed), 200);
  BeginFinish(gif);
  engine_.Step(5);
  // The folder does not exist, and the failure arrives as a cancelled result.
  EXPECT_EQ(cancelled_, true);
}

TEST_F(GifGeneratorTest, AScreenShotPutsItsRectangleAtTheBottomLeft) {
  engine::Camera::Main().background = engine::kWhite;
  engine::Object& canvas = engine::Object::Create("Canvas");
  canvas.Add<engine::Canvas>();
  AddShape(canvas, "Mark", engine::At(engine::kTopRight, {}, {100, 100}),
           engine::Color::Rgb(0xFF0000));

  GIFGenerator gif(path_, 200, GIFRepeat::REPEAT);
  // The rectangle reaches 200 beyond the screen's right and top edges, so only its lower left 200
  // by 200 has anything to show.
  Run(gif.AddScreenShot(200, {880, 1720, 400, 400}));
  engine_.Step();
  const Bitmap frame = gif.GetFrames().at(0).GetPicture()->Rasterize(1080, 1920);
  // Bitmap rows count from the top, so this is 50 from the left and 50 up: screen point 930, 1770,
  // plain background.
  EXPECT_EQ(frame.At(50, 1870).ToRgb(), 0xFFFFFFu);
  // 150 across and 150 up is screen point 1030, 1870, inside the mark in the top right corner.
  EXPECT_EQ(frame.At(150, 1770).ToRgb(), 0xFF0000u);
  // 250 across would be x = 1130, past the screen's edge of 1080, so nothing was drawn.
  EXPECT_EQ(frame.At(250, 1770).ToRgb(), 0u);
}

}  // namespace
}  // namespace duovex::screens
