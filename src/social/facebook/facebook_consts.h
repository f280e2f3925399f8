/*
 * Holds the log-in type and the strings shared by the Facebook service and its Graph requests.
 * Since the type is saved as a number, reordering its names would change the meaning of values
 * already stored.
 */
#pragma once

#include "support/enum_names.h"

namespace duovex::social {

// Stored as its number.
DUOVEX_ENUM(FacebookLoginType, Undetermined = 0, StandardLogin, LimitedLogin);

namespace SocialNetworkServicesConsts {
inline constexpr char kContextName[] = "SocialNetworkService";
}

namespace FacebookServiceConsts {
inline constexpr char kFacebookDetailedProfileFlag[] = "FacebookDetailedProfileFlag";
inline constexpr char kUserFriendsPermission[] = "user_friends";
inline constexpr char kPublicProfilePermission[] = "public_profile";
inline constexpr char kLimitedLoginApiRestrictionError[] =
    "Cannot make the Graph call due the Limited Login active";
}  // namespace FacebookServiceConsts

}  // namespace duovex::social
