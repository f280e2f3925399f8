#include <cstdlib>
#include <exception>
#include <iostream>
#include <utility>

#include "app/application.h"
#include "engine/engine.h"

int main() {
  using namespace duovex;
  try {
    auto options = engine::EngineOptions::FromEnvironment();
    options.window_icon = "art/window_icon.svg";
    engine::Engine engine(std::move(options));
    app::Application::Instance().Start();
    engine.Run();
  } catch (const std::exception& error) {
    std::cerr << "Duovex cannot start: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
}
