#pragma once

#include <string>

#include "engine/core/settings.h"

namespace duovex::framework {

struct GameConsts {
  // The message that goes with a shared score.
  static std::string ShareString() {
    return "Beat my score! #Duovexgame " + engine::Setting("links.game");
  }
};

}  // namespace duovex::framework
