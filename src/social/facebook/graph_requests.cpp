/*
 * Fetches profile, friends, permissions and scores and turns the replies into plain values. Graph
 * reads go through Get, which takes a reader for the reply and calls exactly one of the two
 * callbacks, if it is set. Readers report a bad shape by throwing, so they need no error path of
 * their own. With limited log-in the profile comes from the SDK and friends and scores fail at
 * once, without a Graph call. Failure callbacks are wrapped in layers that log the text or drop
 * it.
 */
#include "social/facebook/graph_requests.h"

#include <optional>
#include <utility>

#include "framework/json/json.h"
#include "framework/logging/logger.h"
#include "social/callbacks.h"
#include "social/facebook/facebook_consts.h"
#include "support/text.h"

namespace duovex::social::requests {
namespace {

using contracts::FBUser;
using FacebookServiceConsts::kLimitedLoginApiRestrictionError;
using platform::IFacebookSdk;
using support::JsonValue;

constexpr char kDetailedProfilePath[] =
    "/me?fields=id,cover,name,first_name,middle_name,last_name,age_range,link,gender,locale,"
    "picture,timezone,updated_time,verified,currency,installed,install_type,email";

// Logs "An error occurred while fetching <what>: <error>" on the way to `failure`.
FailureWithText Logged(const char* what, FailureWithText failure) {
  // Only the pointer in `what` is captured, so it must outlive the request, as string literals do.
  return [what, failure = std::move(failure)](const std::string& error) {
    framework::Logger::Factory::Create("KelvraGames.Framework.Services.SocialNetwork.Requests")
        .Error("An error occurred while fetching {0}: {1}", what, error);
    CallIfSet(failure, error);
  };
}

// Fits a callback without arguments to the text form that Get expects. Put inside Logged, it lets
// the text reach the log before it is dropped.
FailureWithText DroppingText(Failure failure) {
  return [failure = std::move(failure)](const std::string&) { CallIfSet(failure); };
}

// `read` throws for a reply that is not of the expected shape.
template <class Result>
void Get(IFacebookSdk& sdk, const std::string& path, Result (*read)(const std::string& reply),
         Success<Result> success, FailureWithText failure) {
  // Captures copies, because the reply may come after Get has returned and its parameters are
  // gone.
  sdk.GraphGet(path, [=](const platform::FacebookGraphResult& reply) {
    if (!support::IsNullOrEmpty(reply.error)) return CallIfSet(failure, *reply.error);
    std::optional<Result> result;
    try {
      result = read(reply.raw_result);
    } catch (const std::exception&) {
      // The reason could quote the reply, and paging links in a reply carry the token.
      return CallIfSet(failure, "malformed reply");
    }
    // Stands outside the try block, so an exception thrown by the caller's own callback is not
    // taken for a malformed reply and does not trigger `failure` as well.
    CallIfSet(success, *result);
  });
}

std::optional<std::string> Text(const JsonValue& object, const char* name) {
  if (!object.is_object()) throw framework::JsonException("Expected an object.");
  std::optional<std::string> text;
  framework::JsonFields::Reading(object)(name, text);
  return text;
}

JsonValue::array_t Entries(const std::string& reply) {
  // Returns a copy, since the parsed document is a temporary that ends with this statement. A
  // missing "data" or one that is not an array throws.
  return framework::Json::Parse(reply).at("data").get_ref<const JsonValue::array_t&>();
}

FBUser ToUser(const JsonValue& json) {
  return {.name = Text(json, "name"), .id = Text(json, "id")};
}

FBUser ReadMe(const std::string& reply) {
  FBUser me = ToUser(framework::Json::Parse(reply));
  // Keeps the whole reply, so fields beyond name and id, such as those of the detailed path,
  // remain available to callers.
  me.raw_data = reply;
  return me;
}

std::vector<FBUser> ReadFriends(const std::string& reply) {
  std::vector<FBUser> friends;
  for (const JsonValue& entry : Entries(reply)) friends.push_back(ToUser(entry));
  return friends;
}

std::vector<std::string> ReadGrantedPermissions(const std::string& reply) {
  std::vector<std::string> granted;
  for (const JsonValue& entry : Entries(reply)) {
    // Entries with another status are skipped. A granted entry without a permission name makes
    // value() throw, which fails the whole reply instead of returning a partial list.
    if (Text(entry, "status") == "granted") granted.push_back(Text(entry, "permission").value());
  }
  return granted;
}

Scores ReadScores(const std::string& reply) {
  Scores scores;
  for (const JsonValue& entry : Entries(reply)) {
    // Keyed by user id, so of two entries for the same user the later one is written over the
    // earlier. An entry without a user id throws.
    framework::FromJsonValue(entry.at("score"), scores[Text(entry.at("user"), "id").value()]);
  }
  return scores;
}

void GetMeFromProfile(IFacebookSdk& sdk, const Success<FBUser>& success, FailureWithText failure) {
  framework::Logger::Factory::Create("KelvraGames.Framework.Services.SocialNetwork.Requests")
      .Debug("Getting user profile with limited login.");
  const std::optional<platform::FacebookProfile> profile = sdk.CurrentProfile();
  if (!profile) {
    // The wrapper is built and called at once. Its text tells a missing session from a session
    // that has no profile.
    return Logged("user info in limited login",
                  std::move(failure))(sdk.IsLoggedIn() ? "request error" : "user is not logged in");
  }

  // Builds raw data under the field names that the Graph path also uses, so code reading it can
  // look up the same names in either mode. Here "picture" holds the image URL as plain text.
  const support::OrderedMap<std::string, std::optional<std::string>> fields = {
      {"id", profile->user_id},
      {"picture", profile->image_url},
      {"name", profile->name},
      {"first_name", profile->first_name},
      {"middle_name", profile->middle_name},
      {"last_name", profile->last_name},
      {"email", profile->email}};
  CallIfSet(success, FBUser{profile->name, profile->user_id, framework::Json::Serialize(fields)});
}

}  // namespace

void GetMe(IFacebookSdk& sdk, bool limited_login, Success<FBUser> success, FailureWithText failure,
           bool detailed) {
  if (limited_login) return GetMeFromProfile(sdk, success, std::move(failure));
  Get(sdk, detailed ? kDetailedProfilePath : "/me", &ReadMe, std::move(success),
      Logged("user info", std::move(failure)));
}

void GetFriends(IFacebookSdk& sdk, bool limited_login, Success<std::vector<FBUser>> success,
                FailureWithText failure) {
  // The error is delivered before this function returns, so a caller must be ready for `failure`
  // during the call itself.
  if (limited_login) return Logged("friends", std::move(failure))(kLimitedLoginApiRestrictionError);
  Get(sdk, "me/friends", &ReadFriends, std::move(success), std::move(failure));
}

void Permissions(IFacebookSdk& sdk, Success<std::vector<std::string>> success, Failure failure) {
  Get(sdk, "/me/permissions", &ReadGrantedPermissions, std::move(success),
      DroppingText(std::move(failure)));
}

void GetScores(IFacebookSdk& sdk, bool limited_login, Success<Scores> success, Failure failure) {
  // Built once for both ways out: the text is logged, then the caller's callback runs without it.
  const FailureWithText fail = Logged("user scores", DroppingText(std::move(failure)));
  if (limited_login) return fail(kLimitedLoginApiRestrictionError);
  Get(sdk, sdk.AppId() + "/scores?fields=score,user&limit=1000", &ReadScores, std::move(success),
      fail);
}

void SetScore(IFacebookSdk& sdk, std::int64_t score, Success<> success, Failure failure) {
  if (!sdk.IsInitialized()) return;
  sdk.GraphPost("/me/scores", {{"score", std::to_string(score)}},
                [=](const platform::FacebookGraphResult& reply) {
                  // Any reply without error text counts as success; the body is not looked at.
                  CallIfSet(support::IsNullOrEmpty(reply.error) ? success : failure);
                });
}

}  // namespace duovex::social::requests
