#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/social/facebook_types.h"
#include "platform/facebook/ifacebook_sdk.h"
#include "support/ordered_map.h"

// A request has no owner: it starts at once and lasts until exactly one of its callbacks has run. A
// malformed reply is a failure. Under limited log-in the Graph API is not called, and the answer
// comes before the function returns.
namespace duovex::social::requests {

template <class... Result>
using Success = std::function<void(const Result&...)>;
using Failure = std::function<void()>;
using FailureWithText = std::function<void(const std::string&)>;

using Scores = support::OrderedMap<std::string, std::int64_t>;

void GetMe(platform::IFacebookSdk& sdk, bool limited_login, Success<contracts::FBUser> success,
           FailureWithText failure, bool detailed);

// The first page only.
void GetFriends(platform::IFacebookSdk& sdk, bool limited_login,
                Success<std::vector<contracts::FBUser>> success, FailureWithText failure);

// Those that the player has granted.
void Permissions(platform::IFacebookSdk& sdk, Success<std::vector<std::string>> success,
                 Failure failure);

// By user id, from the first page. Of two scores for one user the later counts.
void GetScores(platform::IFacebookSdk& sdk, bool limited_login, Success<Scores> success,
               Failure failure);

// Before the SDK is ready this does nothing, and neither callback runs.
void SetScore(platform::IFacebookSdk& sdk, std::int64_t score, Success<> success, Failure failure);

}  // namespace duovex::social::requests
