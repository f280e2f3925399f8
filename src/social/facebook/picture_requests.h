#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "social/facebook/graph_requests.h"

// Downloads of a user's picture at 200 by 200. Each fails exactly when there is no address to ask,
// or the download or the decoding fails.
namespace duovex::social::requests {

// Under limited log-in only the player's own picture can be had.
void GetPicture(platform::IFacebookSdk& sdk, bool limited_login, const std::string& facebook_id,
                Success<engine::Sprite> success, Failure failure);

// The older form, which sends no token.
void GetPicture(platform::IFacebookSdk& sdk, const std::string& facebook_id,
                Success<engine::Sprite> success, Failure failure);

}  // namespace duovex::social::requests
