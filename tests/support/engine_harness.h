#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics/bitmap.h"
#include "engine/input/input_event.h"
#include "engine/scene/scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace duovex::test {

struct HarnessOptions {
  // Override the shipped settings. "device.network" is "online" unless set here.
  std::map<std::string, std::string> settings;
  std::string locale = "en_US";
  std::uint64_t seed = 1;
  int window_width = 540;
  int window_height = 960;
  bool draw_frames = false;
  bool opens_sound_early = false;
  // In PEM, trusted by web requests in place of the system's authorities.
  std::string trusted_certificates;
  // None keeps nothing between starts.
  std::filesystem::path cache_folder;
  // A message box in place of the desktop's; none is shown without it.
  std::function<void(const std::string&)> show_box;
  // None opens nothing.
  std::string link_opener;
};

// A headless engine with a manual clock, a seeded generator and a data folder of its own. Declare
// it before anything that uses the engine, so that it is destroyed last.
class EngineHarness {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit EngineHarness(HarnessOptions options = {});
  virtual ~EngineHarness();

  engine::Engine& Engine() { return *engine_; }
  // Starts at noon UTC on 15 June 2024 and runs on across restarts.
  engine::ManualClock& Clock() { return clock_; }
  LogCapture& Log() { return log_; }
  // Changes count from the next Launch.
  HarnessOptions& Options() { return options_; }
  const std::filesystem::path& DataFolder() const { return folder_.Path(); }
  const std::vector<std::string>& OpenedUrls() const { return opened_urls_; }
  const std::vector<std::string>& PlayedSounds() const { return played_sounds_; }

  // Close quits properly and Kill does not. Launch starts a new engine on the same data folder.
  void Close();
  void Kill();
  void Launch();
  void Restart();

  void Step(int frames = 1);
  // Steps through this much game time.
  void Wait(double seconds);
  // Steps until the condition holds, and says whether it came to. While a request or offstage work
  // is in flight the manual clock stands still and real time passes, so a slow machine causes no
  // time-outs.
  bool StepUntil(const std::function<bool()>& condition, double game_seconds = 10);
  // Steps until no request or offstage work is in flight, follow-ups included.
  void SettleNetwork();

  // Points are screen pixels. Each of these steps the frames it needs.
  void Send(engine::InputEvent::Kind kind, engine::Vec2 point = {});
  void MoveTo(engine::Vec2 point) { Send(engine::InputEvent::Kind::PointerMove, point); }
  void Press(engine::Vec2 point) { Send(engine::InputEvent::Kind::PointerDown, point); }
  void Release(engine::Vec2 point) { Send(engine::InputEvent::Kind::PointerUp, point); }
  void Tap(engine::Vec2 point);
  // The centre of a UI object, through whatever covers it.
  void Tap(const engine::Object& object);
  void Tap(std::string_view path) { Tap(Get(path)); }
  // Rests on `to` for a moment before releasing.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Scroll(engine::Vec2 point, float notches);
  void Type(std::string text);
  void PressKey(engine::Key key);
  void PressBack() { PressKey(engine::Key::Back); }
  void Minimize() { Send(engine::InputEvent::Kind::Minimized); }
  void Restore() { Send(engine::InputEvent::Kind::Restored); }

  // An active object by name; "Panel/Close" is a "Close" anywhere below a "Panel". Get throws
  // where Find gives null.
  engine::Object* Find(std::string_view path) const;
  engine::Object& Get(std::string_view path) const;

  engine::Bitmap Screenshot() { return engine_->Screenshot(); }
  engine::Color PixelAt(engine::Vec2 point);
  // Writes <name>.png into the folder named by DUOVEX_SCREENSHOTS; does nothing when that is unset.
  void SaveScreenshot(const std::string& name);

 private:
  HarnessOptions options_;
  LogCapture log_;
  TempFolder folder_;
  engine::ManualClock clock_;
  std::vector<std::string> opened_urls_;
  std::vector<std::string> played_sounds_;
  std::optional<engine::Engine> engine_;
};

}  // namespace duovex::test
