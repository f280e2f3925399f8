#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/device.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/routine.h"
#include "screens/share/gif/igif_encoder.h"

namespace duovex::screens {

enum class GIFRepeat { NO_REPEAT = -1, REPEAT = 0 };

struct GIFFrame {
  engine::Sprite texture;
  // Milliseconds on screen.
  int delay = 0;
};

// Collects frames, then writes them as one GIF file: a frame in each frame of the game, so that the
// app keeps drawing. It must outlive its routines.
class GIFGenerator {
 public:
  // From 0 to 100.
  using ProgressAction = std::function<void(float)>;
  using CompleteAction = std::function<void(bool cancelled, const std::filesystem::path&)>;

  // Creates the file, or empties it. The GIF replaces it whole once finished.
  GIFGenerator(std::filesystem::path output_path, int delay, GIFRepeat repeat,
               std::unique_ptr<IGifEncoder> encoder = MakeGifEncoder());

  const std::filesystem::path& OutputPath() const { return output_path_; }

  // False, with an error in the log, once Finish has begun.
  bool CanAddFrame() const;
  void AddFrame(engine::Sprite texture, int delay);
  // A PNG or a JPEG.
  void AddFrame(std::string_view bytes, int delay);
  // A frame of the screen's size, with `rect` of the screen in its bottom left corner.
  engine::Routine AddScreenShot(int delay, engine::Rect rect = engine::Screen::kBounds);

  std::vector<engine::Sprite> GetFrames() const;
  // Lets go of the frames.
  void Destroy() { frames_.clear(); }

  // Drops what was encoded, leaving the file empty. Finish then ends without a word, unless it had
  // written the file.
  engine::Routine Cancel();
  // A file that could not be written is logged and reported as cancelled.
  engine::Routine Finish(ProgressAction on_progress, CompleteAction on_complete);

 private:
  std::filesystem::path output_path_;
  std::ostringstream content_;
  std::unique_ptr<IGifEncoder> encoder_;
  std::vector<GIFFrame> frames_;
  bool cancel_ = false;
  bool finished_ = false;
};

}  // namespace duovex::screens
