#pragma once

#include <functional>
#include <memory>

#include "app/wiring.h"
#include "support/signal.h"

namespace duovex::screens {
class Screens;
}

namespace duovex::app {

// Brings the whole app up inside a running engine, with a window or without.
class Application {
 public:
  // The running engine's app. It ends with the engine, after the scene.
  static Application& Instance();

  // Changes count only before the start.
  Wiring& GetWiring() { return wiring_; }

  // Puts up the splash, starts the services and opens the game when they are ready. When OpenSSL
  // cannot serve the game, says so and ends it instead.
  void Start();

  // Starts the services alone. They may have to wait for the player's consent, so `on_complete`
  // can run many frames later.
  // Both settle a deletion that an earlier run owed first, which may take a reply from a server.
  void StartServices(std::function<void()> on_complete = {});

  bool ServicesReady() const { return services_ready_; }

 private:
  void OpenGame(std::unique_ptr<screens::Screens> screens);
  void LoadServices(std::function<void()> on_complete);

  Wiring wiring_;
  bool services_ready_ = false;
  support::ScopedConnection core_ready_;
  support::ScopedConnection link_failures_;
  support::ScopedConnection saving_turns_;
};

}  // namespace duovex::app
