#pragma once

#include <string>

#include "framework/context/product_settings.h"

namespace duovex::framework {

struct GameConsts {
  // The message that goes with a shared score.
  static std::string ShareString() {
    return "Beat my score! #Duovexgame " + ProductSettings::Get(ProductSettings::kGameLink);
  }
};

}  // namespace duovex::framework
