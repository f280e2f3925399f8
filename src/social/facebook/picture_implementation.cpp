/*
 * Answers requests for profile pictures from a cache by user id, and downloads what the cache
 * lacks. Each public call ends in GetPicture, which stores a downloaded picture before it hands it
 * on.
 */
#include "social/facebook/picture_implementation.h"

#include <utility>

#include "social/callbacks.h"
#include "social/facebook/picture_requests.h"

namespace duovex::social {

void PictureImplementation::WarmupCache(const std::vector<std::string>& user_ids) {
  // The callbacks are empty because the filled cache is the whole result. Ids with a fresh entry
  // cost no download.
  for (const std::string& user_id : user_ids) GetPicture(user_id, {}, {});
}

void PictureImplementation::GetMyPicture(PictureCallback success, Action failure) {
  const auto user_id = service_.GetUserId();
  if (!user_id) return CallIfSet(failure);
  GetPicture(*user_id, std::move(success), std::move(failure));
}

void PictureImplementation::GetPicture(const std::string& user_id, PictureCallback success,
                                       Action failure) {
  if (const auto cached = picture_cache_.Get(user_id)) return CallIfSet(success, *cached);
  // This callback uses members, so it goes through lifetime_; failure uses none and is passed on
  // as it is.
  auto on_picture =
      lifetime_.Guard([this, user_id, success = std::move(success)](const engine::Sprite& picture) {
        picture_cache_.Put(user_id, picture);
        CallIfSet(success, picture);
      });
  requests::GetPicture(sdk_, service_.IsLimitedLoginActive(), user_id, std::move(on_picture),
                       std::move(failure));
}

}  // namespace duovex::social
