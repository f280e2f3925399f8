/*
 * Forwards each call to the score or picture plug-in that the service hands out, and keeps no
 * state of its own. Caching, readiness and the timing of the callbacks are therefore the plug-in's
 * affair. The callbacks arrive by reference but are copied into the plug-in's by-value parameters,
 * so a caller may pass temporaries; whatever they capture by reference must still outlive the
 * answer.
 */
#pragma once

#include <cstdint>
#include <string>

#include "contracts/social/facebook_plugins.h"

// Scores and pictures straight from the Facebook service, without naming its plug-ins.
namespace duovex::contracts {

namespace ScoreExtensions {

// Do not wait on a callback here: before the SDK is ready, neither comes.
inline void SetScore(IFacebookService& service, std::int64_t score,
                     const IFacebook::Action& success, const IFacebook::Action& failure) {
  service.Score().SetScore(score, success, failure);
}

// With a cached score `success` runs inside this call, so set up what it uses beforehand.
inline void GetScore(IFacebookService& service, const std::string& facebook_id,
                     const IFacebookScorePlugin::ScoreCallback& success,
                     const IFacebook::Action& failure) {
  service.Score().GetScore(facebook_id, success, failure);
}

// The list can be shorter than the friend list, since friends without a score are missing.
inline void GetScoredFriends(IFacebookService& service, bool include_self,
                             const IFacebookScorePlugin::FriendsCallback& success,
                             const IFacebook::Action& failure) {
  service.Score().GetScoredFriends(include_self, success, failure);
}

inline void GetMyScore(IFacebookService& service,
                       const IFacebookScorePlugin::ScoreCallback& success,
                       const IFacebook::Action& failure) {
  service.Score().GetMyScore(success, failure);
}

}  // namespace ScoreExtensions

namespace PictureExtensions {

inline void GetMyPicture(IFacebookService& service,
                         const IFacebookPicturePlugin::PictureCallback& success,
                         const IFacebook::Action& failure) {
  service.Picture().GetMyPicture(success, failure);
}

// `success` sees the sprite by const reference, so copy it to keep it.
inline void GetPicture(IFacebookService& service, const std::string& facebook_id,
                       const IFacebookPicturePlugin::PictureCallback& success,
                       const IFacebook::Action& failure) {
  service.Picture().GetPicture(facebook_id, success, failure);
}

}  // namespace PictureExtensions

}  // namespace duovex::contracts
