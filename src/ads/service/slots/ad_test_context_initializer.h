#pragma once

#include "framework/context/context.h"

namespace duovex::ads::service {

// Declares the test slots of ad-hoc builds: one for each pairing of mediator and ad network.
class AdTestContextInitializer {
 public:
  AdTestContextInitializer() = delete;

  static void Initialize(framework::Context& context);
};

}  // namespace duovex::ads::service
