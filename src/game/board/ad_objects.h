#pragma once

#include "contracts/ads/iad_type_api.h"

namespace duovex::game {

// `ad` is null once the ad service has been destroyed.
inline void DestroyIfExists(contracts::IAdTypeApi* ad) {
  if (ad && ad->Exists()) ad->Destroy();
}

}  // namespace duovex::game
