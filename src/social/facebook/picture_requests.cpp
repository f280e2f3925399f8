/*
 * Works out the address of a user's profile picture, downloads it and turns the bitmap into a
 * sprite. The address comes from the Graph API, with or without a token, or under limited log-in
 * from the player's current profile. An address function that has none to give returns nothing,
 * and Download turns that into the failure callback, so the public functions need no checks of
 * their own.
 */
#include "social/facebook/picture_requests.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/io/http.h"
#include "framework/logging/logger.h"
#include "social/callbacks.h"
#include "social/facebook/facebook_consts.h"
#include "support/text.h"

namespace duovex::social::requests {
namespace {

using platform::IFacebookSdk;

// Used for both the width and the height in the query.
constexpr int kPicSize = 200;
// Pictures are asked for at kPicSize; one far larger than that is no profile picture.
constexpr engine::PictureLimits kPictureLimits{.largest_side = 1024};

// Nothing for an id that escaping cannot keep from changing the path.
std::optional<std::string> GraphAddress(const IFacebookSdk& sdk, const std::string& facebook_id,
                                        const std::string& more_query = "") {
  if (facebook_id.empty() || facebook_id == "." || facebook_id == "..") return std::nullopt;
  // Argument 2 is used twice: id 42 gives the Graph URL followed by
  // 42/picture?width=200&height=200. No slash is put before the id, so GraphUrl has to end with
  // one.
  return fmt::format("{0}{1}/picture?width={2}&height={2}{3}", sdk.GraphUrl(),
                     support::PercentEncode(facebook_id), kPicSize, more_query);
}

std::optional<std::string> StandardAddress(const IFacebookSdk& sdk,
                                           const std::string& facebook_id) {
  const auto token = sdk.IsLoggedIn() ? sdk.CurrentAccessToken() : std::nullopt;
  // The token is escaped so that a character such as & in it cannot begin another query parameter.
  return GraphAddress(sdk, facebook_id,
                      "&access_token=" + support::PercentEncode(token ? token->token_string : ""));
}

std::optional<std::string> LimitedAddress(const IFacebookSdk& sdk, const std::string& facebook_id) {
  const auto profile = sdk.CurrentProfile();
  // The profile describes the player alone, so its image serves just when the id asked for is the
  // player's own. Another id, a missing profile or an empty image address ends in the logged error
  // below.
  if (profile && profile->user_id == facebook_id && !support::IsNullOrEmpty(profile->image_url)) {
    return profile->image_url;
  }
  framework::Logger::Factory::Create("KelvraGames.Framework.Services.SocialNetwork.GetPicture")
      .Error("An error occurred while fetching picture: {0}",
             FacebookServiceConsts::kLimitedLoginApiRestrictionError);
  return std::nullopt;
}

// The address may hold the token, so neither it nor an error that could quote it is logged.
void Download(const std::optional<std::string>& address, Success<engine::Sprite> success,
              Failure failure) {
  // With no address the failure runs before this function returns, so callers must be ready for an
  // answer during the call.
  if (!address) return CallIfSet(failure);
  engine::Http::DownloadPicture(
      *address, kPictureLimits,
      [success = std::move(success), failure = std::move(failure)](
          std::optional<engine::Bitmap> picture, const std::string& /*error*/) {
        // The bitmap is empty when the download gave no picture, and it must be checked before it
        // is moved into the sprite.
        if (!picture) return CallIfSet(failure);
        CallIfSet(success, engine::Sprite::FromBitmap(std::move(*picture)));
      });
}

}  // namespace

void GetPicture(IFacebookSdk& sdk, bool limited_login, const std::string& facebook_id,
                Success<engine::Sprite> success, Failure failure) {
  Download(limited_login ? LimitedAddress(sdk, facebook_id) : StandardAddress(sdk, facebook_id),
           std::move(success), std::move(failure));
}

void GetPicture(IFacebookSdk& sdk, const std::string& facebook_id, Success<engine::Sprite> success,
                Failure failure) {
  Download(GraphAddress(sdk, facebook_id), std::move(success), std::move(failure));
}

}  // namespace duovex::social::requests
