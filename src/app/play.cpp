/*
 * Creates the engine, starts the application inside it and runs until the quit; an exception on
 * the way becomes a refused start with its own exit status.
 */
#include "app/play.h"

#include <exception>
#include <utility>

#include "app/application.h"
#include "engine/core/runtime.h"
#include "engine/engine.h"

namespace duovex::app {

int Play(const engine::ShowBox& show_box) {
  try {
    auto options = engine::EngineOptions::FromEnvironment();
    options.window_icon = "art/window_icon.svg";
    options.show_box = show_box;
    engine::Engine engine(std::move(options));
    // Comes after the engine is built, since the application object belongs to the running engine.
    Application::Instance().Start();
    engine.Run();
    return engine.ExitStatus();
  } catch (const std::exception& error) {
    return engine::Runtime::RefuseStart(error.what(), show_box);
  }
}

}  // namespace duovex::app
