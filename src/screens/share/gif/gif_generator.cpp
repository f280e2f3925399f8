/*
 * Gathers frames as sprites and encodes them only in Finish, one per game frame. The encoder
 * writes into a memory stream, and the output file is replaced from it in a single step at the
 * end. Adding is possible until Finish begins, and Cancel works through a flag that Finish checks
 * each time it resumes.
 */
#include "screens/share/gif/gif_generator.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

#include "engine/core/console.h"
#include "engine/graphics/camera.h"
#include "support/files.h"

namespace duovex::screens {
namespace {

using engine::Bitmap;
using engine::Console;
using engine::Routine;
using engine::Screen;
using engine::Sprite;

constexpr int kQuality = 20;

Bitmap PixelsOf(const Sprite& texture) {
  const engine::Vec2 size = texture.NaturalSize();
  return texture.GetPicture()->Rasterize(static_cast<int>(size.x), static_cast<int>(size.y));
}

Bitmap ReadScreen(engine::Rect rect) {
  const Bitmap screen = engine::Camera::Main().Render(Screen::kWidth, Screen::kHeight);
  Bitmap frame(Screen::kWidth, Screen::kHeight, 0xFF000000);
  // Clipping keeps the row copies below inside both bitmaps when the rectangle reaches past the
  // screen.
  rect = rect.Intersection(Screen::kBounds);
  // Rectangles count from the bottom, bitmaps from the top.
  const auto row = [](int y) { return (Screen::kHeight - 1 - y) * Screen::kWidth; };
  for (int y = 0; y < static_cast<int>(rect.height); ++y) {
    // For a rectangle at (10, 20), its lowest row is read from column 10 of the screen's row 20,
    // counted from the bottom, and lands at the left end of the frame's bottom row.
    const int from = row(static_cast<int>(rect.y) + y) + static_cast<int>(rect.x);
    std::copy_n(screen.Pixels().begin() + from, static_cast<int>(rect.width),
                frame.Pixels().begin() + row(y));
  }
  return frame;
}

}  // namespace

GIFGenerator::GIFGenerator(std::filesystem::path output_path, int delay, GIFRepeat repeat,
                           std::unique_ptr<IGifEncoder> encoder)
    : output_path_(std::move(output_path)), encoder_(std::move(encoder)) {
  // The file is empty until the whole GIF replaces it; a failure shows in Finish.
  std::ignore = support::WriteFileAtomically(output_path_, "", support::Durability::Cached);
  encoder_->Start(content_);
  encoder_->SetQuality(kQuality);
  encoder_->SetDelay(delay);
  // NO_REPEAT is -1 and is not passed on; REPEAT hands the encoder 0.
  if (repeat != GIFRepeat::NO_REPEAT) encoder_->SetRepeat(static_cast<int>(repeat));
}

bool GIFGenerator::CanAddFrame() const {
  if (finished_) Console::LogError("Can't add frame. Encoder closed file.");
  return !finished_;
}

void GIFGenerator::AddFrame(Sprite texture, int delay) {
  if (CanAddFrame()) frames_.push_back({std::move(texture), delay});
}

void GIFGenerator::AddFrame(std::string_view bytes, int delay) {
  if (auto picture = Bitmap::Decode(bytes)) {
    AddFrame(Sprite::FromBitmap(std::move(*picture)), delay);
  } else {
    Console::LogError("Can't add frame. It is neither a PNG nor a JPEG.");
  }
}

Routine GIFGenerator::AddScreenShot(int delay, engine::Rect rect) {
  // The shot is taken only at the end of the frame, so if Finish has begun by then, AddFrame
  // refuses it.
  co_await engine::EndOfFrame();
  AddFrame(Sprite::FromBitmap(ReadScreen(rect)), delay);
}

std::vector<Sprite> GIFGenerator::GetFrames() const {
  std::vector<Sprite> textures;
  for (const GIFFrame& frame : frames_) textures.push_back(frame.texture);
  return textures;
}

Routine GIFGenerator::Cancel() {
  cancel_ = true;
  content_.str({});
  co_await engine::NextFrame();
}

Routine GIFGenerator::Finish(ProgressAction on_progress, CompleteAction on_complete) {
  finished_ = true;
  for (std::size_t i = 0; i < frames_.size() && !cancel_; ++i) {
    // Each frame's own delay replaces the one given to the constructor.
    encoder_->SetDelay(frames_[i].delay);
    encoder_->AddFrame(PixelsOf(frames_[i].texture));
    // Whole-number division: three frames report 0, 33 and 66, and 100 follows only after the
    // attempt to write the file.
    on_progress(static_cast<float>(i * 100 / frames_.size()));
    co_await engine::NextFrame();
  }
  // Leaves before the encoder is finished and before on_complete, so a caller that cancels must
  // not wait for that callback.
  if (cancel_) co_return;

  // WriteFileAtomically returns something that tests true on failure, hence the negation. If the
  // encoder fails, the write is skipped.
  const bool written =
      encoder_->Finish() &&
      !support::WriteFileAtomically(output_path_, content_.view(), support::Durability::Cached);
  content_.str({});
  if (!written) Console::LogError("Could not write " + output_path_.string());
  on_progress(100);
  co_await engine::NextFrame();
  // Cancel may have been called during the wait just above, so the flag is read again here
  // although the file is already written.
  on_complete(cancel_ || !written, output_path_);
  co_await engine::NextFrame();
}

}  // namespace duovex::screens
